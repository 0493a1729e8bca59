#include "antipodal_signals.h"
