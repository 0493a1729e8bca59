#include "locale_number.h"
