#pragma once

// Ordinary play at DRAV's table, for the tests of the windows around a
// deal and of the game flow: two deals the engine bids alike whoever deals,
// a game at the table with them, and cards played from the table's own
// choices.

#include "tests/app/DravFixture.h"
#include "tests/support/LegalCard.h"

namespace test {

// The computer bids four spades by North, whoever deals.
inline constexpr const char* kGameDeal = "N:AKJ93.K72.Q84.J5 87.QJ96.JT97.A93 QT64.A83.K5.QT84 52.T54.A632.K762";
// Four flat ten-counts: every seat passes.
inline constexpr const char* kPassedOutDeal = "N:AT98.K76.Q54.J32 K76.QT98.J32.A54 Q54.J54.AT98.K76 J32.A32.K76.QT98";

class CDealFlowTest : public CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }

    // An ordinary game with the deal at its table (North deals), its auction
    // not begun.
    void mOrdinaryTable(const char* pbn = kGameDeal) { mDealAtTable(pbn, 3, CGameSettings::kNormalGame); }

    TCard mLegalCard() { return LowestLegalCard(mTable()); }
    // How often the dialog of the template has run.
    int mRunsOf(int templateId) const
    {
        int runs = 0;
        for (const auto& run : m_ui.mModalRuns())
            runs += run.m_templateId == templateId ? 1 : 0;
        return runs;
    }

    // The next cards of the deal: the computer's own, and the lowest legal
    // card for a person.
    void mPlayCards(int cards)
    {
        CTolvane15Doc& doc = mDoc();
        for (int i = 0; i < cards; ++i) {
            if (doc.m_nextVerb == CV_PLAY) {
                doc.m_command.m_card = mLegalCard();
                doc.m_command.m_verb = CV_PLAY;
            } else {
                doc.m_command.m_verb = CV_STEP_FORWARD;
            }
            doc.mRunCommand(false);
            ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
        }
    }

    void mSpecify(TPlayer declarer, TCall contract, int doubling = 0)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_contract = TContract{declarer, contract, doubling};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
    }
    // The rest of the tricks to the partnership, as a claim does.
    void mClaimTheRest(int partnership)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_claimedTricks = 13 - mTable().m_trickNumber;
        doc.m_command.m_partnership = partnership;
        doc.m_command.m_verb = CV_CLAIM;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_phase, END_OF_CARDPLAY);
    }
    // The control's text and the text of its chosen entry.
    static std::string mChosen(const CDialogBase& dialog, int id)
    {
        const int index = dialog.mGetCurSel(id);
        return index < 0 ? std::string() : dialog.mItemText(id, index);
    }
};

} // namespace test
