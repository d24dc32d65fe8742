#pragma once

// "Vizozu Match - Score": after every board of a match, two players' boards
// side by side (contract, score, tricks), each board compared by the match's
// scoring method and the comparison added up. The current (last) player is
// on the left, the first player on the right; with three players or more
// each half pages through the others.

#include "platform/ui/DialogBase.h"

#include <string>

class CMatch;

// One board compared: the texts of the left and right comparison cells and
// what the board adds to each total (Board-a-Match counts half points).
struct TMatchComparison {
    std::string m_left;
    std::string m_right;
    int m_leftAdds = 0;
    int m_rightAdds = 0;
};

class CMatchScoreDlg final : public CDialogBase {
public:
    static constexpr int IDD = 191;
    static constexpr int IDC_IMPS_TABLE = 1434;
    static constexpr int IDC_PRINT = 1058;
    static constexpr int IDC_PREVIOUS_LEFT = 1375;
    static constexpr int IDC_NEXT_LEFT = 1376;
    static constexpr int IDC_PREVIOUS_RIGHT = 1377;
    static constexpr int IDC_NEXT_RIGHT = 1378;
    static constexpr int IDC_LEFT_NAME = 1386;
    static constexpr int IDC_RIGHT_NAME = 1385;
    // Contract, score, tricks and comparison heads of each half.
    static constexpr int IDC_LEFT_CONTRACT = 1380;
    static constexpr int IDC_LEFT_SCORE = 1381;
    static constexpr int IDC_LEFT_TRICKS = 1406;
    static constexpr int IDC_LEFT_COMPARE = 1408;
    static constexpr int IDC_RIGHT_CONTRACT = 1382;
    static constexpr int IDC_RIGHT_SCORE = 1383;
    static constexpr int IDC_RIGHT_TRICKS = 1407;
    static constexpr int IDC_RIGHT_COMPARE = 1409;
    static constexpr int IDC_FIRST_BOARD = 1387; // .. 1402
    static constexpr int IDC_TOTAL = 1384;
    static constexpr int IDC_DEALS_PLAYED = 1403;

    CMatchScoreDlg(const CMatch& match, int scoringMethod, bool newStyleNumbers, CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

    // A board whose left score is the right's plus the difference; a method
    // other than 0..2 compares nothing.
    static TMatchComparison mCompare(int scoringMethod, int difference);
    // A total as the sheet shows it: Board-a-Match halves ("1 1/2").
    static std::string mTotalText(int scoringMethod, int total);

    int mLeftPlayer() const { return m_leftPlayer; }
    int mRightPlayer() const { return m_rightPlayer; }

protected:
    bool OnInitDialog() override;
    void OnPaint(CCanvas& canvas) override;

private:
    void mStep(bool left, int step);

    const CMatch& m_match;
    int m_scoringMethod;
    bool m_newStyleNumbers;
    int m_leftPlayer = 0;
    int m_rightPlayer = 0;
    int m_playerCount = 0;
};
