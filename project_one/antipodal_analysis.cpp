#include "antipodal_analysis.h"
