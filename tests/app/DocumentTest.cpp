// The document: the command entry with its refusals, the count of commands
// at the end of a deal, the last card played, and the pair profiles read
// when it is built.

#include "platform/StringTable.h"
#include "settings/PairProfileFiles.h"
#include "tests/app/DravFixture.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace test {
namespace {

// Each test prepares the settings store and profile files, builds a document, then drives it as
// the program does: fill m_command, run a verb, and read back m_lastStatus, the phase and the
// messages shown. Profiles are read while the document is built, so store entries and files must
// be in place before mMakeDoc, unless the test calls mRestoreSettings afterwards.
class DocumentTest : public CDravTest {
protected:
    DocumentTest() { mNotFirstRun(); }

    std::unique_ptr<CTolvane15Doc> mMakeDoc()
    {
        return std::make_unique<CTolvane15Doc>(m_store, TScreenMetrics{1280, 1024, 1280, 1000}, mProgramDirectory());
    }

    // A table with the deal dealt by the dealer, South human.
    static void mDeal(CTolvane15Doc& doc, TPlayer dealer)
    {
        // The table supervisor has to exist before the first command runs. The ASSERT macros need
        // a function returning void, so these helpers report through m_lastStatus and return
        // nothing.
        ASSERT_TRUE(doc.mCreateTableSupervisor());
        doc.m_command.m_deal = DealFromPbn("N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986");
        doc.m_command.m_seat = dealer;
        doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
    }
    // Only the verb is set here. The other fields of m_command keep what the caller, or an earlier
    // command, left in them, so fill them in first.
    static void mRun(CTolvane15Doc& doc, int verb)
    {
        doc.m_command.m_verb = verb;
        doc.mRunCommand(true);
    }
    // Each card by the verb the seat to act takes.
    static void mPlay(CTolvane15Doc& doc, const std::string& cards)
    {
        std::istringstream in(cards);
        std::string card;
        while (in >> card) {
            // The seat to act moves on with each card, so the verb is chosen anew every time
            // round. The cards must be listed in playing order.
            const CTableSupervisor& table = *doc.m_pTableSupervisor;
            doc.m_command.m_card = CardFromText(card);
            mRun(doc, table.m_humanNow[table.m_seatToAct] ? CV_PLAY : CV_FORCE_PLAY);
            ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR) << card;
        }
    }
};

TEST_F(DocumentTest, ARefusedCommandKeepsItsVerbAndSaysWhyInWords)
{
    auto doc = mMakeDoc();
    mDeal(*doc, SOUTH);
    // -1 marks the next verb and the phase, so the values checked below can only have been written
    // by the refused command. The modified flag is cleared for the same reason, since dealing may
    // have set it.
    doc->m_nextVerb = -1;
    doc->m_phase = -1;
    doc->SetModifiedFlag(false);
    doc->m_command.m_call = 1; // a double with nothing to double
    mRun(*doc, CV_CALL);
    EXPECT_EQ(doc->m_lastStatus, INVALID_HUMAN_CALL);
    EXPECT_EQ(doc->m_command.m_verb, CV_CALL);
    EXPECT_EQ(doc->m_nextVerb, CV_CALL);
    EXPECT_EQ(doc->m_phase, START_OF_AUCTION);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(mMessages(), std::vector<std::string>{"That call is not legal at this point of the auction."});

    // Run on a worker thread, the refusal shows on the interface thread.
    m_ui.mClearMessageBoxes();
    // m_command still holds the illegal double, so running it again is refused again. Joining
    // before the check makes sure the command has finished: the message is then waiting for the
    // event loop, and the pump shows it.
    std::thread worker([&] { doc->mRunCommand(false); });
    worker.join();
    EXPECT_TRUE(mMessages().empty());
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMessages(), std::vector<std::string>{"That call is not legal at this point of the auction."});
}

TEST_F(DocumentTest, EveryCommandAtTheEndOfADealCountsEvenARefusedOne)
{
    auto doc = mMakeDoc();
    mDeal(*doc, NORTH);
    doc->m_command.m_contract = TContract{EAST, CallFromText("3NT"), 0};
    mRun(*doc, CV_SPECIFY_CONTRACT);
    doc->m_command.m_partnership = EAST_WEST;
    doc->m_command.m_claimedTricks = 13;
    mRun(*doc, CV_CLAIM);
    mRun(*doc, CV_SCORE_THIS_DEAL);
    ASSERT_EQ(doc->m_phase, END_OF_DEAL);
    EXPECT_EQ(doc->m_endedDeals, 0);
    // The deal has ended, so a call is refused, yet m_endedDeals goes from 0 to 1. Reaching
    // END_OF_DEAL by scoring did not count by itself.
    mRun(*doc, CV_CALL);
    EXPECT_NE(doc->m_lastStatus, TS_NO_ERROR);
    EXPECT_EQ(doc->m_endedDeals, 1);
}

TEST_F(DocumentTest, TheLastCardPlayedIsNoneBeforeThePlayAndTheFourthCardOfACompletedTrick)
{
    auto doc = mMakeDoc();
    // Suit 5 stands for "no card", and it is the answer even before mDeal has set up a table.
    EXPECT_EQ(doc->mLastPlayedCard().suit, 5);
    mDeal(*doc, NORTH);
    doc->m_command.m_contract = TContract{EAST, CallFromText("3NT"), 0};
    mRun(*doc, CV_SPECIFY_CONTRACT);
    EXPECT_EQ(doc->mLastPlayedCard().suit, 5);
    // East declares, so South leads; West, North and East follow with the 5, 9 and ace of
    // diamonds.
    mPlay(*doc, "QD");
    EXPECT_EQ(doc->mLastPlayedCard(), CardFromText("QD"));
    EXPECT_EQ(doc->mCardLedToTrick(), CardFromText("QD"));
    mPlay(*doc, "5D 9D AD");
    // The count in the trick is back at 0 after the fourth card, so the ace cannot be found from
    // that count alone.
    ASSERT_EQ(doc->m_pTableSupervisor->m_cardsInTrick, 0);
    EXPECT_EQ(doc->mLastPlayedCard(), CardFromText("AD"));
    // South was dealt T76.A.QJ8743.AQ7. Without the queen of diamonds 12 cards remain, at
    // positions 0 to 11 with spades first.
    EXPECT_EQ(doc->mCardAtPosition(SOUTH, 0), CardFromText("TS"));
    EXPECT_EQ(doc->mCardAtPosition(SOUTH, 12).suit, 5); // one card gone
}

TEST_F(DocumentTest, AMissingNorthSouthProfileBringsTheDefaultSettingsFirst)
{
    m_store.mWriteString("TolvaneGameData", "NS Pair Profile Name", "Missing");
    // A stored dealer of 2 is the witness: it reads 0 below only because the default settings
    // replaced the stored ones.
    m_store.mWriteInt("TolvaneGameData", "m_PreferredDealer", 2);
    auto doc = mMakeDoc();
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Error reading Missing profile!\n" +
                                                    mProfileFile("Missing").string() + ": there is no such file."});
    const CGameSettings& game = *doc->m_pGameSettings;
    EXPECT_EQ(game.m_nsProfileName, "DRAV_Profile");
    EXPECT_EQ(game.m_PreferredDealer, 0);
    // Both profiles are the default one, read from its file.
    EXPECT_EQ(game.m_profiles[NORTH_SOUTH].m_leadsVsSuit[2], 3);
    EXPECT_EQ(game.m_profiles[EAST_WEST].m_leadsVsSuit[2], 3);
}

TEST_F(DocumentTest, AProfileTheBiddingSettingsRefuseIsReportedAndThePartnershipKeepsItsProfile)
{
    std::ifstream in(mProfileFile("DRAV_Profile"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string slot = "JACOBY_TRANSFERS";
    // Only the first occurrence is replaced. If the delivered profile ever lost this slot name,
    // find would give npos and replace would throw.
    text.replace(text.find(slot), slot.size(), "NO_SUCH_CONVENTION");
    std::ofstream(mProfileFile("Odd"), std::ios::binary) << text;

    auto doc = mMakeDoc();
    CGameSettings& game = *doc->m_pGameSettings;
    // The odd file is a copy of the delivered profile, whose riskiness is 0. A 1 that survives
    // mRestoreSettings shows that nothing of the refused file was taken over.
    game.m_profiles[NORTH_SOUTH].m_openingRiskiness = 1;
    m_store.mWriteString("TolvaneGameData", "NS Pair Profile Name", "Odd");
    doc->mRestoreSettings();
    ASSERT_EQ(mMessages().size(), 1u);
    // rfind from position 0 tests for a prefix, so the reason given after the file name is left
    // open.
    EXPECT_EQ(mMessages()[0].rfind(CUt::mFormatText(CUt::mLoadString(2543), {"Odd"}) + "\n" +
                                   mProfileFile("Odd").string() + ": ",
                               0),
              0u)
        << mMessages()[0];
    EXPECT_EQ(game.m_profiles[NORTH_SOUTH].m_openingRiskiness, 1);
}

TEST_F(DocumentTest, AnInvalidDefaultProfileIsToldOnceAndTheDefaultProfileIsPlayedUntilSet1NTRangeWritesIt)
{
    // The delivered profile with a riskiness of 999: it parses, but is no
    // profile a table can play with.
    const std::filesystem::path file = mProfileFile("DRAV_Profile");
    std::string text;
    {
        // The inner block closes the file before it is opened again for writing under the same
        // name.
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    text.replace(text.find("0\t; opening Riskiness"), 1, "999");
    std::ofstream(file, std::ios::binary) << text;

    auto doc = mMakeDoc();
    // One box: the file, what is wrong with it, and what happens now.
    EXPECT_EQ(mMessages(),
              std::vector<std::string>{CUt::mFormatText(CUt::mLoadString(2543), {"DRAV_Profile"}) + "\n" +
                                       file.string() + ": the opening riskiness is 999, not -2 to 2.\n\n" +
                                       "Until the file is repaired, the default profile is played. Options > Set "
                                       "1NT Range writes the file again."});
    EXPECT_TRUE(doc->m_profileFileRefused);
    for (TPartnership side : {NORTH_SOUTH, EAST_WEST})
        EXPECT_TRUE(doc->m_pGameSettings->m_profiles[side].mIsValid()) << side;
    EXPECT_TRUE(doc->m_workingProfile.mIsValid());
    EXPECT_TRUE(doc->mCreateTableSupervisor());
}

TEST_F(DocumentTest, ALevelFileWithALevelTheEditorsDoNotOfferIsRefusedAndTheDefaultsArePlayed)
{
    // The bidding level (line 13) beyond any int.
    const std::filesystem::path file = mProfileFile("DRAV_Profile").parent_path() / "DRAV_Profile-ns.tql";
    std::string levels = CPairProfileFiles::mLevelText(CPairProfile());
    std::size_t at = 0;
    for (int line = 1; line < 13; ++line)
        at = levels.find('\n', at) + 1;
    levels.replace(at, 1, "99999999999999999999");
    std::ofstream(file, std::ios::binary) << levels;

    auto doc = mMakeDoc();
    EXPECT_EQ(mMessages(), std::vector<std::string>{CUt::mLoadString(7809) + "\n" + file.string() +
                                                    ": line 13 holds 99999999999999999999, which is too large.\n\n"
                                                    "Until the file is repaired, the default profile is played. "
                                                    "Options > Set 1NT Range writes the file again."});
    // The level equals that of a freshly built profile, so the oversized number was neither cut
    // down nor kept.
    EXPECT_EQ(doc->m_pGameSettings->m_profiles[NORTH_SOUTH].m_levels.m_biddingLevel,
              CPairProfile().m_levels.m_biddingLevel);
    EXPECT_TRUE(doc->mCreateTableSupervisor());
}

} // namespace
} // namespace test
