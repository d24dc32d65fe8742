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
#include "tests/wx/WaitFor.h"

#include <wx/popupwin.h>

namespace {

constexpr const char* kSmoke = "wx tournament smoke";

// The balloon shown over the window, on the screen, if any.
wxPopupTransientWindow* ShownBalloon(CWindowBase& owner)
{
    wxWindow* native = NWx::NativeOf(&owner);
    if (native == nullptr)
        return nullptr;
    for (wxWindow* child : native->GetChildren())
        if (auto* balloon = dynamic_cast<wxPopupTransientWindow*>(child);
            balloon != nullptr && balloon->IsShown() && smoke::OnScreen(balloon).has_value())
            return balloon;
    return nullptr;
}

class CTournamentSmoke {
public:
    CTournamentSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : m_app(app), m_backend(backend), m_folder(std::move(folder))
    {
    }

    void mStart()
    {
        smoke::WhenOnScreen(kSmoke, [this] { return &mFrame(); }, "DRAV's window", [this](bool shown) {
            if (!shown) {
                smoke::Fail(kSmoke, "DRAV's window never showed");
                mStop();
                return;
            }
            mScoreBoard();
        });
    }

private:
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    void mStop() { smoke::StopOnceUnwound(m_backend); }

    void mScoreBoard()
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
        smoke::WhenOnScreen(kSmoke, [this] { return smoke::OpenWindow<CTournamentScoresDlg>(mFrame()); },
                            "the tournament scores", [this](bool shown) {
                                CTournamentScoresDlg* scores = smoke::OpenWindow<CTournamentScoresDlg>(mFrame());
                                if (!shown) {
                                    smoke::Fail(kSmoke, "no tournament scores on the screen");
                                    if (scores != nullptr)
                                        scores->mUserClick(IDCANCEL);
                                    return;
                                }
                                smoke::Shoot(kSmoke, *scores, m_folder, "tournament_scores_dialog.png");
                                scores->mUserClick(IDCANCEL);
                            });
        CTournamentScoresDlg scores(doc, "Kelvary Club Championship", program / "kelvary.trn", &mFrame());
        scores.mDoModal();
        mStop();
    }

    // The guesses in, a click on the score of the first row another table
    // played: the balloon, and the picture.
    void mAfterGuesses()
    {
        // The guesses are in once the program is idle and the row shows its
        // guessed contract, the dialog on the screen.
        smoke::WhenReadyLater([this] { return !m_app.mView()->mIsBusy() && mGuessedRow() >= 0; }, [this](bool done) {
            CTournamentBoardScoreDlg* score = smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
            if (!done) {
                smoke::Fail(kSmoke, "waited for the guessed contracts in the board score, saw " +
                                        std::string(m_app.mView()->mIsBusy() ? "the program busy, " : "") +
                                        (score == nullptr ? "no board score"
                                                          : "row " + std::to_string(mOtherRow()) + " without one, " +
                                                                smoke::ScreenText(score)));
                if (score != nullptr)
                    score->mUserClick(IDCANCEL);
                return;
            }
            const int row = mGuessedRow();
            score->OnLButtonDown(score->mScoreCellPoint(row), 0);
            smoke::WhenReadyLater([this] { return mBalloon() != nullptr; }, [this](bool shown) {
                CTournamentBoardScoreDlg& dialog = *smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
                if (!shown)
                    smoke::Fail(kSmoke, "waited for the balloon of the score's contracts on the screen, saw none");
                else
                    mBalloon()->Update();
                smoke::Shoot(kSmoke, mFrame(), m_folder, "tournament_board_score.png");
                smoke::Shoot(kSmoke, dialog, m_folder, "tournament_board_score_dialog.png");
                // The cumulative view: the ranks of the strats under
                // their heads A, B and C.
                dialog.mUserClick(CTournamentBoardScoreDlg::IDC_CUMULATIVE);
                smoke::WhenReadyLater(
                    [this] {
                        CTournamentBoardScoreDlg* open = smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
                        return open != nullptr && open->mView() == CTournamentBoardScoreDlg::kCumulativeView &&
                               smoke::IsOnScreen(open);
                    },
                    [this](bool cumulative) {
                        CTournamentBoardScoreDlg& shown = *smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
                        if (!cumulative)
                            smoke::Fail(kSmoke, "waited for the cumulative view on the screen, saw view " +
                                                    std::to_string(shown.mView()) + ", " + smoke::ScreenText(&shown));
                        smoke::Shoot(kSmoke, shown, m_folder, "tournament_cumulative_dialog.png");
                        shown.mUserClick(IDCANCEL);
                    });
            });
        });
    }

    // The first row another table played.
    int mOtherRow()
    {
        const CTournamentResults& results = *m_app.mDoc()->m_pTournamentResults;
        int row = 0;
        while (row < static_cast<int>(results.m_BoardResults.size()) &&
               results.m_BoardResults[row].m_Pair == results.m_HumanPair)
            ++row;
        return row;
    }
    // That row once the board score on the screen shows its guessed
    // contract; -1 before.
    int mGuessedRow()
    {
        CTournamentBoardScoreDlg* score = smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
        const int row = mOtherRow();
        return score != nullptr && smoke::IsOnScreen(score) && !score->mRowTexts(row)[2].empty() ? row : -1;
    }
    wxPopupTransientWindow* mBalloon()
    {
        CTournamentBoardScoreDlg* score = smoke::OpenWindow<CTournamentBoardScoreDlg>(mFrame());
        return score != nullptr ? ShownBalloon(*score) : nullptr;
    }

    CTolvane15App& m_app;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CTournamentSmoke>(argc, argv, "wx_tournament_smoke");
}
