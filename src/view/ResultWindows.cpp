/*
 * Defines the one pointer to the result windows, which starts out null.
 */
#include "view/ResultWindows.h"

IResultWindows* g_pResultWindows = nullptr;
