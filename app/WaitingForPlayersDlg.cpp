#include "app/WaitingForPlayersDlg.h"

#include "platform/StringTable.h"
#include "settings/GuiSettings.h"

#include <memory>
#include <utility>

namespace {

constexpr int kCancelId = 7987;     // "Cancel"
constexpr int kDisconnectId = 7988; // "Disconnect"

} // namespace

CWaitingForPlayersDlg::CWaitingForPlayersDlg(const CGuiSettings& gui, CWindowBase* parent,
                                             std::function<void()> onCancelRequest, std::function<void()> onDisconnect)
    : CDialogBase(mMakeTemplate(), parent), m_gui(gui), m_onCancelRequest(std::move(onCancelRequest)),
      m_onDisconnect(std::move(onDisconnect))
{
}

CDialogTemplate CWaitingForPlayersDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "", TSize{150, 44});
    t.mStatic(IDC_TEXT, "Waiting for players to join the session...", NStyle::CenterText);
    t.mButton(IDCANCEL, "&Disconnect");
    return t;
}

bool CWaitingForPlayersDlg::mCreate()
{
    // Made hidden: it shows only while the table waits for something.
    return mCreateModeless(false);
}

void CWaitingForPlayersDlg::mSetText(const std::string& text, bool cancelRole)
{
    mSetDlgItemText(IDC_TEXT, text);
    // Its title says what it waits for, as its text does.
    mSetWindowText(text);
    m_cancelRole = cancelRole;
    mSetDlgItemText(IDCANCEL, CUt::mLoadString(cancelRole ? kCancelId : kDisconnectId));
    mPlaceOnTable();
    mSetFocusControl(IDC_TEXT);
    // The keys stay with the table (the bidding box, the cards): a Return
    // meant for it must not press the button here.
    mShowWithoutFocus();
}

void CWaitingForPlayersDlg::mPlaceOnTable()
{
    const TRect r = mWindowRect();
    mSetPosition(m_gui.m_WinPos_x + m_gui.m_WinSize_cx - r.mWidth() - 4,
                 m_gui.m_WinPos_y + m_gui.m_WinSize_cy - r.mHeight() - 4);
}

void CWaitingForPlayersDlg::mHide()
{
    mSetFocusControl(IDC_TEXT);
    mShowWindow(false);
}

void CWaitingForPlayersDlg::OnCancel()
{
    if (m_cancelRole) {
        if (m_onCancelRequest)
            m_onCancelRequest();
    } else if (m_onDisconnect) {
        // The button (or a Return that reached it) asks first; Escape and
        // the close box have asked already.
        if (m_askBeforeDisconnecting && !mClosingAsked()) {
            const std::weak_ptr<void> life = mLifeToken();
            const bool leave = m_askBeforeDisconnecting();
            if (life.expired() || !leave)
                return;
        }
        m_onDisconnect();
    }
}
