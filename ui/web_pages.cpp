#include "ui/web_pages.h"

const char g_szHomePage[] = TARVEX_HOME_PAGE;
const char g_szLogoPage[] = TARVEX_HOME_PAGE "/euro_logo.php3";
