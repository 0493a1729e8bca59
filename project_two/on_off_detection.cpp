#include "on_off_detection.h"
