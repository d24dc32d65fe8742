#pragma once

#include "platform/ui/DialogBase.h"

#include <string>

// Asks for the name of the human player.
class CPlayerNameDlg final : public CDialogBase {
public:
    static constexpr int IDD = 189;
    static constexpr int IDC_PROMPT = 2304;
    static constexpr int IDC_NAME = 1003;
    // The longest name that can be typed.
    static constexpr int MaxNameLength = 16;

    explicit CPlayerNameDlg(CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    std::string m_name;
    // Replace the template's prompt and caption when not empty.
    std::string m_prompt;
    std::string m_caption;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};
