/*
 * Declares a dialog whose controls come from a static template, while OnInitDialog sets its
 * version line and caption from the constants below.
 */
#pragma once

// QEL's About box.

#include "platform/ui/DialogBase.h"

class CQELAboutDlg final : public CDialogBase {
public:
    static constexpr int IDD = 100;
    static constexpr int IDC_VERSION = 1013;
    static constexpr const char* kVersion = "Version 1.0  DEMO";
    static constexpr const char* kCaption = "About the QEL Demo";

    explicit CQELAboutDlg(CWindowBase* parent);

protected:
    bool OnInitDialog() override;

private:
    static CDialogTemplate mMakeTemplate();
};
