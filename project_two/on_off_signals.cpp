#include "on_off_signals.h"
