#pragma once

// The duplicate and rubber score sheets: modal dialogs over the table that
// show the table's score after a deal (or during one), clear it, save it to
// a score file and print their picture. Each fill reads a fresh copy of the
// table's score.

#include "model/Types.h"
#include "platform/ui/DialogBase.h"

#include <functional>
#include <optional>
#include <string>

class CDealHost;

// The score file a Save Score writes, chosen by the user; none when
// cancelled. DRAV asks with its file dialog in the saved-deals folder.
using TScoreFileChooser = std::function<std::optional<std::string>(CWindowBase& owner)>;

// What both sheets share: Clear, Save Score, Print and Esc.
class CScoreSheetDlg : public CDialogBase {
public:
    static constexpr int IDC_CLEAR = 1057;
    static constexpr int IDC_PRINT = 1058;

protected:
    CScoreSheetDlg(const CDialogTemplate& t, CDealHost& host, TScoreFileChooser chooser, CWindowBase* parent);

    virtual void mFillSheet() = 0;
    // Saves through the score file under the game settings' method: "Error
    // saving file!" or "Error saving score!" on failure; the dialog stays.
    void mSaveScore(bool duplicate);
    void OnCancel() override;

    CDealHost& m_host;

private:
    void OnClear();

    TScoreFileChooser m_chooser;
};

class CDuplicateScoreDlg final : public CScoreSheetDlg {
public:
    static constexpr int IDD = 149;
    static constexpr int IDC_SKIP_REPLAY = 1078;
    static constexpr int IDC_BOARD_TOTALS = 1059;
    // Your score, difference, IMPs, totals; the Tolvane column 4 on.
    static constexpr int IDC_YOUR_SCORE = 1060;
    static constexpr int IDC_TOLVANE_SCORE = 1064;
    // Contract, trick score, under/over score, bonus; table 2 4 on.
    static constexpr int IDC_TABLE1_CONTRACT = 1068;
    static constexpr int IDC_TABLE2_CONTRACT = 1072;
    static constexpr int IDS_SAVE_SCORE = 2613;

    CDuplicateScoreDlg(CDealHost& host, TScoreFileChooser chooser, CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

    // The user's partnership, whose score the "Your Score" column shows
    // (the other column the same side's at the replay); North-South unless
    // the user sits East or West at an online table.
    int m_yourSide = NORTH_SOUTH;

protected:
    bool OnInitDialog() override;
    void mFillSheet() override;

private:
    void OnSkipReplay();
    bool mReplayPlayed() const;
};

class CRubberScoreDlg final : public CScoreSheetDlg {
public:
    static constexpr int IDD = 183;
    static constexpr int IDC_SAVE_SCORE = 1059;
    static constexpr int IDC_NS_ABOVE = 2308;
    static constexpr int IDC_EW_ABOVE = 2310;
    // Game g, line i below the line: first + 5 g + i.
    static constexpr int IDC_NS_BELOW = 1242;
    static constexpr int IDC_EW_BELOW = 1282;
    static constexpr int IDC_NS_RUBBER = 1297;
    static constexpr int IDC_EW_RUBBER = 1298;
    static constexpr int IDC_NS_TOTAL = 1299;
    static constexpr int IDC_EW_TOTAL = 1300;
    static constexpr int IDC_TOTALS_LABEL = 1301;
    // The fourth game below the line, which only a four-deal game can
    // reach: first + i.
    static constexpr int IDC_NS_FOURTH_GAME = 1302;
    static constexpr int IDC_EW_FOURTH_GAME = 1307;
    static constexpr int IDC_SCORE_LABEL = 1312;

    // During a four-deal game the sheet reads as Chicago: four game frames
    // and the game's score instead of the rubber's.
    CRubberScoreDlg(CDealHost& host, TScoreFileChooser chooser, CWindowBase* parent);
    static CDialogTemplate mMakeTemplate(bool fourDealGame = false);
    // The control of a line below the line.
    static int mBelowTheLineId(int side, int game, int line);

protected:
    bool OnInitDialog() override;
    void mFillSheet() override;
};
