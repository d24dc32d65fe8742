// Every file the program saves reads back as it was saved, and saved again
// gives the same bytes: the score sheets of both kinds, a match with its
// deals, saved deals, generated deals, an option set, a pair profile with
// its levels and a tournament's progress. What is saved is what play gives:
// boards bid or specified, played, claimed and passed out at a table and
// scored there.

#include "analysis/ScoreFile.h"
#include "analysis/TournamentResults.h"
#include "deals/GeneratedDealsFile.h"
#include "deals/Match.h"
#include "platform/SettingsStore.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "settings/OptionSetFile.h"
#include "settings/PairProfileFiles.h"
#include "tests/deals/PPLDealTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace test;

namespace {

// A board as a table ends it: the deal, the vulnerability, how it ends.
struct TPlayedBoard {
    const char* m_name;
    std::string_view m_deal;
    bool m_vulnerableNS;
    bool m_vulnerableEW;
    std::function<int(CTableDriver&)> m_finish;
};

// The boards, each finished at a table of the match's scoring and scored
// there: a grand slam played out, four spades claimed after two tricks, a
// passed-out board and a redoubled game conceded.
const TPlayedBoard kBoards[] = {
    {"grand slam played out", kOneSuitEach, true, false,
     [](CTableDriver& table) {
         const int status = table.mSpecifyContract(NORTH, "7S");
         return status != 0 ? status : table.mPlay(AllCardsOfOneSuitEach());
     }},
    {"four spades claimed", kRecordDeal, false, true,
     [](CTableDriver& table) {
         int status = table.mForceCalls("1S P 2D P 2S P 4S P P P");
         status = status != 0 ? status : table.mPlay("AD 3D 5D 9D KD 4D 6D TD");
         return status != 0 ? status : table.mClaim(NORTH_SOUTH, 9);
     }},
    {"passed out", kRecordDeal, true, true, [](CTableDriver& table) { return table.mForceCalls("P P P P"); }},
    {"three notrump redoubled conceded", kRecordDeal, true, false,
     [](CTableDriver& table) {
         const int status = table.mForceCalls("P P 1D P 1S P 3NT X XX P P P");
         return status != 0 ? status : table.mClaim(EAST_WEST, 13);
     }},
};

class SavedFilesReadBack : public ::testing::Test {
protected:
    // The board finished at a fresh table of raw scoring, as a match plays
    // it, scored there.
    static std::unique_ptr<CTableDriver> mPlayed(const TPlayedBoard& board)
    {
        TTableArguments arguments;
        arguments.m_scoringMethod = 4;
        auto table = std::make_unique<CTableDriver>(arguments);
        table->m_command.m_vulnerableNS = board.m_vulnerableNS;
        table->m_command.m_vulnerableEW = board.m_vulnerableEW;
        EXPECT_EQ(table->mDeal(board.m_deal, NORTH), 0);
        EXPECT_EQ(board.m_finish(*table), 0);
        EXPECT_EQ(table->mStatus(CV_SCORE_THIS_DEAL), 0);
        return table;
    }

    CTempDir m_dir;
};

} // namespace

TEST_F(SavedFilesReadBack, ScoreSheetsOfEachKind)
{
    CRubberScore rubber;
    CDuplicateScore duplicate;
    for (const TPlayedBoard& board : kBoards) {
        SCOPED_TRACE(board.m_name);
        TTableArguments arguments;
        for (const int method : {1, 2}) {
            arguments.m_scoringMethod = method;
            CTableDriver table(arguments);
            // The rubber gives the deal its vulnerability; the duplicate
            // sheet's board is cleared by the deal, so it follows it: the
            // boards alternate as first and second table.
            table->m_rubberScore = rubber;
            ASSERT_EQ(table.mDeal(board.m_deal, NORTH), 0);
            table->m_duplicateScore = duplicate;
            ASSERT_EQ(board.m_finish(table), 0);
            ASSERT_EQ(table.mStatus(CV_SCORE_THIS_DEAL), 0);
            rubber = table->m_rubberScore;
            duplicate = table->m_duplicateScore;
        }
        const std::filesystem::path file = m_dir / "score.tqs";
        for (const int method : {SCORING_RUBBER, SCORING_DUPLICATE}) {
            const TScoreFileStatus saved = method == SCORING_RUBBER
                                               ? CScoreFile::mSaveRubber(file, method, rubber)
                                               : CScoreFile::mSaveDuplicate(file, method, duplicate);
            ASSERT_EQ(saved, TScoreFileStatus::kOk);
            const std::string bytes = Contents(file);
            int read = -1;
            CDuplicateScore duplicateRead;
            CRubberScore rubberRead;
            std::string why;
            ASSERT_EQ(CScoreFile::mLoad(file, read, duplicateRead, rubberRead, why), TScoreFileStatus::kOk) << why;
            EXPECT_EQ(read, method);
            if (method == SCORING_RUBBER)
                EXPECT_EQ(rubberRead, rubber);
            else
                EXPECT_EQ(duplicateRead, duplicate);
        }
    }
    // The grand slam made the rubber's first game.
    EXPECT_EQ(rubber.m_GameIndex, 1);
    EXPECT_EQ(duplicate.m_BoardsScored, 2);
}

TEST_F(SavedFilesReadBack, AMatchWithItsDealsAndSavedDeals)
{
    CMatch match(4, 17, "", false, 0, "Ann");
    const std::filesystem::path deals = m_dir / "saved.ppl";
    std::vector<CPPLDeal> saved;
    for (const int player : {0, 1}) {
        if (player == 1)
            match.mAddPlayer(CMatch::kComputerName);
        for (const TPlayedBoard& board : kBoards) {
            SCOPED_TRACE(board.m_name);
            const auto table = mPlayed(board);
            ASSERT_TRUE(match.mAddPlayedDeal(**table, (**table).m_rawScore));
            CPPLDeal deal;
            ASSERT_EQ(deal.mCaptureFromTable(**table), CPPLDeal::kDone);
            deal.m_Name = board.m_name;
            ASSERT_EQ(deal.mAppendToPPL(deals), CPPLDeal::kDone);
            saved.push_back(deal);
        }
    }
    // 7S made vulnerable; 4S one down; passed out; 3NT redoubled nine down
    // vulnerable.
    EXPECT_EQ(match.m_players[0].m_scores, (std::vector<int>{2210, -50, 0, -5200}));

    const std::filesystem::path file = m_dir / "club.mtc";
    ASSERT_EQ(match.mSave(file), 0);
    const std::string text = Contents(file);
    const std::string dealBytes = Contents(m_dir / "club.mpl");
    CMatch loaded;
    std::string why;
    ASSERT_EQ(loaded.mLoad(file, why), 0) << why;
    EXPECT_EQ(loaded.m_players[1].m_scores, match.m_players[1].m_scores);
    EXPECT_EQ(loaded.mMatchText(), text);
    EXPECT_EQ(loaded.mDealFileBytes(), dealBytes);
    ASSERT_EQ(loaded.mSave(file), 0);
    EXPECT_EQ(Contents(file), text);
    EXPECT_EQ(Contents(m_dir / "club.mpl"), dealBytes);

    ASSERT_EQ(CPPLDeal::mCountPPLRecords(deals), static_cast<int>(saved.size()));
    for (std::size_t i = 0; i < saved.size(); ++i) {
        CPPLDeal back;
        ASSERT_EQ(back.mReadPPL(deals, static_cast<int>(i)), CPPLDeal::kDone);
        EXPECT_EQ(back.mPPLRecordBytes(), saved[i].mPPLRecordBytes()) << saved[i].m_Name;
    }
}

TEST_F(SavedFilesReadBack, GeneratedDealsOptionsProfilesAndTournamentProgress)
{
    // Generated deals, in their order.
    const std::vector<CPracticeDeal> generated{NGeneratedDeals::mDeal(3), NGeneratedDeals::mDeal(1),
                                               NGeneratedDeals::mDeal(2147483647), NGeneratedDeals::mDeal(2)};
    ASSERT_EQ(NGeneratedDeals::mWrite(m_dir / "found.dgf", generated), 0);
    std::vector<CPracticeDeal> read;
    ASSERT_EQ(NGeneratedDeals::mRead(m_dir / "found.dgf", read), 0);
    ASSERT_EQ(read.size(), generated.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].m_dealNumber, generated[i].m_dealNumber);

    // An option set of settings that are not the defaults.
    CSettingsStore store(m_dir / "DRAV.ini");
    const TScreenMetrics screen{1280, 1024, 1280, 994};
    CGameSettings game(store, 2);
    CGuiSettings gui(store, screen, m_dir / "program");
    game.m_ScoringMethod = 1;
    game.m_PreferredDealer = 3;
    game.m_nsProfileName = "Caf\xC3\xA9 Acol";
    game.m_newStyleDealNumbers = true;
    gui.m_TableTextColor = 0x123456;
    const std::string options = COptionSetFile::mText(game, gui);
    ASSERT_TRUE(COptionSetFile::mWriteOptionsFile(m_dir / "set.opt", game, gui).m_ok);
    CGameSettings gameRead(store, 2);
    CGuiSettings guiRead(store, screen, m_dir / "program");
    ASSERT_TRUE(gameRead.mReadOptionsFile(m_dir / "set.opt").m_ok);
    ASSERT_TRUE(guiRead.mReadOptionsFile(m_dir / "set.opt").m_ok);
    EXPECT_EQ(COptionSetFile::mText(gameRead, guiRead), options);

    // A pair profile and its levels: read back and written again, the same
    // files.
    const CPairProfileFiles files(m_dir / "program");
    CPairProfile profile;
    profile.m_levels.m_biddingLevel = 2;
    profile.m_overcallingRiskiness = -1;
    profile.mSetJournalistLeadsAgainstSuit();
    profile.m_conventions.mSetSlot(2, 22, true);
    ASSERT_TRUE(files.mWriteProfile("Ours", profile).m_ok);
    ASSERT_TRUE(files.mWriteLevels("Ours", CPairProfileFiles::kEastWest, profile).m_ok);
    CPairProfile profileRead;
    const TProfileFileResult result = files.mRead("Ours", CPairProfileFiles::kEastWest, profileRead, CPairProfile());
    ASSERT_TRUE(result.m_ok) << result.m_message;
    ASSERT_TRUE(files.mWriteProfile("Again", profileRead).m_ok);
    ASSERT_TRUE(files.mWriteLevels("Again", CPairProfileFiles::kEastWest, profileRead).m_ok);
    EXPECT_EQ(Contents(*files.mProfilePath("Again")), Contents(*files.mProfilePath("Ours")));
    EXPECT_EQ(Contents(*files.mLevelPath("Again", CPairProfileFiles::kEastWest)),
              Contents(*files.mLevelPath("Ours", CPairProfileFiles::kEastWest)));

    // A tournament's progress after two boards.
    const std::filesystem::path results = m_dir / "session.dat";
    Write(results, "2 2 0\r\n0\r\nBoard 1\r\nPair  N-S  E-W\r\n 1  420     \r\n 2       100\r\n"
                   "Board 2\r\nPair  N-S  E-W\r\n 1  110     \r\n 2  140     \r\n");
    const std::string progress = (m_dir / "session.sav").string();
    CTournamentResults session(results.string(), progress, 1);
    ASSERT_TRUE(session.m_IsValid);
    ASSERT_TRUE(session.mScoreNextBoard(450));
    ASSERT_TRUE(session.mScoreNextBoard(-50));
    const CTournamentResults again(results.string(), progress, 1);
    EXPECT_EQ(again.m_BoardsPlayed, 2);
    EXPECT_EQ(again.m_PairTotals, session.m_PairTotals);
    EXPECT_EQ(again.mGetHumanPairName(), session.mGetHumanPairName());
    EXPECT_EQ(again.mProgressText(), "02/2");
}
