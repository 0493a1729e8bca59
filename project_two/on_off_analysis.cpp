#include "on_off_analysis.h"
