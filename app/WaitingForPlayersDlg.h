#pragma once

// The small window in the bottom right corner of the main window that tells
// the user what an online table waits for: the deal number, the approval of
// a request, the replay's result, the other players. Its button withdraws
// the user's open request ("Cancel") or leaves the table ("Disconnect").

#include "platform/ui/DialogBase.h"

#include <functional>
#include <string>

class CGuiSettings;

class CWaitingForPlayersDlg final : public CDialogBase {
public:
    static constexpr int IDD = 201;
    static constexpr int IDC_TEXT = 1329;

    // What the button does in its two roles.
    CWaitingForPlayersDlg(const CGuiSettings& gui, CWindowBase* parent, std::function<void()> onCancelRequest,
                          std::function<void()> onDisconnect);
    static CDialogTemplate mMakeTemplate();

    // Opens the window, hidden.
    bool mCreate();
    // Shows the text, also as the window's title; the button reads
    // "Cancel" in its cancel role, else "Disconnect".
    void mSetText(const std::string& text, bool cancelRole);
    // 4 pixels inside the main window's bottom right corner.
    void mPlaceOnTable();
    void mHide();
    bool mIsCancelRole() const { return m_cancelRole; }
    // The question Disconnect asks before it leaves the table (false: the
    // table is kept). Escape and the close box ask theirs before the button
    // does its work (mAskBeforeClosing), and are not asked again.
    void mAskBeforeDisconnecting(std::function<bool()> ask) { m_askBeforeDisconnecting = std::move(ask); }

protected:
    void OnOK() override {}
    void OnCancel() override;

private:
    const CGuiSettings& m_gui;
    std::function<void()> m_onCancelRequest;
    std::function<void()> m_onDisconnect;
    std::function<bool()> m_askBeforeDisconnecting;
    bool m_cancelRole = false;
};
