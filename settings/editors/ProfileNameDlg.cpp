/*
 * Writes a pair profile to its file and, as long as the target turns out to be read-only, asks for
 * another name and tries again. Each refusal opens a fresh dialog whose message names the file
 * refused. The dialog closes with OK only once the typed name has been cleaned and found fit to
 * name a file, so the write loop can use it as it stands.
 */
#include "settings/editors/ProfileNameDlg.h"

#include "platform/Path.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/PairProfileFiles.h"

#include <optional>

namespace {

constexpr int kAlreadyExistsId = 8107; // The profile "%s" already exists, please enter a new name ...
constexpr int kEnterNameId = 9541;     // "Please enter a name for the profile."

} // namespace

CProfileNameDlg::CProfileNameDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

CDialogTemplate CProfileNameDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Dialog", TSize{186, 95});
    t.mStatic(IDC_MESSAGE, "", NStyle::MultiLine).m_rect = TRect::mFromSize(7, 7, 172, 35);
    t.mStatic(IDC_STATIC, "Name:").m_rect = TRect::mFromSize(7, 50, 24, 9);
    t.mEdit(IDC_NAME, 0, kMaxNameLength).m_rect = TRect::mFromSize(34, 48, 145, 14);
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect::mFromSize(36, 74, 50, 14);
    t.mButton(IDCANCEL, "Cancel", 0).m_rect = TRect::mFromSize(100, 74, 50, 14);
    return t;
}

void CProfileNameDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_MESSAGE, m_message);
    dx.mText(IDC_NAME, m_newName);
    dx.mMaxChars(m_newName, kMaxNameLength);
}

void CProfileNameDlg::OnOK()
{
    if (!mUpdateData(true))
        return;
    // Cleaning comes before the test below, so the test sees the name that would be written: "A/B"
    // is judged as "A-B". One character replaces one, so the length limit still holds.
    m_newName = mCleanProfileName(m_newName);
    // An empty name, blanks only or "..", names no file of the profiles
    // folder: the dialog stays for another.
    if (m_newName.find_first_not_of(' ') == std::string::npos || !CPath::mIsPlainName(m_newName)) {
        CUi::mMessageBox(CUt::mLoadString(kEnterNameId), mWindowText(), MB_OK | MB_ICONEXCLAMATION, this);
        mSetFocusControl(IDC_NAME);
        return;
    }
    mEndDialog(IDOK);
}

std::string mCleanProfileName(std::string name)
{
    for (char& c : name)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '-';
    return name;
}

std::optional<std::string> mWriteProfileAskingName(const CPairProfileFiles& files, const std::string& name,
                                                   const CPairProfile& profile, CWindowBase* parent)
{
    std::string target = name;
    for (;;) {
        const TProfileFileResult written = files.mWriteProfile(target, profile);
        if (written.m_ok)
            return target;
        // Only a read-only target leads to another round. Any other failure would not be cured by
        // a new name, so it is reported and ends the loop.
        if (!written.m_readOnly) {
            CUi::mAppMessageBox(written.m_message, MB_OK | MB_ICONEXCLAMATION, parent);
            return std::nullopt;
        }
        CProfileNameDlg ask(parent);
        ask.m_message = CUt::mFormatText(CUt::mLoadString(kAlreadyExistsId), {target});
        if (ask.mDoModal() != IDOK)
            return std::nullopt;
        target = ask.m_newName;
    }
}
