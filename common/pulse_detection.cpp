#include "pulse_detection.h"
