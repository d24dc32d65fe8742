// The board score of a tournament on the desktop back-end, as a player sees
// it after a board:
//
//   wx_tournament_smoke <pictures folder> <program folder>
//
// Board 1 of the demonstration tournament's first session is dealt at the
// table from its deal file and scored (the results are copied beside the
// pictures, so the program folder's saved score stays as it was); "ACBL
// Score" opens in its board view with the guessed contracts asked for, and
// once the guesses are in, a click on a score opens the balloon of the
// contracts that give it (tournament_board_score.png: the main window with
// the dialog and the balloon over it), then its cumulative view
// (tournament_cumulative_dialog.png); then "ACBL Tournament Scores" of the
// demonstration tournament (tournament_scores_dialog.png). Exits with 1
// when a step did not come or a picture was not saved.

#include "analysis/TournamentResults.h"
#include "app/TournamentBoardScoreDlg.h"
#include "app/TournamentsDlg.h"
#include "deals/PPLDeal.h"
#include "tests/wx/DravAtTable.h"

namespace {

constexpr const char* kSmoke = "wx tournament smoke";
constexpr int kSettleMs = 700;

class CTournamentSmoke {
public:
    CTournamentSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : m_app(app), m_backend(backend), m_folder(std::move(folder))
    {
    }

    void mStart()
    {
        CTolvane15Doc& doc = *m_app.mDoc();
        const std::filesystem::path program = doc.m_pGuiSettings->m_programDirectory;
        std::error_code error;
        std::filesystem::copy_file(program / "session1.dat", m_folder / "session1.dat",
                                   std::filesystem::copy_options::overwrite_existing, error);
        std::filesystem::remove(m_folder / "session1.sav", error);
        CPPLDeal board;
        if (board.mReadPPL(program / "session1.ppl", 0) != 0) {
            smoke::Fail(kSmoke, "board 1 of the demonstration session cannot be read");
            mStop();
            return;
        }
        doc.m_pGameSettings->m_mode = 2;
        doc.m_pGameSettings->m_gameKind = CGameSettings::kTournamentGame;
        doc.m_pGameSettings->m_dealSourceType = 0;
        doc.m_pGameSettings->m_dealSource.m_kind = 0;
        doc.m_pGameSettings->m_scoringKind = 4;
        if (!doc.mCreateTableSupervisor()) {
            smoke::Fail(kSmoke, "no table");
            mStop();
            return;
        }
        doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        doc.m_command.m_deal = board.m_Deal;
        doc.m_command.m_seat = board.m_Dealer;
        doc.m_command.m_vulnerableNS = board.m_Vulnerable[NORTH_SOUTH];
        doc.m_command.m_vulnerableEW = board.m_Vulnerable[EAST_WEST];
        doc.mRunCommand(true);
        doc.m_pTournamentResults = std::make_unique<CTournamentResults>(
            (m_folder / "session1.dat").string(), (m_folder / "session1.sav").string(), 0);
        doc.m_pTournamentResults->m_HumanPairName = "Ann";
        // The table's deal passed out: a score of 0 for the user's pair.
        doc.m_pTournamentResults->mScoreNextBoard(0);
        doc.mStore().mWriteInt("TolvaneGuiData", "GuessContract", 1);
        doc.m_headerTexts = {"Kelvary Club Championship", "Monday Evening Pairs", "Player: Ann", "Board 1 of 12"};

        smoke::WhenReady([this] { return smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame()) != nullptr; },
                         [this](bool shown) {
                             if (!shown) {
                                 smoke::Fail(kSmoke, "no board score");
                                 mStop();
                                 return;
                             }
                             mAfterGuesses();
                         });
        {
            CTournamentBoardScoreDlg score(doc, CTournamentBoardScoreDlg::kBoardView, &mFrame());
            score.mDoModal();
        }
        // "Tourn Scores" of the demonstration tournament: the sessions with
        // the boards played under their heads.
        smoke::WhenReady([this] { return smoke::OpenWindow<CTournamentScoresDlg>(mFrame()) != nullptr; },
                         [this](bool shown) {
                             if (!shown) {
                                 smoke::Fail(kSmoke, "no tournament scores");
                                 return;
                             }
                             CWx::mRunLater(kSettleMs, [this] {
                                 CTournamentScoresDlg& scores = *smoke::OpenWindow<CTournamentScoresDlg>(mFrame());
                                 smoke::Shoot(kSmoke, scores, m_folder, "tournament_scores_dialog.png");
                                 scores.mUserClick(IDCANCEL);
                             });
                         });
        CTournamentScoresDlg scores(doc, "Kelvary Club Championship", program / "kelvary.trn", &mFrame());
        scores.mDoModal();
        mStop();
    }

private:
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    void mStop() { smoke::StopOnceUnwound(m_backend); }

    // The guesses in, a click on the score of the first row another table
    // played: the balloon, and the picture.
    void mAfterGuesses()
    {
        smoke::WhenReady([this] { return !m_app.mView()->mIsBusy(); }, [this](bool done) {
            if (!done)
                smoke::Fail(kSmoke, "the guesses did not end");
            CWx::mRunLater(kSettleMs, [this] {
                CTournamentBoardScoreDlg& score = *smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
                const CTournamentResults& results = *m_app.mDoc()->m_pTournamentResults;
                int row = 0;
                while (row < static_cast<int>(results.m_BoardResults.size()) &&
                       results.m_BoardResults[row].m_Pair == results.m_HumanPair)
                    ++row;
                if (score.mRowTexts(row)[2].empty())
                    smoke::Fail(kSmoke, "no guessed contract in row " + std::to_string(row));
                score.OnLButtonDown(score.mScoreCellPoint(row), 0);
                CWx::mRunLater(4 * kSettleMs, [this] {
                    smoke::Shoot(kSmoke, mFrame(), m_folder, "tournament_board_score.png");
                    CTournamentBoardScoreDlg& dialog = *smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
                    smoke::Shoot(kSmoke, dialog, m_folder, "tournament_board_score_dialog.png");
                    // The cumulative view: the ranks of the strats under
                    // their heads A, B and C.
                    dialog.mUserClick(CTournamentBoardScoreDlg::IDC_CUMULATIVE);
                    CWx::mRunLater(kSettleMs, [this] {
                        CTournamentBoardScoreDlg& shown = *smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
                        smoke::Shoot(kSmoke, shown, m_folder, "tournament_cumulative_dialog.png");
                        shown.mUserClick(IDCANCEL);
                    });
                });
            });
        });
    }

    CTolvane15App& m_app;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CTournamentSmoke>(argc, argv, "wx_tournament_smoke", kSettleMs);
}
