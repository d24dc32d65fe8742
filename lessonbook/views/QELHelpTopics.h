#pragma once

// QEL's help book and which of its topics a help identifier shows: the
// frame's help without the windows, so that the tests and the book's
// builder (tools/helpbook) read the same table.

#include "platform/ui/Help.h"

#include <vector>

namespace NQELHelp {

constexpr const char* kBook = "qel.htb";

// The topics the Help menu asks for directly.
constexpr int kGettingStarted = 131200;
constexpr int kWhatIsTolvane = 98333;
constexpr int kWhatIsMirelle = 98332;
// The frame's own help identifier (131072 + its resource 128).
constexpr unsigned kFrameContext = 131200;
// The print preview window's (its command's, 65536 + 57609): the part on
// printing.
constexpr unsigned kPrintPreview = 123145;

// The help call of QEL's frame for a help identifier: the page navigation
// (98307), the panes of a page (98317), the web pages (98321), printing
// (the print preview's), or the contents for an identifier the table does
// not name.
THelpCall mCallFor(unsigned context);

// Every topic the table and the Help menu can ask for.
std::vector<int> mTopicsAskedFor();

} // namespace NQELHelp
