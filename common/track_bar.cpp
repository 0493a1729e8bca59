#include "track_bar.h"
