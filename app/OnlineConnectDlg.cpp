/*
 * Collects what is needed to host or join an online table, checks it, and drives the session until
 * it is connected or has failed. The constructor loads the last values from the store,
 * DoDataExchange moves them between the members and the controls, and OnOK writes them back before
 * it tries the connection. Hosting is settled within OnOK, while joining goes on in OnTimer, which
 * pumps the session until it stops joining. Both paths report failure through mFailed, which
 * closes the session and leaves the dialog open for another try.
 */
#include "app/OnlineConnectDlg.h"

#include "deals/OnlineNames.h"
#include "deals/OnlineSession.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <charconv>

namespace {

constexpr const char* kSection = "Online";
constexpr int kFakeAddressHelpId = 2614;
constexpr int kNameRefusedId = 9765; // "The name %s was refused: %s"
constexpr int kNotReachedId = 9766;  // "Could not reach the table: %s"
constexpr int kNotOpenedId = 9767;   // "Could not open the table: %s"
// Milliseconds between two looks at a pending join; the session is pumped once per tick.
constexpr int kConnectMs = 100;
constexpr const char* kAllInterfaces = "All network interfaces";
// The labels before the fields, in dialog units: as wide as the widest.
constexpr int kLabelWidth = 64;
constexpr int kLabelHeight = 8;

} // namespace

COnlineConnectDlg::COnlineConnectDlg(COnlineSession& session, CSettingsStore& store, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_session(session), m_store(store)
{
    // Section and keys must match those OnOK writes, or the last values are not found again. The
    // port is kept as text because it is edited as text; OnOK turns it back into a number.
    m_name = store.mGetString(kSection, "PlayerName", "");
    m_table = store.mGetString(kSection, "SessionName", "");
    m_port = std::to_string(store.mGetInt(kSection, "Port", kDefaultPort));
    m_address = store.mGetString(kSection, "Address", "");
    mOnCommand(IDC_HOST, [this] { OnHostSession(); });
    mOnCommand(IDC_FAKE_ADDRESS, [this] { OnFakeAddressHelp(); });
}

// Sets up the state for an unticked "Host session": Practice Mode greyed and the address hint
// hidden. The adapter list stays empty here because OnInitDialog fills it from the interfaces
// found at run time.
CDialogTemplate COnlineConnectDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Online Tolvane Connect");
    // The labels are of one width, so that the fields beside them line up.
    const auto label = [&t](int id, const char* text) {
        t.mStatic(id, text).m_rect = TRect::mFromSize(0, 0, kLabelWidth, kLabelHeight);
    };
    label(IDC_STATIC, "Player Name:");
    t.mEdit(IDC_NAME, NStyle::SameRow, kNameBytes);
    label(IDC_STATIC, "Session Name:");
    t.mEdit(IDC_TABLE, NStyle::SameRow, kNameBytes);
    label(IDC_STATIC, "Service Provider:");
    t.mComboBox(IDC_PROVIDER, {"TCP/IP"}, NStyle::SameRow);
    label(IDC_ADDRESS_LABEL, "IP Address:");
    t.mEdit(IDC_ADDRESS, NStyle::SameRow, 255);
    label(IDC_PORT_LABEL, "Port:");
    t.mEdit(IDC_PORT, NStyle::SameRow, 5);
    label(IDC_STATIC, "Adapter:");
    t.mComboBox(IDC_ADAPTER, {}, NStyle::SameRow);
    t.mCheckBox(IDC_HOST, "Host session");
    t.mCheckBox(IDC_PRACTICE, "Practice Mode", NStyle::SameRow | NStyle::Disabled);
    label(IDC_STATIC, "Your IP address:");
    t.mStatic(IDC_MY_ADDRESS, "", NStyle::SameRow);
    t.mButton(IDC_FAKE_ADDRESS,
              "This is a 'fake' IP address; if you are hosting the game, please, click here for more information.",
              NStyle::Hidden);
    t.mButton(IDOK, "&OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "&Cancel");
    return t;
}

// Walks the system's interface list and keeps the IPv4 entries, loopback included. An interface
// with several IPv4 addresses gives one entry for each; if the list cannot be read, the result is
// empty.
std::vector<COnlineConnectDlg::TAdapter> COnlineConnectDlg::mAdapters()
{
    std::vector<TAdapter> adapters;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return adapters;
    for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        // An interface may have no address at all, so the null test must come before the family is
        // read.
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr)
            adapters.push_back({a->ifa_name != nullptr ? a->ifa_name : "", text});
    }
    // The list belongs to the caller of getifaddrs; names and addresses were copied into strings
    // above, so nothing points into it any more.
    freeifaddrs(list);
    return adapters;
}

bool COnlineConnectDlg::mIsPrivateAddress(const std::string& address)
{
    in_addr a{};
    if (inet_pton(AF_INET, address.c_str(), &a) != 1)
        return false;
    const std::uint32_t v = ntohl(a.s_addr);
    return (v >> 24) == 10 || (v >> 20) == ((172u << 4) | 1u) || (v >> 16) == ((192u << 8) | 168u);
}

bool COnlineConnectDlg::OnInitDialog()
{
    m_adapters = mAdapters();
    for (const TAdapter& a : m_adapters) {
        if (m_myAddress.empty() && a.m_address.rfind("127.", 0) != 0)
            m_myAddress = a.m_address;
    }
    CDialogBase::OnInitDialog();
    mSetCurSel(IDC_PROVIDER, 0);
    mResetContent(IDC_ADAPTER);
    // This entry takes index 0, so list index n stands for m_adapters[n - 1]; OnOK relies on that
    // shift.
    mAddString(IDC_ADAPTER, kAllInterfaces);
    for (const TAdapter& a : m_adapters)
        mAddString(IDC_ADAPTER, a.m_name + " (" + a.m_address + ")");
    mSetCurSel(IDC_ADAPTER, 0);
    mSetDlgItemText(IDC_MY_ADDRESS, m_myAddress.empty() ? "127.0.0.1" : m_myAddress);
    mShowAddressFields();
    mSetFocusControl(IDC_NAME);
    return false;
}

void COnlineConnectDlg::mShowAddressFields()
{
    // TCP/IP, the one connection there is: the host's address to join (the
    // last one joined, or what the user typed before ticking "Host
    // session" and back), the port (the last one used) either way. A host
    // needs no address: the field and its label are greyed, the label still
    // saying what it is.
    const bool host = mIsDlgButtonChecked(IDC_HOST) != 0;
    // The field's old state tells whether its text is the user's, so this must run before the
    // field is changed below. When hosting is ticked the field is still enabled and its text is
    // saved; when it is unticked the field is disabled and blank, and m_address keeps the saved
    // text.
    if (mIsControlEnabled(IDC_ADDRESS))
        m_address = mGetDlgItemText(IDC_ADDRESS);
    mSetDlgItemText(IDC_ADDRESS_LABEL, "IP Address:");
    mEnableControl(IDC_ADDRESS_LABEL, !host);
    mSetDlgItemText(IDC_ADDRESS, host ? std::string() : m_address);
    mEnableControl(IDC_ADDRESS, !host);
    mSetDlgItemText(IDC_PORT_LABEL, "Port:");
    mEnableControl(IDC_PORT_LABEL, true);
    mEnableControl(IDC_PORT, true);
    // A hosted table behind a router is reached at the router's address.
    mShowControl(IDC_FAKE_ADDRESS, host && mIsPrivateAddress(m_myAddress));
}

void COnlineConnectDlg::OnHostSession()
{
    const bool host = mIsDlgButtonChecked(IDC_HOST) != 0;
    // The tick is cleared before the box is greyed, so that a joining player cannot leave a tick
    // behind in a box that no longer responds.
    if (!host)
        mCheckDlgButton(IDC_PRACTICE, 0);
    mEnableControl(IDC_PRACTICE, host);
    mShowAddressFields();
}

void COnlineConnectDlg::OnFakeAddressHelp()
{
    CUi::mMessageBox(CUt::mLoadString(kFakeAddressHelpId), {}, MB_OK | MB_ICONINFORMATION);
}

// Runs in both directions; the checks apply only when saving, that is, when the controls are read
// into the members. The host box is exchanged before the address because the address check depends
// on m_host.
void COnlineConnectDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_NAME, m_name);
    if (dx.mIsSaving() && (m_name.empty() || m_name.size() > static_cast<std::size_t>(kNameBytes)))
        dx.mFail("Please enter a Player Name of 1 to 63 characters.");
    dx.mText(IDC_TABLE, m_table);
    if (dx.mIsSaving() && m_table.size() > static_cast<std::size_t>(kNameBytes))
        dx.mFail("Please enter a Session Name of at most 63 characters.");
    dx.mCheck(IDC_HOST, m_host);
    dx.mCheck(IDC_PRACTICE, m_practice);
    dx.mText(IDC_ADDRESS, m_address);
    if (dx.mIsSaving() && !m_host && m_address.empty())
        dx.mFail("Please enter the IP Address of the computer that hosts the table.");
    dx.mText(IDC_PORT, m_port);
    if (dx.mIsSaving()) {
        int port = 0;
        // The whole text must be a number: "23x" stops early and is refused, as are an empty text
        // and "70000", which is out of range. OnOK's std::stoi relies on this, since it throws on
        // text without a number.
        const auto [end, error] = std::from_chars(m_port.data(), m_port.data() + m_port.size(), port);
        if (error != std::errc() || end != m_port.data() + m_port.size() || port < 1 || port > 65535)
            dx.mFail("Please enter a Port between 1 and 65535.");
    }
    dx.mComboIndex(IDC_ADAPTER, m_adapter);
}

void COnlineConnectDlg::OnOK()
{
    // A second OK during a pending join is ignored, so that one attempt runs at a time.
    if (m_waiting || !mUpdateData(true))
        return;
    // Stored before the attempt, so the values are kept even if it fails. The address is stored
    // only on the join path, so hosting leaves the last joined one in place.
    m_store.mWriteString(kSection, "PlayerName", m_name);
    m_store.mWriteString(kSection, "SessionName", m_table);
    const int port = std::stoi(m_port);
    m_store.mWriteInt(kSection, "Port", port);
    if (m_host) {
        const std::size_t adapter = static_cast<std::size_t>(m_adapter);
        // Choice 2 takes m_adapters[1]; choice 0, or an index outside the list, passes an empty
        // address.
        const std::string interfaceAddress =
            m_adapter >= 1 && adapter <= m_adapters.size() ? m_adapters[adapter - 1].m_address : std::string();
        if (!m_session.mHost(interfaceAddress, port, m_name, m_table)) {
            mFailed(m_session.mLastError());
            return;
        }
        mEndDialog(IDOK);
        return;
    }
    m_store.mWriteString(kSection, "Address", m_address);
    if (!m_session.mJoin(m_address, port, m_name)) {
        mFailed(m_session.mLastError());
        return;
    }
    // mJoin has only started the join; from here OnTimer finds the outcome and enables OK again.
    m_waiting = true;
    mEnableControl(IDOK, false);
    mSetTimer(kConnectTimer, kConnectMs);
}

void COnlineConnectDlg::OnTimer(int id)
{
    if (id != kConnectTimer)
        return;
    m_session.mPump();
    if (m_session.mIsJoining())
        return;
    // The timer stops before the outcome is handled, so no later tick handles it a second time.
    mKillTimer(kConnectTimer);
    m_waiting = false;
    mEnableControl(IDOK, true);
    if (m_session.m_connected)
        mEndDialog(IDOK);
    else
        mFailed(m_session.mLastError());
}

std::string COnlineConnectDlg::mFailureText(const std::string& name, bool host, const std::string& reason,
                                            const std::string& refusal)
{
    // A name turned away, here before any connection or by the table that
    // answered, is told as such; so is any other refusal of a table that
    // answered (full, busy), in the words the connection reports it.
    std::string why;
    // The reason is tested first, then the table's refusal. A name refusal gets the text with the
    // name in it, another refusal shows the reason unchanged, and without a refusal the reason is
    // put into the "could not open" or "could not reach" text.
    if (NOnlineNames::mIsNameRefusal(reason))
        why = reason;
    else if (!refusal.empty() && NOnlineNames::mIsNameRefusal(refusal))
        why = refusal;
    std::string text;
    if (!why.empty())
        text = CUt::mFormatText(CUt::mLoadString(kNameRefusedId),
                                {NOnlineNames::mIsolated(NOnlineNames::mTrimmed(name)), why});
    else if (!refusal.empty())
        text = reason;
    else
        text = CUt::mFormatText(CUt::mLoadString(host ? kNotOpenedId : kNotReachedId), {reason});
    return NOnlineNames::mWithDirectionMarks(text);
}

void COnlineConnectDlg::mFailed(const std::string& reason)
{
    // Fetched before mClose, while the session still holds the attempt; a host has no table that
    // could refuse it.
    const std::string refusal = m_host ? std::string() : m_session.mJoinRefusal();
    m_session.mClose();
    CUi::mMessageBox(mFailureText(m_name, m_host, reason, refusal), {}, MB_OK | MB_ICONEXCLAMATION);
}

// A join may still be pending, so the timer and the session are ended before the dialog closes.
void COnlineConnectDlg::OnCancel()
{
    mKillTimer(kConnectTimer);
    m_session.mClose();
    CDialogBase::OnCancel();
}
