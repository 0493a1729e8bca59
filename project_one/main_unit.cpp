#include "main_unit.h"
