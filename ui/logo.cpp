#include "ui/tarvex_dlg.h"
