#include "text_to_number.h"
