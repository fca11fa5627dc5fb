#include "app/layer/profile_store.h"
