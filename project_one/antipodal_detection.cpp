#include "antipodal_detection.h"
