#pragma once

// DRAV's help book and which of its topics a help context shows: the frame's
// help (CMainFrame::WinHelp) without the windows, so that the tests and the
// book's builder (tools/helpbook) read the same table.
//
// Contexts are 65536 + a command id or 131072 + a dialog's template id
// (platform/ui/Help.h); the topics are the numbers the book's contents give
// its pages.

#include "platform/ui/Help.h"

#include <vector>

namespace NDravHelp {

constexpr const char* kBook = "drav.htb";

// The topics the Help menu asks for directly.
constexpr int kBiddingConventions = 98379;
constexpr int kWhatIsTolvane = 98411;
constexpr int kWhatIsMirelle = 98412;
// The topics the table groups under.
constexpr int kDuringADeal = 98409;      // the help DRAV gives during a deal
constexpr int kAtTheTable = 131212;      // a deal at the table
constexpr int kChoosingPractice = 132273; // what to practise, the 1NT range
constexpr int kPlayingOnline = 98403;     // the lobby and the table online
constexpr int kTournaments = 131275;      // the tournaments and their player's name
// The print preview window's context: its command's (65536 + 57609).
constexpr unsigned kPrintPreview = 123145;
// The practice's message boxes (the answer to each call, the correction,
// the announcement of the next deal's convention): a context of their own,
// numbered beside the deal at the table's, which no template takes.
constexpr unsigned kPracticeMessages = 131213;
// The window at the end of the auction outside a practice (OK, Rebid,
// Play for South): its templates are the practice's feedback window's, its
// page the ordinary play's; a context of its own that no template takes.
constexpr unsigned kEndOfAuction = 131214;
// The frame's own context (131072 + its resource 128), for F1 outside a
// dialog.
constexpr unsigned kFrameContext = 131200;
// What keyword help hands the frame: it matches no context.
constexpr unsigned kKeyword = 0;

// The help calls for a context, in order, with the game settings' mode (0:
// the opening screen) and whether an online table is open. Contexts the
// table does not name show the page on online play at an online table,
// the contents on the opening screen and the deal at the table otherwise.
std::vector<THelpCall> mCallsFor(unsigned context, int mode, bool online = false);

// Every topic the table and the Help menu can ask for.
std::vector<int> mTopicsAskedFor();

} // namespace NDravHelp
