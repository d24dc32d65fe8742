// The convention card of each partnership and the profile wizard behind
// it: what the partnership takes over from the working profile, and which
// files are written.

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "platform/ui/MessageBox.h"
#include "settings/editors/ConventionCardDlg.h"
#include "settings/editors/PairProfPages.h"
#include "settings/editors/ProfileNameDlg.h"

namespace {

// The card asks to be shown again.
constexpr int kShowCardAgain = 2176;

std::string& ProfileName(CGameSettings& game, int partnership)
{
    return partnership == EAST_WEST ? game.m_ewProfileName : game.m_nsProfileName;
}

void WriteLevels(const CGameSettings& game, int partnership, const std::string& name, const CPairProfile& profile)
{
    const TProfileFileResult written = game.mWriteLevelFile(name, partnership, profile);
    if (!written.m_ok)
        CUi::mAppMessageBox(written.m_message, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void CMainFrame::mRegisterProfileCommands()
{
    auto update = [this](CCmdUI& ui) { OnUpdatePairProfile(ui); };
    // Between the runs of a match the table takes the profile at once.
    mCommand(NCmd::ConventionCard, [this] {
        mRunConventionCard(NORTH_SOUTH);
        mInstallMatchProfile(NORTH_SOUTH);
    }, update);
    mCommand(NCmd::EastWestPairProfile, [this] {
        mRunConventionCard(EAST_WEST);
        mInstallMatchProfile(EAST_WEST);
    }, update);
}

void CMainFrame::OnUpdatePairProfile(CCmdUI& ui)
{
    ui.mEnable(!mDoc().mAllSeatsComputer());
}

void CMainFrame::mRunConventionCard(int partnership)
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CPairProfile& working = doc.m_workingProfile;
    std::string& workingName = doc.m_lastProfileName;
    working = game.m_profiles[partnership];
    workingName = ProfileName(game, partnership);

    CConventionCardDlg card(partnership, this, {working, workingName, game, doc.m_phase.load()});
    for (;;) {
        const int result = card.mDoModal();
        if (result == IDOK) {
            // A profile chosen in the card's list was read whole.
            if (workingName != ProfileName(game, partnership))
                doc.m_playsDefaultProfile[static_cast<std::size_t>(partnership)] = false;
            game.m_profiles[partnership] = working;
            ProfileName(game, partnership) = workingName;
            if (card.m_levelsChanged)
                WriteLevels(game, partnership, workingName, working);
            // The others' tables take the profile edited at the next deal,
            // as this one does.
            if (doc.mIsOnlineConnected())
                doc.m_pOnlineSession->mSendEditedProfile(partnership);
            return;
        }
        if (result == kShowCardAgain)
            continue;
        if (result != CConventionCardDlg::IDC_EDIT_PROFILE && result != CConventionCardDlg::IDC_NEW_PROFILE)
            return; // Cancel: nothing is taken over

        // The wizard edits the working profile in place; unless it is
        // finished, the card goes on with the profile it showed.
        const CPairProfile shown = working;
        const std::string shownName = workingName;
        CPairProfileWizard wizard(working, workingName, game.mProfileFiles(), this);
        if (wizard.mRun(result == CConventionCardDlg::IDC_EDIT_PROFILE) != ID_WIZFINISH) {
            working = shown;
            workingName = shownName;
            continue;
        }
        const auto written = mWriteProfileAskingName(game.mProfileFiles(), workingName, working, this);
        if (!written)
            return; // nothing written, nothing taken over
        workingName = *written;
        // North-South's profile is East-West's too; East-West's is North-
        // South's only when both play the profile of that name.
        const int other = partnership == NORTH_SOUTH ? EAST_WEST : NORTH_SOUTH;
        const bool otherToo = partnership == NORTH_SOUTH || ProfileName(game, NORTH_SOUTH) == workingName;
        for (int side : {partnership, other}) {
            if (side == other && !otherToo)
                continue;
            game.m_profiles[side] = working;
            ProfileName(game, side) = workingName;
            doc.m_playsDefaultProfile[static_cast<std::size_t>(side)] = false;
            WriteLevels(game, side, workingName, working);
            if (doc.mIsOnlineConnected())
                doc.m_pOnlineSession->mSendEditedProfile(side);
        }
    }
}
