#pragma once

// A message with OK (and, when allowed, Cancel) that closes itself after a
// number of seconds: IDOK when the user pressed OK, IDCANCEL when the time
// ran out or Cancel was pressed. The caller sets the members before the
// modal run.

#include "platform/ui/DialogBase.h"

#include <string>

class CTimedMessageDlg final : public CDialogBase {
public:
    static constexpr int IDD = 175;
    static constexpr int IDC_TEXT = 2186;
    static constexpr int kTimer = 1;

    explicit CTimedMessageDlg(CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    int m_seconds = 1;
    bool m_cancelAllowed = false;
    std::string m_text;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(int id) override;
};
