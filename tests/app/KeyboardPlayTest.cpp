// The card play from the keyboard, and the card-face and colour commands.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "display/CardImages.h"
#include "model/Ut.h"
#include "platform/ui/BitmapFile.h"
#include "platform/ui/Ids.h"
#include "tests/app/PlayCommandsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using test::CardFromText;

constexpr TCard kNone{5, 0};

class KeyboardPlayTest : public test::CPlayCommandsTest {
protected:
    // What the keys pick from nothing picked.
    TCard mPick(const std::vector<int>& keys)
    {
        mFrame().mUserKey(NKey::Escape, 0);
        return mKeys(keys);
    }
    TCard mShownCard() { return mView().m_hintShown != 0 ? mView().m_hintCard : kNone; }
};

bool Same(const TCard& a, const TCard& b)
{
    return a.suit == b.suit && (a.suit == 5 || a.rank == b.rank);
}

TEST_F(KeyboardPlayTest, KeysPickTheCardTheyNameAmongThoseTheSeatMayPlay)
{
    // South on lead: K52 KQ3 AJT2 Q74.
    struct TCase {
        const char* m_contract;
        std::vector<int> m_keys;
        TCard m_picked;
    };
    const TCase cases[] = {
        {"4H", {'Q'}, CardFromText("QH")},                 // the trump queen
        {"3N", {'Q'}, CardFromText("QC")},                 // else the first from clubs up
        {"4H", {'S'}, CardFromText("KS")},                 // a suit: its highest card
        {"4H", {'S', 'H'}, CardFromText("KH")},            // the king picked, in hearts
        {"4H", {'S', 'D'}, CardFromText("KS")},            // no diamond king: nothing changes
        {"4H", {'S', 'K'}, CardFromText("KS")},            // the rank picked already
        {"4H", {'T'}, CardFromText("TD")},                 // a ten wherever held
        {"4H", {'1'}, CardFromText("TD")},
        {"4H", {'C', 'J'}, CardFromText("JD")},            // no club jack: the jack elsewhere
        {"4H", {NKey::Up}, CardFromText("KH")},            // trumps' highest
        {"4H", {NKey::Down}, CardFromText("3H")},
        {"4H", {'C', NKey::Down}, CardFromText("4C")},
        {"4H", {NKey::Left}, CardFromText("3H")},          // nothing picked: the lowest
        {"4H", {'D', NKey::Right}, CardFromText("JD")},    // down the suit
        {"4H", {'D', NKey::Down, NKey::Left}, CardFromText("TD")},
        {"4H", {'X'}, kNone},                              // no key of the play
    };
    std::string contract;
    for (const TCase& c : cases) {
        if (contract != c.m_contract) {
            contract = c.m_contract;
            mAllHuman(test::kKeyboardDeal, EAST, contract == "3N" ? "3NT" : contract.c_str());
            ASSERT_EQ(mTable().m_seatToAct, SOUTH);
        }
        const TCard picked = mPick(c.m_keys);
        EXPECT_TRUE(Same(picked, c.m_picked)) << c.m_contract << " " << c.m_keys.size() << " " << picked.suit << ":"
                                              << picked.rank;
        // The pick blinks as the hint card.
        EXPECT_TRUE(Same(mShownCard(), c.m_picked)) << c.m_contract << " " << c.m_keys.size();
    }

    // Across suits: Left from an ace goes to the lowest card of the suit
    // shown on its left, Right from a deuce to the highest of the suit on
    // its right.
    const int left = mView().m_tableDisplay.mAdjacentSuit(DIAMONDS, SOUTH, NKey::Left);
    const int right = mView().m_tableDisplay.mAdjacentSuit(DIAMONDS, SOUTH, NKey::Right);
    const CHand& south = mTable().m_currentDeal.mHand(SOUTH);
    ASSERT_NE(left, DIAMONDS);
    EXPECT_TRUE(Same(mPick({'D', NKey::Left}), TCard{left, CUt::mLowestCard(south.m_holdings[left])}));
    EXPECT_TRUE(
        Same(mPick({'D', NKey::Down, NKey::Right}), TCard{right, CUt::mHighestCard(south.m_holdings[right])}));

    // Enter plays the pick; Escape drops it, and Enter then plays nothing.
    mPick({'Q'});
    mFrame().mUserKey(NKey::Escape, 0);
    EXPECT_TRUE(Same(mShownCard(), kNone));
    EXPECT_TRUE(mFrame().mUserKey(NKey::Return, 0));
    EXPECT_EQ(mCardsPlayed(), 0);
    mPick({'Q'});
    EXPECT_TRUE(mFrame().mUserKey(NKey::Return, 0));
    EXPECT_EQ(mCardsPlayed(), 1);
    EXPECT_TRUE(Same(mTable().m_play(0, 0), CardFromText("QH")));
}

TEST_F(KeyboardPlayTest, WhileFollowingSuitOnlyCardsOfTheSuitLedArePicked)
{
    struct TCase {
        const char* m_lead;
        const char* m_second;
        std::vector<int> m_keys;
        TCard m_picked;
    };
    // West declares: North leads, East (dummy) follows, South is third.
    const TCase cases[] = {
        {"2H", "5H", {'K'}, CardFromText("KH")}, // holding the spade king too
        {"2H", "5H", {'S'}, kNone},              // another suit: nothing
        {"2H", "5H", {'H'}, CardFromText("KH")},
        {"2H", "5H", {NKey::Down}, CardFromText("3H")},
        {"7D", "5D", {'K'}, kNone},              // no diamond king
        {"7D", "5D", {'2'}, CardFromText("2D")},
    };
    for (const TCase& c : cases) {
        mAllHuman(test::kKeyboardDeal, WEST, "4S");
        mPlay(c.m_lead);
        mPlay(c.m_second);
        ASSERT_EQ(mTable().m_seatToAct, SOUTH);
        EXPECT_TRUE(Same(mPick(c.m_keys), c.m_picked)) << c.m_lead << " " << c.m_keys.size();
    }

    // A pick of another suit is no legal play: Enter plays nothing.
    mFrame().m_selectedSuit = SPADES;
    mFrame().m_selectedRank = 11;
    EXPECT_TRUE(mFrame().mUserKey(NKey::Return, 0));
    EXPECT_EQ(mCardsPlayed(), 2);
    mPick({'A'});
    EXPECT_TRUE(mFrame().mUserKey(NKey::Return, 0));
    EXPECT_EQ(mCardsPlayed(), 3);

    // The trick's last card, then the pause after it: the first key ends
    // it and is handled (South's ace won: South leads; no spade queen,
    // so the first queen from clubs up).
    mPlay("6D");
    ASSERT_EQ(mCardsPlayed(), 4);
    mView().mStartTrickPause();
    ASSERT_TRUE(mView().m_trickPause);
    ASSERT_EQ(mTable().m_seatToAct, SOUTH);
    EXPECT_TRUE(Same(mKeys({'Q'}), CardFromText("QC")));
    EXPECT_FALSE(mView().m_trickPause);
}

TEST_F(KeyboardPlayTest, InAnAuctionTheBoxTakesTheKeysAndWithoutItTheyTakeTheNormalPath)
{
    mOrdinaryTable();
    // No box: the frame's own path (the function keys' accelerators).
    EXPECT_FALSE(mFrame().mUserKey('2', 0));
    mFrame().mShowBiddingBox();
    mUntilSouthCalls();
    EXPECT_TRUE(mFrame().mUserKey('2', 0));
    EXPECT_TRUE(mFrame().mUserKey('H', 0));
    EXPECT_EQ(mFrame().m_pAuctionDlg->m_selectedCall, test::CallFromText("2H"));
    // The function keys stay the frame's accelerators.
    int showAlls = 0;
    mFrame().mOnCommand(NCmd::ShowAll, [&] { ++showAlls; });
    EXPECT_TRUE(mFrame().mUserKey(NKey::F5, 0));
    EXPECT_EQ(showAlls, 1);
}

class ViewCommandsTest : public test::CPlayCommandsTest {
protected:
    // A card back of the size in every size folder of the card set.
    void mCardSet(const char* set, TSize size)
    {
        for (const char* folder : NCardImages::kSizeFolders) {
            const std::filesystem::path dir = mProgramDirectory() / "images" / folder / "cards" / set;
            std::filesystem::create_directories(dir);
            ASSERT_TRUE(CUt::mSaveBitmapFile(dir / NCardImages::kBackFile, CBitmap(size.cx, size.cy, mRGB(1, 2, 3))));
            ASSERT_TRUE(CUt::mSaveBitmapFile(dir / NCardImages::kMaskFile, CBitmap(size.cx, size.cy, mRGB(0, 0, 0))));
        }
    }
    TSize mCardSize()
    {
        m_ui.mPaint(mView());
        return mView().m_tableDisplay.mCardSize();
    }
};

TEST_F(ViewCommandsTest, CardFacesChangeTheSetShownAndTheirChecks)
{
    mCardSet("eng", {70, 95});
    mCardSet("fra", {72, 97});
    mDealWithContract(test::kKeyboardDeal, EAST, "4H");
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::CardFacesRegular));
    EXPECT_EQ(mCardSize(), (TSize{70, 95}));
    // Newspaper: hands as text, nothing read again.
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::CardFacesNewspaper));
    EXPECT_EQ(mGui().m_CardFaces, 0);
    EXPECT_TRUE(mView().m_tableDisplay.mCardsLoaded());
    EXPECT_EQ(mView().m_tableDisplay.mCardSize(), (TSize{70, 95}));
    // French reads its own folder.
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::CardFaces2));
    EXPECT_EQ(mGui().m_CardFaces, 2);
    EXPECT_EQ(mCardSize(), (TSize{72, 97}));
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::CardFacesRegular));
    EXPECT_EQ(mCardSize(), (TSize{70, 95}));

    struct TCase {
        int m_command;
        int m_style;
    };
    const TCase cases[] = {{NCmd::CardFacesNewspaper, 0}, {NCmd::CardFacesRegular, 1}, {NCmd::CardFaces2, 2},
                           {NCmd::CardFaces3, 3},         {NCmd::CardFaces4, 4},       {NCmd::CardFacesSmall, 5},
                           {NCmd::CardFacesEasyToRead, 6}};
    for (const TCase& chosen : cases) {
        ASSERT_TRUE(mFrame().mUserCommand(chosen.m_command));
        EXPECT_EQ(mGui().m_CardFaces, chosen.m_style);
        for (const TCase& other : cases)
            EXPECT_EQ(mFrame().mQueryCommand(other.m_command).m_checked, other.m_style == chosen.m_style)
                << chosen.m_style << " " << other.m_style;
    }
    // Not in an online game.
    mGame().m_gameKind = CGameSettings::kOnlineGame;
    for (const TCase& c : cases)
        EXPECT_FALSE(mEnabled(c.m_command)) << c.m_style;
}

TEST_F(ViewCommandsTest, ColoursAreChosenFromTheCurrentOneAndKeptAfterARestart)
{
    mCardSet("eng", {70, 95});
    mDealWithContract(test::kKeyboardDeal, EAST, "4H");
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::CardFacesRegular));
    mCardSize();
    struct TCase {
        int m_command;
        int CGuiSettings::*m_setting;
    };
    const TCase cases[] = {{NCmd::ColorOfTableTop, &CGuiSettings::m_TableColor},
                           {NCmd::ColorOfTableText, &CGuiSettings::m_TableTextColor},
                           {NCmd::ColorOfHighlights, &CGuiSettings::m_HighlightColor},
                           {NCmd::ColorOfCardBacks, &CGuiSettings::m_CardBackColor}};
    int shade = 10;
    for (const TCase& c : cases) {
        const int before = mGui().*c.m_setting;
        const TColor back = mView().m_tableDisplay.mCardBack().mPixel(30, 50);
        // Cancelled: nothing changes.
        m_ui.mAnswerColourDialog(std::nullopt);
        ASSERT_TRUE(mFrame().mUserCommand(c.m_command));
        EXPECT_EQ(m_ui.mColourDialogs().back(), static_cast<TColor>(before));
        EXPECT_EQ(mGui().*c.m_setting, before);
        EXPECT_EQ(mView().m_tableDisplay.mCardBack().mPixel(30, 50), back);
        // Chosen: kept; the card back is painted in it at once.
        const TColor colour = mRGB(shade, 20, 30);
        shade += 10;
        m_ui.mAnswerColourDialog(colour);
        ASSERT_TRUE(mFrame().mUserCommand(c.m_command));
        EXPECT_EQ(mGui().*c.m_setting, static_cast<int>(colour));
        const bool cardBack = c.m_command == NCmd::ColorOfCardBacks;
        EXPECT_EQ(mView().m_tableDisplay.mCardBack().mPixel(30, 50) == colour, cardBack) << c.m_command;
    }
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::CardFacesEasyToRead));
    ASSERT_TRUE(mGui().m_SaveOptionsOnExit);
    m_app.reset();
    mStart();
    EXPECT_EQ(mGui().m_CardFaces, 6);
    EXPECT_EQ(mGui().m_TableColor, static_cast<int>(mRGB(10, 20, 30)));
    EXPECT_EQ(mGui().m_TableTextColor, static_cast<int>(mRGB(20, 20, 30)));
    EXPECT_EQ(mGui().m_HighlightColor, static_cast<int>(mRGB(30, 20, 30)));
    EXPECT_EQ(mGui().m_CardBackColor, static_cast<int>(mRGB(40, 20, 30)));
}

} // namespace
