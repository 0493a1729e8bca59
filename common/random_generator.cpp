#include "random_generator.h"
