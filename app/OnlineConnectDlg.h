#pragma once

// How the user reaches an online table: the player's name, the table's name,
// the connection (TCP/IP: the host's address and port, or the network
// interface a hosted table listens on) and whether to host. OK checks the
// fields, then hosts the table at once or joins the host's, waiting for the
// outcome on timer 7; the dialog ends with IDOK once the session is
// connected, and stays open with the reason when it is not (a name the
// table or this program refuses is told as refused). The last name,
// table and port, and the last host's address joined, are kept in the
// settings store.

#include "platform/ui/DialogBase.h"

#include <string>
#include <vector>

class COnlineSession;
class CSettingsStore;

class COnlineConnectDlg final : public CDialogBase {
public:
    static constexpr int IDD = 102;
    static constexpr int IDC_NAME = 1003;
    static constexpr int IDC_TABLE = 1004;
    static constexpr int IDC_PROVIDER = 1005;
    static constexpr int IDC_ADDRESS_LABEL = 1006;
    static constexpr int IDC_ADDRESS = 1007;
    static constexpr int IDC_PORT_LABEL = 1008;
    static constexpr int IDC_PORT = 1009;
    static constexpr int IDC_ADAPTER = 1010;
    static constexpr int IDC_HOST = 1011;
    static constexpr int IDC_MY_ADDRESS = 1012;
    static constexpr int IDC_PRACTICE = 2446;
    static constexpr int IDC_FAKE_ADDRESS = 2448;
    static constexpr int kConnectTimer = 7;
    static constexpr int kDefaultPort = 2302;
    // The longest name a player or a table may have, in bytes.
    static constexpr int kNameBytes = 63;

    COnlineConnectDlg(COnlineSession& session, CSettingsStore& store, CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

    std::string m_name;
    std::string m_table;
    std::string m_address;
    std::string m_port;
    bool m_host = false;
    bool m_practice = false;
    int m_adapter = 0;

    // The addresses of this computer's IPv4 network interfaces, by name.
    struct TAdapter {
        std::string m_name;
        std::string m_address;
    };
    static std::vector<TAdapter> mAdapters();
    // A private (not routed) IPv4 address: 10/8, 172.16/12, 192.168/16.
    static bool mIsPrivateAddress(const std::string& address);
    // What the user is told when the table cannot be opened (host) or
    // joined: a name refused, here or by the table (its refusal given),
    // and why; a table's other refusal as the reason words it; otherwise
    // that the table could not be reached (opened), and why.
    static std::string mFailureText(const std::string& name, bool host, const std::string& reason,
                                    const std::string& refusal);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(int id) override;

private:
    void OnHostSession();
    void OnFakeAddressHelp();
    // The address and port fields as the connection asks for them.
    void mShowAddressFields();
    // The reason the connection failed, and the dialog open again.
    void mFailed(const std::string& reason);

    COnlineSession& m_session;
    CSettingsStore& m_store;
    std::vector<TAdapter> m_adapters;
    std::string m_myAddress;
    bool m_waiting = false;
};
