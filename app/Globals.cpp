/*
 * Defines the program-wide object pointers, null until they are set.
 */
#include "app/Globals.h"

CTolvane15Doc* g_pDoc = nullptr;
CTolvaneView* g_pView = nullptr;
CMainFrame* g_pMainFrame = nullptr;
