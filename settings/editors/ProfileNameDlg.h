#pragma once

// Asks for another name when an edited profile cannot be written under its
// own (its file is read-only): a message saying so and a name of at most 32
// characters.

#include "platform/ui/DialogBase.h"

#include <string>

class CPairProfileFiles;
class CPairProfile;

class CProfileNameDlg final : public CDialogBase {
public:
    static constexpr int IDD = 174;
    static constexpr int IDC_MESSAGE = 2177;
    static constexpr int IDC_NAME = 1200;
    static constexpr int kMaxNameLength = 32;

    explicit CProfileNameDlg(CWindowBase* parent = nullptr);
    static CDialogTemplate mMakeTemplate();

    std::string m_message;
    std::string m_newName;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};

// A profile name as the wizard stores it: each of \ / : * ? " < > | becomes
// '-', so that the name stays one file of the profiles folder.
std::string mCleanProfileName(std::string name);

// Writes the profile under the name; when that file is read-only, asks the
// profile-name dialog for another name (again while the name typed is
// read-only too) and writes under it. The name written, or nothing when the
// user cancelled or the write failed (the user has been told why).
std::optional<std::string> mWriteProfileAskingName(const CPairProfileFiles& files, const std::string& name,
                                                   const CPairProfile& profile, CWindowBase* parent);
