#include "core/currency.h"
