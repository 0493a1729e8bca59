#include "pdf_grid.h"
