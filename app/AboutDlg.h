#pragma once

#include "platform/ui/DialogBase.h"

// The About box: the program's title, its version, the programmers and the
// bidding engine.
class CAboutDlg final : public CDialogBase {
public:
    static constexpr int IDD = 100;
    static constexpr int IDC_VERSION = 2195;
    static constexpr const char* kVersion = "1.0.0";

    explicit CAboutDlg(CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

protected:
    bool OnInitDialog() override;
};
