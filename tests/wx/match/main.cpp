// A match of DRAV on the desktop back-end, as a player starts one:
//
//   wx_match_smoke <pictures folder> <program folder>
//
// File > Vizozu Match...: Match Menu (match_menu.png), Start a New Match,
// Match Options (match_options.png), OK: the first board at the table under
// the match's header lines (match_table.png). Then the score sheet of a
// match of two boards that two players have played (match_sheet.png), the
// same with new-style deal numbers (match_sheet_new_style.png), the sheet
// of three players, whose page buttons cover nothing and where Return
// pressed on the keyboard presses OK (match_sheet_three.png), the Vizozu
// Match dialog between the runs, its buttons all as wide
// (match_vizozu.png), and back to the opening screen. Exits with 1 when a
// step did not come, a picture was not saved or a control covers another.

#include "app/CommandIds.h"
#include "app/MatchDlgs.h"
#include "app/MatchScoreDlg.h"
#include "deals/Match.h"
#include "platform/ui/Ids.h"
#include "tests/support/ControlLayout.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include <wx/uiaction.h>

#include <set>

namespace {

constexpr const char* kSmoke = "wx match smoke";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

using smoke::OpenWindow;

// A player's boards: 4S by North, then 3NT by South, with these scores.
CMatchPlayer Player(const std::string& name, int first, int second, int firstTricks)
{
    CMatchPlayer player;
    player.m_name = name;
    player.m_boardsPlayed = 2;
    for (int board = 0; board < 2; ++board) {
        CPPLDeal deal;
        deal.m_Contract = board == 0 ? 16 * 4 + SPADES : 16 * 3 + 4;
        deal.m_Declarer = board == 0 ? NORTH : SOUTH;
        deal.m_TricksWon[NORTH_SOUTH] = board == 0 ? firstTricks : 9;
        deal.m_TricksWon[EAST_WEST] = 13 - deal.m_TricksWon[NORTH_SOUTH];
        deal.m_Trick = 13;
        player.m_deals.push_back(deal);
        player.m_scores.push_back(board == 0 ? first : second);
    }
    return player;
}

class CMatchSmoke : public smoke::CDravSteps {
public:
    CMatchSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        smoke::WhenOnScreen(kSmoke, [this] { return &mFrame(); }, "DRAV's window", [this](bool shown) {
            if (!shown) {
                Fail("DRAV's window never showed");
                mStop();
                return;
            }
            mOpenByCommand(
                NCmd::VizozuMatch, "File > Vizozu Match...",
                [this] { return smoke::IsOnScreen(OpenWindow<CMatchMenuDlg>(mFrame())); },
                "waited for the Match Menu on the screen, saw none", [this] { mNewMatch(); });
        });
    }

private:
    void mGiveUp(const std::string& what)
    {
        Fail(what);
        mEndGameAndStop();
    }

    // Ends the game; once it has ended (no match, no bidding box), the
    // smoke stops.
    void mEndGameAndStop()
    {
        mFrame().mPostCommand(NCmd::EndGame);
        smoke::WhenReadyLater([this] { return !m_app.mDoc()->m_pMatch && !mFrame().m_pAuctionDlg; },
                         [this](bool ended) {
                             if (!ended)
                                 Fail(std::string("waited for the game to end, saw ") +
                                      (m_app.mDoc()->m_pMatch ? "the match still on" : "the bidding box still up"));
                             mStop();
                         });
    }

    void mNewMatch()
    {
        CMatchMenuDlg& menu = *OpenWindow<CMatchMenuDlg>(mFrame());
        mShoot(menu, "match_menu.png");
        smoke::WhenReadyLater([this] { return smoke::IsOnScreen(OpenWindow<CMatchOptionsDlg>(mFrame())); },
                         [this](bool shown) {
                             if (!shown) {
                                 mGiveUp("Start a New Match: waited for Match Options on the screen, saw " +
                                         smoke::ScreenText(OpenWindow<CMatchOptionsDlg>(mFrame())));
                                 return;
                             }
                             mOptions();
                         });
        menu.mUserClick(CMatchMenuDlg::IDC_NEW_MATCH);
    }

    void mOptions()
    {
        CMatchOptionsDlg& options = *OpenWindow<CMatchOptionsDlg>(mFrame());
        mShoot(options, "match_options.png");
        // The board at the table: the match on, the bidding box on the
        // screen beside it and the program idle.
        const auto atTable = [this] {
            return m_app.mDoc()->m_pMatch && smoke::IsOnScreen(mFrame().m_pAuctionDlg.get()) &&
                   !m_app.mView()->mIsBusy();
        };
        smoke::WhenReadyLater(atTable, [this](bool atTable) {
            if (!atTable) {
                mGiveUp(std::string("OK: waited for the board at the table, saw ") +
                        (!m_app.mDoc()->m_pMatch ? "no match" : "the bidding box: " +
                                                                    smoke::ScreenText(mFrame().m_pAuctionDlg.get())) +
                        (m_app.mView()->mIsBusy() ? ", the program busy" : ""));
                return;
            }
            mAtTable();
        });
        options.mUserClick(IDOK);
    }

    void mAtTable()
    {
        const CTolvane15Doc& doc = *m_app.mDoc();
        if (doc.m_headerTexts[0] != "Tolvane Match" || doc.m_headerTexts[2] != "Board 1 of 2")
            Fail("the match's header lines are not set");
        mShoot(mFrame(), "match_table.png");
        // Two players who have played both boards.
        m_match = std::make_unique<CMatch>(2, doc.m_pMatch->m_oldStyleStart, "0", false, 0, "unused");
        m_match->m_players = {Player("Human Player", 620, 400, 10), Player("Vizozu Tolvane", -100, 430, 9)};
        smoke::WhenReadyLater([this] { return smoke::IsOnScreen(OpenWindow<CMatchScoreDlg>(mFrame())); },
                         [this](bool shown) {
                             CMatchScoreDlg* sheet = OpenWindow<CMatchScoreDlg>(mFrame());
                             if (!shown) {
                                 Fail("waited for the score sheet on the screen, saw " + smoke::ScreenText(sheet));
                                 if (sheet != nullptr)
                                     sheet->mEndDialog(IDOK);
                                 return;
                             }
                             mShoot(*sheet, "match_sheet.png");
                             sheet->mEndDialog(IDOK);
                         });
        CWx::mRunLater(0, [this] {
            {
                CMatchScoreDlg sheet(*m_match, 0, false, &mFrame());
                sheet.mDoModal();
            }
            // New-style numbers, as long as they come: the deals played
            // take two lines.
            m_newStyle = true;
            m_match->m_newStyleStart = CVectorOfDigits("84021977153306418890312275461");
            mOnceOpen<CMatchScoreDlg>("no score sheet with new-style numbers", [this](CMatchScoreDlg& sheet) {
                mShoot(sheet, "match_sheet_new_style.png");
                sheet.mEndDialog(IDOK);
            });
            {
                CMatchScoreDlg sheet(*m_match, 0, true, &mFrame());
                sheet.mDoModal();
            }
            mThreePlayers();
        });
    }

    // A third run: the page buttons show, and cover nothing; Return,
    // pressed on the keyboard, goes on with the match.
    void mThreePlayers()
    {
        m_match->m_players.push_back(Player("Third Player", 450, -50, 11));
        mOnceOpen<CMatchScoreDlg>("no score sheet of three players", [this](CMatchScoreDlg& sheet) {
            mShoot(sheet, "match_sheet_three.png");
            mCheckLayout(sheet, "the score sheet of three players");
            // The keys go to the window under the pointer.
            const TRect place = sheet.mWindowRect();
            wxUIActionSimulator keys;
            keys.MouseMove(place.left + place.mWidth() / 2, place.top + 10);
            keys.Char(WXK_RETURN);
            smoke::WhenReadyLater([this] { return OpenWindow<CMatchScoreDlg>(mFrame()) == nullptr; }, [this](bool closed) {
                // Still open: the key did not reach OK, which the sheet's
                // end says.
                if (!closed)
                    if (CMatchScoreDlg* open = OpenWindow<CMatchScoreDlg>(mFrame()))
                        open->mEndDialog(IDCANCEL);
            });
        });
        CWx::mRunLater(0, [this] {
            {
                CMatchScoreDlg sheet(*m_match, 0, false, &mFrame());
                if (sheet.mDoModal() != IDOK)
                    Fail("Return did not press OK on the score sheet of three players");
            }
            mVizozuMatch();
        });
    }

    // Between the runs: the buttons stand one under the other, all as wide.
    void mVizozuMatch()
    {
        mOnceOpen<CVizozuMatchDlg>("no Vizozu Match dialog", [this](CVizozuMatchDlg& dialog) {
            mShoot(dialog, "match_vizozu.png");
            mCheckLayout(dialog, "the Vizozu Match dialog");
            std::set<int> widths;
            for (const CControlState& button : dialog.mControls())
                if (const std::optional<TRect> rect = dialog.mControlRect(button.m_id))
                    widths.insert(rect->mWidth());
            if (widths.size() != 1)
                Fail("the buttons of the Vizozu Match dialog are not all as wide");
            dialog.mEndDialog(IDCANCEL);
        });
        CWx::mRunLater(0, [this] {
            CVizozuMatchDlg(*m_match, &mFrame()).mDoModal();
            mEndGameAndStop();
        });
    }

    // Once the dialog the next step runs modally shows on the screen, the
    // step on it; the smoke fails with the text, and what it saw, when it
    // did not (the dialog is then closed as Cancel).
    template <class TDialog>
    void mOnceOpen(const std::string& missing, std::function<void(TDialog&)> step)
    {
        smoke::WhenReadyLater([this] { return smoke::IsOnScreen(OpenWindow<TDialog>(mFrame())); },
                         [this, missing, step](bool shown) {
                             TDialog* dialog = OpenWindow<TDialog>(mFrame());
                             if (!shown) {
                                 Fail(missing + " on the screen: " + smoke::ScreenText(dialog));
                                 if (dialog != nullptr)
                                     dialog->mEndDialog(IDCANCEL);
                                 return;
                             }
                             step(*dialog);
                         });
    }

    void mCheckLayout(const CDialogBase& dialog, const std::string& what)
    {
        for (const std::string& pair : test::CoveredControls(dialog))
            Fail("on " + what + " the controls " + pair + " cover each other");
    }

    std::unique_ptr<CMatch> m_match;
    bool m_newStyle = false;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CMatchSmoke>(argc, argv, "wx_match_smoke");
}
