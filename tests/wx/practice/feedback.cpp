// The feedback window at the end of practice deals, under a window manager
// (openbox), with the card pictures of the program folder:
//
//   wx_practice_feedback_smoke <pictures folder> <program folder>
//
// A practice set of three deals whose feedback window opened over East's
// hand (680, 11188 and 13398): on each, South's call is the engine's and
// its answer is read; the feedback window then shows the four hands under
// it and must stand clear of all four, and of the bidding box
// (practice_feedback_<deal>.png, the whole screen). Next Deal goes on; the
// end of the set says so. Exits with 1 when a step did not come or the
// window stood over a hand or the box.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/PracticeFeedbackDlg.h"
#include "display/DisplayUt.h"
#include "practice/PracticeStringFile.h"
#include "tests/wx/DravAtTable.h"

#include <wx/msgdlg.h>

#include <string>
#include <vector>

#include "tests/wx/WaitFor.h"

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"

namespace {

constexpr const char* kSmoke = "wx practice feedback smoke";
// The last is dealt first.
const std::vector<int> kDeals{13398, 11188, 680};
constexpr int kStaymanResponse = 89;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

void SaveScreen(const std::filesystem::path& file)
{
    if (!smoke::SaveScreenImage(file))
        Fail("no picture " + file.string());
}

// The message box up, answered with OK; true when there was one.
bool AnswerMessage()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(window); message != nullptr && message->IsModal()) {
            std::fprintf(stderr, "%s: answered \"%s\"\n", kSmoke, message->GetMessage().utf8_str().data());
            message->EndModal(wxID_OK);
            return true;
        }
    return false;
}

std::string Text(const TRect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", "
         + std::to_string(r.bottom) + ")";
}

class CFeedbackSmoke : public smoke::CDravSteps {
public:
    CFeedbackSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        smoke::WhenOnScreen(kSmoke, [this] { return &mFrame(); }, "DRAV's window", [this](bool shown) {
            if (!shown) {
                Fail("DRAV's window never showed");
                return mStop();
            }
            mPractice();
        });
    }

private:
    // The practice set as the practice dialog leaves it.
    void mPractice()
    {
        CTolvane15Doc& doc = *m_app.mDoc();
        CGameSettings& game = *doc.m_pGameSettings;
        CGuiSettings& gui = *doc.m_pGuiSettings;
        game.m_profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
        game.m_mode = 2;
        game.m_gameKind = CGameSettings::kConventionPractice;
        game.m_dealSourceType = 5;
        game.m_dealSource.m_kind = 1;
        game.m_newStyleDealNumbers = false;
        game.m_scoringKind = 4;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            game.m_PlayerType[seat] = seat == SOUTH;
        gui.m_bidAsSequences = false;
        gui.m_bidToCompletion = false;
        if (!doc.mCreateTableSupervisor()) {
            Fail("no table for the practice");
            return mStop();
        }
        doc.m_practiceDeals.clear();
        for (int number : kDeals) {
            CPracticeDeal deal;
            deal.m_dealNumber = number;
            deal.m_dealType = kStaymanResponse;
            deal.m_keyCallNumber = 1;
            deal.m_expectedCalls = {PASS};
            doc.m_practiceDeals.push_back(deal);
        }
        try {
            doc.m_pPracticeStrings = std::make_unique<CPracticeStringFile>(
                (gui.m_programDirectory / "CPractice" / "StringNewDBEng.in").string());
        } catch (const std::exception& failure) {
            Fail(failure.what());
            return mStop();
        }
        mFrame().m_newSetPending = true;
        mFrame().mPostCommand(NCmd::AdvanceToNextDeal);
        mBidSouth();
    }

    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CPracticeFeedbackDlg* mFeedback()
    {
        if (!mFrame().m_pAuctionDlg)
            return nullptr;
        for (CWindowBase* child : mFrame().m_pAuctionDlg->mChildren())
            if (auto* window = dynamic_cast<CPracticeFeedbackDlg*>(child); window != nullptr && window->mHasWindow())
                return window;
        return nullptr;
    }

    // South's turn: the engine's call.
    void mBidSouth()
    {
        smoke::WhenReady(
            [this] {
                return smoke::IsOnScreen(mFrame().m_pAuctionDlg.get()) && smoke::SouthToCall(m_app)
                       && mDoc().m_pGuiSettings->m_autoCallsLeft == 0 && mFeedback() == nullptr
                       && mFrame().m_pAuctionDlg->m_heldCall == NO_CALL
                       && mFrame().m_pAuctionDlg->mIsControlEnabled(CAuctionDlg::kPassId) && smoke::OpenMessageBox() == nullptr;
            },
            [this](bool ready) {
                if (!ready) {
                    Fail("South's turn did not come in deal " + std::to_string(mDealNumber()) + " (the bidding box: " +
                         smoke::ScreenText(mFrame().m_pAuctionDlg.get()) + ")");
                    return mStop();
                }
                m_dealt = mDealNumber();
                mDoc().m_command.m_verb = CV_HINT_CALL;
                mDoc().mRunCommand(false);
                mFrame().m_pAuctionDlg->mEnterCall(mDoc().m_pTableSupervisor->m_engineCall);
                mAwaitFeedback();
            });
    }
    int mDealNumber() { return mDoc().m_pTableSupervisor ? mDoc().m_pTableSupervisor->m_oldDealNumber : 0; }

    // The answer to the call is read; the feedback window comes and the
    // four hands show under it.
    void mAwaitFeedback()
    {
        smoke::WhenReady(
            [this] {
                AnswerMessage();
                const CGuiSettings& gui = *mDoc().m_pGuiSettings;
                bool all = true;
                for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                    all = all && gui.m_handShown[seat];
                return smoke::IsPlaced(mFeedback()) && smoke::IsOnScreen(mFrame().m_pAuctionDlg.get()) && all &&
                       !m_app.mView()->mIsBusy();
            },
            [this](bool shown) {
                if (!shown) {
                    const CGuiSettings& gui = *mDoc().m_pGuiSettings;
                    std::string hands;
                    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                        hands += gui.m_handShown[seat] ? "NESW"[seat] : '-';
                    Fail("the feedback window and the four hands did not show in deal " + std::to_string(m_dealt) +
                         " (the feedback window: " + smoke::ScreenText(mFeedback()) + "; hands shown " + hands +
                         "; calls " + std::to_string(mDoc().m_pTableSupervisor ? mDoc().m_pTableSupervisor->m_callCount : -1) +
                         (m_app.mView()->mIsBusy() ? "; the program busy" : "") + ")");
                    return mStop();
                }
                mCheckPlace();
            });
    }

    void mCheckPlace()
    {
        CPracticeFeedbackDlg* feedback = mFeedback();
        if (feedback == nullptr) {
            Fail("the feedback window went by itself");
            return mStop();
        }
        const TRect placed = feedback->mWindowRect();
        std::fprintf(stderr, "%s: deal %d, the feedback window at %s\n", kSmoke, m_dealt, Text(placed).c_str());
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            const std::optional<TRect> hand = mDoc().mHandRect(seat);
            if (!hand)
                continue;
            const TRect onScreen = m_app.mView()->mClientToScreen(*hand);
            if (!placed.mIntersect(onScreen).mIsEmpty())
                Fail("in deal " + std::to_string(m_dealt) + " the feedback window covers " + CUt::mSeatName(seat)
                     + "'s hand at " + Text(onScreen));
        }
        if (!placed.mIntersect(mFrame().m_pAuctionDlg->mWindowRect()).mIsEmpty())
            Fail("in deal " + std::to_string(m_dealt) + " the feedback window covers the bidding box");
        // What is still to paint, painted before the screen is read.
        for (CWindowBase* window : {static_cast<CWindowBase*>(&mFrame()), static_cast<CWindowBase*>(m_app.mView()),
                                    static_cast<CWindowBase*>(mFrame().m_pAuctionDlg.get()),
                                    static_cast<CWindowBase*>(feedback)})
            if (wxWindow* native = NWx::NativeOf(window))
                native->Update();
        SaveScreen(m_folder / ("practice_feedback_" + std::to_string(m_dealt) + ".png"));
        feedback->mUserClick(IDOK);
        if (++m_deals < static_cast<int>(kDeals.size()))
            return mBidSouth();
        // "No more practice deals!", then the opening screen.
        smoke::WhenReady([this] { return m_told || (m_told = AnswerMessage()); }, [this](bool told) {
            if (!told)
                Fail("the end of the set was not told");
            // The opening screen: the practice over, its box gone.
            smoke::WhenReady([this] { return mDoc().m_pGameSettings->m_mode == 0 && !mFrame().m_pAuctionDlg; },
                             [this](bool ended) {
                                 if (!ended)
                                     Fail("waited for the opening screen after the set, saw mode " +
                                          std::to_string(mDoc().m_pGameSettings->m_mode) +
                                          (mFrame().m_pAuctionDlg ? " with the bidding box" : ""));
                                 mStop();
                             });
        });
    }

    int m_dealt = 0;
    int m_deals = 0;
    bool m_told = false;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CFeedbackSmoke>(argc, argv, kSmoke);
}
