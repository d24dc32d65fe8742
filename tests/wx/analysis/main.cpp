// The analysis commands of DRAV on the desktop back-end, as a player uses
// them:
//
//   wx_analysis_smoke <pictures folder> <program folder>
//
// A deal at the table with a person at every seat. In its auction,
// Evaluation > Par Contract asks first (answered Yes), works with its
// waiting window up and then shows the par with its trick table (par.png).
// With four hearts by East, before the opening lead, Evaluation > Double
// Dummy Search answers its three buttons in turn for South's lead, every
// one of South's thirteen cards with its tricks (search.png). The first
// trick is played, South winning it, and Evaluation > Last Trick shows it
// (lasttrick.png); File > Copy New Deal Number puts the deal's number on
// the desktop's clipboard, where it is read back. Exits with 1 when a step
// did not come or a picture was not saved.

#include "app/CommandIds.h"
#include "display/DoubleDummySearchDlg.h"
#include "display/LastTrickDlg.h"
#include "display/ParContractDlg.h"
#include "model/DealNumber.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Ids.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include <vector>

namespace {

constexpr const char* kSmoke = "wx analysis smoke";
constexpr const char* kDeal = "N:AQJ9.A82.7.KJ653 T876.JT5.KQ95.A9 K52.KQ3.AJT2.Q74 43.9764.8643.T82";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

using smoke::OpenMessageBox;
using smoke::OpenWindow;


class CAnalysis {
public:
    CAnalysis(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : m_app(app), m_backend(backend), m_folder(std::move(folder))
    {
    }

    // The deal in its auction, every seat played by the person.
    bool mSetUp()
    {
        CTolvane15Doc& doc = mDoc();
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            doc.m_pGameSettings->m_PlayerType[seat] = true;
        return smoke::DealAtNewTable(doc, kDeal);
    }

    void mStart()
    {
        // The question is answered Yes once it shows on the screen.
        smoke::WhenReadyLater(
            [] {
                wxGenericMessageDialog* box = OpenMessageBox();
                return box != nullptr && smoke::OnScreen(box).has_value();
            },
            [this](bool shown) {
                wxGenericMessageDialog* box = OpenMessageBox();
                if (!shown || box == nullptr) {
                    Fail(std::string("waited for Par Contract's question on the screen, saw ") +
                         (box != nullptr ? "it shown by the toolkit alone" : "no box up"));
                    return;
                }
                m_asked = true;
                box->EndModal(wxID_YES);
            });
        mCommand(NCmd::ParContract, "Evaluation > Par Contract");
        smoke::WhenReadyLater([this] { return smoke::IsOnScreen(OpenWindow<CParContractDlg>(mFrame())); },
                         [this](bool shown) {
                             CParContractDlg* par = OpenWindow<CParContractDlg>(mFrame());
                             if (!shown || !m_asked) {
                                 Fail(!m_asked ? "Par Contract did not ask first"
                                               : "waited for the Par Contract dialog on the screen, saw " +
                                                     smoke::ScreenText(par));
                                 mStop();
                                 return;
                             }
                             mShoot(*par, "par.png");
                             par->mEndDialog(IDOK);
                             mPlay();
                         });
    }

private:
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CTolvaneView& mView() { return *m_app.mView(); }

    void mStop() { smoke::StopOnceUnwound(m_backend); }
    void mShoot(CWindowBase& window, const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", kSmoke, name);
        if (!CWx::mSaveWindowImage(window, (m_folder / name).string()))
            Fail(std::string("no picture ") + name);
    }
    void mCommand(int id, const char* menu)
    {
        if (!mFrame().mUserCommand(id))
            Fail(std::string(menu) + " is not enabled");
    }

    // Four hearts by East: South is on lead.
    void mPlay()
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_contract = TContract{EAST, test::CallFromText("4H"), 0};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
        if (doc.m_lastStatus != TS_NO_ERROR || doc.m_pTableSupervisor->m_seatToAct != SOUTH) {
            Fail("the contract was not set up");
            mStop();
            return;
        }
        mView().mStartGameTimers();
        // The table waits for South's opening lead.
        smoke::WhenReadyLater(
            [this] {
                return !mView().mIsBusy() && mDoc().m_nextVerb == CV_PLAY &&
                       mDoc().m_pTableSupervisor->m_seatToAct == SOUTH;
            },
            [this](bool ready) {
                if (!ready) {
                    Fail("waited for the table to wait for South's lead, saw it " +
                         std::string(mView().mIsBusy() ? "busy" : "not busy") + " with seat " +
                         std::to_string(mDoc().m_pTableSupervisor->m_seatToAct) + " to act");
                    mStop();
                    return;
                }
                mSearchDialog();
            });
    }

    // Before the opening lead: the dialog runs modally, its buttons are
    // pressed from the event loop it runs, and the first trick follows
    // once it is closed.
    void mSearchDialog()
    {
        smoke::WhenReady([this] { return OpenWindow<CDoubleDummySearchDlg>(mFrame()) != nullptr; },
                         [this](bool shown) {
                             if (!shown) {
                                 Fail("no Double Dummy Search dialog");
                                 return;
                             }
                             mSearch(0);
                         });
        mCommand(NCmd::DoubleDummySearch, "Evaluation > Double Dummy Search");
        if (mDoc().m_pTableSupervisor->m_trickNumber != 0 || mDoc().m_pTableSupervisor->m_cardsInTrick != 0)
            Fail("a card was played by the search");
        mFirstTrick();
    }

    // South leads the heart king and wins the trick.
    void mFirstTrick()
    {
        for (const char* card : {"KH", "4H", "2H", "5H"})
            mView().mPlayCard(test::CardFromText(card));
        smoke::WhenReadyLater(
            [this] { return mDoc().m_pTableSupervisor->m_trickNumber == 1 && !mView().mIsBusy(); },
            [this](bool played) {
                if (!played) {
                    Fail("the first trick was not completed");
                    mStop();
                    return;
                }
                mView().mEndTrickPause();
                if (mDoc().m_pTableSupervisor->m_seatToAct != SOUTH)
                    Fail("South did not win the first trick");
                mCommand(NCmd::LastTrick, "Evaluation > Last Trick");
                CLastTrickDlg* window = mFrame().m_pLastTrickDlg.get();
                if (window == nullptr || window->m_texts[0].empty())
                    Fail("the last trick was not shown");
                smoke::WhenOnScreen(kSmoke, [this] { return mFrame().m_pLastTrickDlg.get(); }, "the last trick",
                                    [this](bool shown) {
                                        if (!shown)
                                            Fail("no picture lasttrick.png: the last trick never showed");
                                        else
                                            mShoot(*mFrame().m_pLastTrickDlg, "lasttrick.png");
                                        mCopyDealNumber();
                                    });
            });
    }

    void mSearch(int button)
    {
        static constexpr int kButtons[] = {CDoubleDummySearchDlg::IDC_QUICK, CDoubleDummySearchDlg::IDC_ELABORATE,
                                           CDoubleDummySearchDlg::IDC_FULL};
        CDoubleDummySearchDlg* dialog = OpenWindow<CDoubleDummySearchDlg>(mFrame());
        if (dialog == nullptr)
            return;
        if (button == 3) {
            if (dialog->mIsControlEnabled(kButtons[0]) || dialog->mIsControlEnabled(kButtons[2]))
                Fail("a search button is still enabled after Full Search");
            // The best card, the cards as good, and one line for each of
            // South's thirteen cards.
            const std::string result = dialog->mGetDlgItemText(CDoubleDummySearchDlg::IDC_RESULT);
            int lines = 0;
            // " more trick" and " more tricks" alike.
            for (std::size_t at = result.find(" more trick"); at != std::string::npos;
                 at = result.find(" more trick", at + 1))
                ++lines;
            if (result.find("None") != std::string::npos || result.find(" 0 more tricks with") != std::string::npos
                || lines != 15)
                Fail("the searches at the opening lead found " + std::to_string(lines) + " lines:\n" + result);
            mShoot(*dialog, "search.png");
            dialog->mUserEscape();
            return;
        }
        if (!dialog->mUserClick(kButtons[button]))
            Fail("search button " + std::to_string(button) + " is not enabled");
        // The search has ended once the dialog shows its result in place of
        // the text it shows while it searches, and the next button is
        // enabled.
        const std::string searching = dialog->mGetDlgItemText(CDoubleDummySearchDlg::IDC_RESULT);
        const auto ended = [this, button, searching] {
            CDoubleDummySearchDlg* open = OpenWindow<CDoubleDummySearchDlg>(mFrame());
            return open != nullptr && !mView().mIsBusy() &&
                   open->mGetDlgItemText(CDoubleDummySearchDlg::IDC_RESULT) != searching &&
                   (button + 1 == 3 || open->mIsControlEnabled(kButtons[button + 1]));
        };
        smoke::WhenReadyLater(ended, [this, button, searching](bool done) {
            if (!done) {
                CDoubleDummySearchDlg* open = OpenWindow<CDoubleDummySearchDlg>(mFrame());
                Fail("waited for search " + std::to_string(button) + " to show its result, saw " +
                     (open == nullptr ? std::string("no dialog")
                                      : "\"" + open->mGetDlgItemText(CDoubleDummySearchDlg::IDC_RESULT) + "\"" +
                                            (mView().mIsBusy() ? ", the program busy" : "")));
            }
            mSearch(button + 1);
        });
    }

    void mCopyDealNumber()
    {
        mCommand(NCmd::CopyNewDealNumber, "File > Copy New Deal Number");
        const std::string expected = mDealNumberDisplayText(mDoc().m_pTableSupervisor->mGetNewDealNumber());
        const std::optional<std::string> copied = CUi::mBackend().mClipboardText();
        if (!copied || *copied != expected)
            Fail("the clipboard holds \"" + copied.value_or("(nothing)") + "\", not " + expected);
        else
            std::fprintf(stderr, "%s: copied %s\n", kSmoke, copied->c_str());
        mStop();
    }

    CTolvane15App& m_app;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
    bool m_asked = false;
};

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<CAnalysis> analysis;
    return smoke::RunDravSmoke(
        argc, argv, "wx_analysis_smoke",
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            analysis = std::make_unique<CAnalysis>(app, backend, folder);
            if (!analysis->mSetUp()) {
                Fail("the deal was not set up");
                return false;
            }
            analysis->mStart();
            return true;
        },
        [&] { analysis.reset(); });
}
