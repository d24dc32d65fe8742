#pragma once

// The windows of the personal play library, the user's own saved deals:
//
//  - "PPL Main", the hub: it names, describes and comments the deal at the
//    table and offers to edit its hands, bidding and play, its bidding
//    footnotes and its last critical trick, or to save it. Each button but
//    Cancel takes the three texts over and ends the dialog with its own id
//    ("&Save" with IDOK); the main frame acts on it and opens the menu
//    again after each editing step. Where editing the hands, the bidding
//    or the play would cost the game, the frame's question comes first.
//  - "PPL Enter", a small modeless window beside the table while an
//    auction or a play is entered: its one button leads back to PPL Main.
//  - "Personal Play Library", a menu of library tasks that no command
//    opens.

#include "platform/ui/DialogBase.h"

#include <functional>
#include <string>

class CPPLDeal;

class CPPLMainDlg final : public CDialogBase {
public:
    static constexpr int IDD = 1192;
    static constexpr int IDC_NAME = 1423;
    static constexpr int IDC_DESCRIPTION = 1344;
    static constexpr int IDC_COMMENTARY = 1424;
    static constexpr int IDC_SAVE = 103;
    static constexpr int IDC_EDIT_HANDS = 104;
    static constexpr int IDC_ENTER_BIDDING = 105;
    static constexpr int IDC_ENTER_PLAY = 106;
    static constexpr int IDC_BIDDING_FOOTNOTE = 107;
    static constexpr int IDC_LAST_CRITICAL_TRICK = 108;

    // The record and the game phase decide which buttons are offered.
    CPPLMainDlg(const CPPLDeal& record, int phase, CWindowBase* parent = nullptr);

    std::string m_Commentary;
    std::string m_Description;
    std::string m_Name;
    // Opened afresh (not on the way back from an editing step): the hands,
    // the bidding and the play cannot be edited.
    bool m_editingLocked = false;
    // Asked before "&Edit Hands", "Enter &Bidding" or "Enter &Play" ends
    // the dialog: false keeps it open as it was. Null asks nothing.
    std::function<bool()> m_mayEdit;

    static CDialogTemplate mMakeTemplate();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    // Takes the texts over and ends with the code.
    void mEndWith(int code);

    const CPPLDeal& m_record;
    int m_phase;
};

class CPPLEnterDlg final : public CDialogBase {
public:
    static constexpr int IDD = 200;

    // The button asks the stop of the frame through this action.
    CPPLEnterDlg(std::function<void()> stopEntering, CWindowBase* parent);

    // Opens the window modeless beside its parent; false when it could not.
    bool mCreate() { return mCreateModeless(); }

    static CDialogTemplate mMakeTemplate();

private:
    // "Stop entering and save deal!": the frame stops the bidding or the
    // play and opens PPL Main again; the window hides (the frame destroys
    // it when PPL Main opens).
    void OnStopEntering();

    std::function<void()> m_stopEntering;
};

class CPersonalPlayLibraryDlg final : public CDialogBase {
public:
    static constexpr int IDD = 195;
    static constexpr int IDC_RETRIEVE_DEAL = 1337;
    static constexpr int IDC_ENTER_DEALS = 1450;
    static constexpr int IDC_DELETE_DEAL = 1451;
    static constexpr int IDC_EDIT_DEAL = 1452;

    explicit CPersonalPlayLibraryDlg(CWindowBase* parent = nullptr);

    static CDialogTemplate mMakeTemplate();
};
