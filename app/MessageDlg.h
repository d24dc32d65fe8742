#pragma once

#include "platform/ui/DialogBase.h"

#include <string>

// A small window without a caption that shows one line of text over the
// table while the program works ("The Tolvane is thinking..."). It is
// modeless: its owner creates it, and Escape or the owner ends it.
class CMessageDlg final : public CDialogBase {
public:
    static constexpr int IDD = 192;
    static constexpr int IDC_MESSAGE = 1785;

    explicit CMessageDlg(std::string message, CWindowBase* parent = nullptr);
    static CDialogTemplate mMakeTemplate();

    // Opens the window over its parent.
    bool mCreate() { return mCreateModeless(); }
    const std::string& mMessage() const { return m_message; }

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    std::string m_message;
};
