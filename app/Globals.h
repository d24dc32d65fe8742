#pragma once

// The program's one document, view and main frame. The document's
// constructor, the view's first update and the frame's activation set them;
// each clears its own on destruction. The practice, explanation and
// display windows reach the game objects through them; code that may run
// without one of them (tests of a single part) checks for null.

class CTolvane15Doc;
class CTolvaneView;
class CMainFrame;

extern CTolvane15Doc* g_pDoc;
extern CTolvaneView* g_pView;
extern CMainFrame* g_pMainFrame;
