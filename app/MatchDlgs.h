#pragma once

// The dialogs of a match: Match Menu (start a new match or load a saved
// one), Match Options, Vizozu Match (between the runs of the boards: another
// human run, the computer's run, save, review, the pair profiles) and Match
// Review (which player's board to look at). Each opens over the table.

#include "platform/ui/DialogBase.h"

#include <memory>
#include <string>

// The file dialogs' filter of match files.
inline constexpr const char* kMatchFileFilter = "Tolvane Match (*.mtc)|*.mtc|All Files (*.*)|*.*||";

class CAuctionRecordDlg;
class CMatch;
class CPlayRecordDlg;

class CMatchMenuDlg final : public CDialogBase {
public:
    static constexpr int IDD = 185;
    static constexpr int IDC_NEW_MATCH = 1360;
    static constexpr int IDC_LOAD_MATCH = 1359;

    explicit CMatchMenuDlg(CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

protected:
    bool OnInitDialog() override;
};

class CMatchOptionsDlg final : public CDialogBase {
public:
    static constexpr int IDD = 186;
    static constexpr int IDC_NAME = 1361;
    static constexpr int IDC_BOARDS_1 = 1362; // .. 1366 "16"
    static constexpr int IDC_IMPS = 1368;     // 1369 Board-a-Match, 1370 Total Points
    static constexpr int IDC_RANDOM = 1373;   // 1374 Selected
    static constexpr int IDC_BATCH = 1625;
    static constexpr int kMaxNameLength = 16;

    explicit CMatchOptionsDlg(CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

    // The number of boards: 1, 2, 4, 8 or 16.
    int mBoards() const { return 1 << m_boardsChoice; }

    int m_boardsChoice = 1;
    int m_scoring = 0;
    int m_seed = 0; // 0 Random, 1 Selected
    std::string m_name;
    bool m_batchReplay = false;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

class CMatchReviewDlg final : public CDialogBase {
public:
    static constexpr int IDD = 190;
    static constexpr int IDC_BOARD = 1408;
    static constexpr int IDC_PLAYER = 1409;

    CMatchReviewDlg(const CMatch& match, CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

    // The chosen positions, from 0; -1 when the typed text names no entry.
    int m_board = -1;
    int m_player = -1;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const CMatch& m_match;
};

class CVizozuMatchDlg final : public CDialogBase {
public:
    static constexpr int IDD = 188;
    static constexpr int IDC_HUMAN_REPLAY = 1405;
    static constexpr int IDC_TOLVANE_REPLAY = 1406;
    static constexpr int IDC_SAVE = 1407;
    static constexpr int IDC_REVIEW_BIDDING = 1408;
    static constexpr int IDC_REVIEW_PLAY = 1409;
    static constexpr int IDC_NS_PROFILE = 1410;
    static constexpr int IDC_EW_PROFILE = 1411;
    static constexpr const char* kSaveFailed = "Error saving file!";

    CVizozuMatchDlg(CMatch& match, CWindowBase* parent);
    ~CVizozuMatchDlg() override;
    static CDialogTemplate mMakeTemplate();

    // The record windows the reviews opened; none at first.
    CAuctionRecordDlg* mAuctionWindow() const { return m_pAuctionRecord.get(); }
    CPlayRecordDlg* mPlayWindow() const { return m_pPlayRecord.get(); }

protected:
    bool OnInitDialog() override;

private:
    void OnReviewMatchBidding();
    void OnReviewMatchPlay();
    void OnSaveMatch();

    CMatch& m_match;
    std::unique_ptr<CAuctionRecordDlg> m_pAuctionRecord;
    std::unique_ptr<CPlayRecordDlg> m_pPlayRecord;
};
