// The main frame's commands that change or keep the user's settings: back
// to the factory defaults, option sets loaded and saved, the settings saved
// on exit, and the two sound switches of the Options menu.

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneFileDialog.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/OptionSetFile.h"

#include <array>
#include <system_error>

namespace {

constexpr int kOptionSetsKind = 3; // the file dialog's "Saved Option Sets"
constexpr const char* kOptionSetFilter = "Tolvane Option Sets (*.opt)|*.opt|All Files (*.*)|*.*||";
constexpr const char* kOptionSetExtension = "opt";
constexpr const char* kGuiSection = "TolvaneGuiData";
constexpr int kOptionsResetId = 7009;        // "Your options have been reset to defaults!"
constexpr int kSoundBidsAndPlaysName = 8090; // "m_SoundBidsAndPlays"
constexpr int kSoundHintsName = 8091;        // "m_SoundHints"
constexpr int kSaveOptionsOnExitName = 8134; // "m_SaveOptionsOnExit"
constexpr int kCannotSaveSettingId = 9562;   // "Could not save the setting %s: %s"
constexpr const char* kSetNotLoaded = "The option set %s was not loaded: the settings stay as they were.";

void Complain(const std::string& message)
{
    CUi::mAppMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void CMainFrame::mRegisterOptionCommands()
{
    auto openingScreenOnly = [this](CCmdUI& ui) { OnUpdateOpeningScreenOnly(ui); };
    mCommand(NCmd::ResetToDefaults, [this] { OnResetToDefaults(); }, openingScreenOnly);
    // Loading a set takes saving's rule: it replaces settings a game uses.
    mCommand(NCmd::LoadOptions, [this] { OnLoadOptions(); }, openingScreenOnly);
    mCommand(NCmd::SaveOptions, [this] { OnSaveOptions(); }, openingScreenOnly);
    mCommand(NCmd::AutosaveOptions, [this] { OnAutosaveOptions(); },
             [this](CCmdUI& ui) { ui.mSetCheck(mDoc().m_pGuiSettings->m_SaveOptionsOnExit); });
    mCommand(NCmd::AnnounceHints, [this] { OnAnnounceHints(); },
             [this](CCmdUI& ui) { ui.mSetCheck(mDoc().m_pGuiSettings->m_SoundHints); });
    mCommand(NCmd::AnnounceBids, [this] { OnAnnounceBids(); },
             [this](CCmdUI& ui) { ui.mSetCheck(mDoc().m_pGuiSettings->m_SoundBidsAndPlays); });
}

void CMainFrame::mRereadProfileClearingLevels(int partnership)
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    // A profile that cannot be read leaves the partnership with the default
    // profile and the profile's files as they are; the user has been told.
    if (!doc.mReadProfileAfterDefaults(partnership))
        return;
    CPairProfile& working = doc.m_workingProfile;
    working.m_doubleDummyCardplay = false;
    working.m_levels.mSetAllLevels(0);
    game.m_profiles[partnership] = working;
    const std::string& name = partnership == EAST_WEST ? game.m_ewProfileName : game.m_nsProfileName;
    const TProfileFileResult written = game.mWriteLevelFile(name, partnership, working);
    if (!written.m_ok)
        Complain(written.m_message);
    mGiveProfileToTable(partnership);
}

void CMainFrame::mGiveProfileToTable(int partnership)
{
    CTolvane15Doc& doc = mDoc();
    if (doc.m_pTableSupervisor) {
        doc.m_command.m_verb = CV_CHANGE_PAIR_PROFILE;
        doc.m_command.m_partnership = partnership;
        doc.m_command.m_pairProfile = doc.m_pGameSettings->m_profiles[partnership];
        doc.mRunCommand(false);
    }
}

void CMainFrame::OnResetToDefaults()
{
    CTolvane15Doc& doc = mDoc();
    doc.m_pGameSettings->mSetDefaults();
    for (int partnership : {NORTH_SOUTH, EAST_WEST})
        mRereadProfileClearingLevels(partnership);
    doc.m_pGuiSettings->mSetDefaults();
    doc.m_pGuiSettings->m_repaintAll = true;
    doc.mRelayoutView();
    doc.SetModifiedFlag(true);
    mSetShowState(EShowState::Maximised);
    CUi::mAppMessageBox(CUt::mLoadString(kOptionsResetId), MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::OnLoadOptions()
{
    CTolvaneFileDialog dialog(kOptionSetsKind, true, kOptionSetExtension, "", NFileDialog::FileMustExist,
                              kOptionSetFilter, this);
    if (dialog.mDoModal() != IDOK)
        return;
    const std::filesystem::path file = dialog.mGetPathName();
    // Both sections are read before anything changes: a set that cannot be
    // read is reported and the settings stay as they are.
    TGameOptions game;
    COptionSetFile::TGuiOptions gui{};
    const std::string notLoaded = CUt::mFormatText(kSetNotLoaded, {file.filename().string()});
    for (const TProfileFileResult& read :
         {COptionSetFile::mReadGameSection(file, game), COptionSetFile::mReadGuiSection(file, gui)}) {
        if (!read.m_ok) {
            Complain(read.m_message + "\n\n" + notLoaded);
            return;
        }
    }
    // So are the two pair profiles the set names: a set whose profile cannot
    // be read changes nothing either.
    CTolvane15Doc& doc = mDoc();
    CGameSettings& settings = *doc.m_pGameSettings;
    std::array<CPairProfile, 2> profiles{settings.m_profiles[NORTH_SOUTH], settings.m_profiles[EAST_WEST]};
    const std::array<const std::string*, 2> names{&game.m_nsProfileName, &game.m_ewProfileName};
    for (int partnership : {NORTH_SOUTH, EAST_WEST}) {
        // Without its level file a profile takes the levels of the other
        // partnership's profile, as the set leaves it.
        const CPairProfile& other = partnership == NORTH_SOUTH ? settings.m_profiles[EAST_WEST] : profiles[NORTH_SOUTH];
        const auto side = static_cast<std::size_t>(partnership);
        const TProfileFileResult read = settings.mProfileFiles().mRead(*names[side], partnership, profiles[side], other);
        if (!read.m_ok) {
            Complain(read.m_message + "\n\n" + notLoaded);
            return;
        }
    }
    COptionSetFile::mApply(game, settings);
    for (int partnership : {NORTH_SOUTH, EAST_WEST}) {
        const auto side = static_cast<std::size_t>(partnership);
        settings.m_profiles[partnership] = profiles[side];
        doc.m_playsDefaultProfile[side] = false;
        mGiveProfileToTable(partnership);
    }
    doc.m_workingProfile = profiles[EAST_WEST];
    doc.m_lastProfileName = game.m_ewProfileName;
    COptionSetFile::mApply(gui, *doc.m_pGuiSettings);
    // The card faces may have changed with the set.
    doc.mFreeCardBitmaps();
    doc.m_pGuiSettings->m_repaintAll = true;
    doc.mRelayoutView();
    doc.SetModifiedFlag(true);
}

void CMainFrame::OnSaveOptions()
{
    CTolvane15Doc& doc = mDoc();
    // The dialog opens in the sets' folder, made for it when it is missing.
    std::error_code ignored;
    std::filesystem::create_directories(
        CTolvaneFileDialog::mFolderFor(doc.m_pGuiSettings->m_programDirectory, kOptionSetsKind), ignored);
    CTolvaneFileDialog dialog(kOptionSetsKind, false, kOptionSetExtension, "", NFileDialog::OverwritePrompt,
                              kOptionSetFilter, this);
    if (dialog.mDoModal() != IDOK)
        return;
    const TProfileFileResult written =
        COptionSetFile::mWriteOptionsFile(dialog.mGetPathName(), *doc.m_pGameSettings, *doc.m_pGuiSettings);
    if (!written.m_ok)
        Complain(written.m_message);
}

void CMainFrame::OnAutosaveOptions()
{
    CTolvane15Doc& doc = mDoc();
    // Each settings object keeps its own flag, and each is flipped. The
    // choice itself is kept at once: with saving off nothing is saved at
    // exit, the choice included, and the next start would save again.
    doc.m_pGameSettings->m_SaveOptionsOnExit = !doc.m_pGameSettings->m_SaveOptionsOnExit;
    mToggleStoredSwitch(doc.m_pGuiSettings->m_SaveOptionsOnExit, kSaveOptionsOnExitName);
}

void CMainFrame::OnAnnounceHints()
{
    mToggleStoredSwitch(mDoc().m_pGuiSettings->m_SoundHints, kSoundHintsName);
}

void CMainFrame::OnAnnounceBids()
{
    mToggleStoredSwitch(mDoc().m_pGuiSettings->m_SoundBidsAndPlays, kSoundBidsAndPlaysName);
}

void CMainFrame::mToggleStoredSwitch(bool& displaySwitch, int valueNameId)
{
    displaySwitch = !displaySwitch;
    CSettingsStore& store = mDoc().mStore();
    const std::string name = CUt::mLoadString(valueNameId);
    if (!store.mWriteInt(kGuiSection, name, displaySwitch ? 1 : 0))
        Complain(CUt::mFormatText(CUt::mLoadString(kCannotSaveSettingId), {name, store.mLastError()}));
}
