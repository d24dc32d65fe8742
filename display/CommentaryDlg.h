#pragma once

#include "platform/ui/DialogBase.h"

#include <string>

// Shows and takes the commentary of a deal.
class CCommentaryDlg final : public CDialogBase {
public:
    static constexpr int IDD = 199;
    static constexpr int IDC_COMMENTARY = 1409;
    // The longest commentary that can be typed.
    static constexpr int MaxCommentaryLength = 540;

    // With the view flag the commentary is opened for reading: the focus
    // stays on OK; without it the user can type at once.
    CCommentaryDlg(CWindowBase* parent, bool viewFlag);

    static CDialogTemplate mMakeTemplate();

    bool m_viewFlag;
    std::string m_text;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};
