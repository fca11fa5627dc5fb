#include "core/amount_format.h"
