#include "spin_edit.h"
