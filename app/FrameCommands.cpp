// The main frame's commands of the program itself: the About box, Exit,
// the 1NT range and Read About Conventions.

#include "app/AboutDlg.h"
#include "app/AuctionDlg.h"
#include "app/Globals.h"
#include "app/LessonProgram.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "display/1NTRangeDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kOneNTRangeSlot = 2;
// Slot 2 holds 17..23 for the ranges 10-12 .. 16-18: the lower bound is the
// value less 7.
constexpr int kRangeValueOffset = 7;
constexpr int kDefaultProfileNameId = 8151; // "DRAV_Profile"

} // namespace

void CMainFrame::OnAppAbout()
{
    CAboutDlg about(this);
    about.mDoModal();
}

void CMainFrame::OnAppExit()
{
    OnClose();
}

void CMainFrame::OnSet1NTRange()
{
    CTolvane15Doc& doc = mDoc();
    CPairProfile& northSouth = doc.m_pGameSettings->m_profiles[NORTH_SOUTH];
    const int slot = northSouth.m_conventions.mGetSlot(kOneNTRangeSlot);
    const int current = slot >= 17 && slot <= 22 ? slot - kRangeValueOffset : 16;

    C1NTRangeDlg dialog(this);
    dialog.m_choice = current == 16 ? 1 : 0;
    int bound = current;
    const bool chosen = dialog.mDoModal() == IDOK && dialog.m_choice >= 0;
    if (chosen)
        bound = dialog.m_choice == 1 ? 16 : 15;
    // A profile file refused at start-up is written again even when the
    // range stays.
    if (bound == current && !(chosen && doc.m_profileFileRefused))
        return;

    try {
        northSouth.m_conventions.mSetSlot(kOneNTRangeSlot, bound + kRangeValueOffset, true);
    } catch (const CTextError& refused) {
        CUi::mAppMessageBox(refused.what(), MB_OK | MB_ICONSTOP);
        return;
    }
    CGameSettings& game = *doc.m_pGameSettings;
    const std::string name = CUt::mLoadString(kDefaultProfileNameId);
    const CPairProfileFiles& files = game.mProfileFiles();
    // While North-South plays the default profile in place of the default
    // profile's files, a profile file that reads whole (the refused file
    // was a level file) is written again with the range, not replaced by
    // the default profile.
    CPairProfile written = northSouth;
    const bool repairing = doc.m_profileFileRefused;
    if (repairing && doc.m_playsDefaultProfile[NORTH_SOUTH] && game.m_nsProfileName == name) {
        CPairProfile fromFile = northSouth;
        if (files.mReadProfileFile(name, fromFile).m_ok) {
            try {
                fromFile.m_conventions.mSetSlot(kOneNTRangeSlot, bound + kRangeValueOffset, true);
                written = fromFile;
            } catch (const CTextError&) {
                // A system without the range: the file is written from the
                // profile played, as it would be otherwise.
            }
        }
    }
    doc.m_workingProfile = written;
    TProfileFileResult result = game.mWritePairProfile(name, written);
    // Each partnership that plays the profile has its level file written
    // with the levels in force when that file does not read whole (a level
    // file that does is kept, with its levels).
    if (result.m_ok && repairing) {
        for (int partnership : {CPairProfileFiles::kNorthSouth, CPairProfileFiles::kEastWest}) {
            const std::string& played =
                partnership == CPairProfileFiles::kEastWest ? game.m_ewProfileName : game.m_nsProfileName;
            CPairProfile levels = game.m_profiles[partnership];
            if (played == name && result.m_ok && !files.mReadLevelFile(name, partnership, levels).m_ok)
                result = game.mWriteLevelFile(name, partnership, game.m_profiles[partnership]);
        }
    }
    if (!result.m_ok) {
        CUi::mAppMessageBox(result.m_message, MB_OK | MB_ICONSTOP);
        return;
    }
    // The files read whole now: the partnerships that played the default
    // profile in their place play them.
    for (int partnership : {CPairProfileFiles::kNorthSouth, CPairProfileFiles::kEastWest})
        if (doc.m_playsDefaultProfile[static_cast<std::size_t>(partnership)] && !doc.mReadProfile(partnership))
            return;
    doc.m_profileFileRefused = false;
}

void CMainFrame::OnReadAboutConventions()
{
    CTolvane15Doc& doc = mDoc();
    const std::string argument =
        CLessonProgram::mReadAboutArgument(doc.m_pGameSettings->m_profiles[NORTH_SOUTH], doc.m_practiceDeals);
    // A start that failed has been reported; nothing is written then.
    if (CLessonProgram::mStart(argument))
        doc.mStore().mWriteInt("Control", "QEL is not running", 0);
}
