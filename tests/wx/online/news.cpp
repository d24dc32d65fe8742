// News at an online table giving way to what comes next, on the desktop
// back-end:
//
//   wx_online_news_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "News club" on the left half of
// the screen and sits South; it starts itself again as Eve, who joins from
// the right half and sits North. Nobody calls: the requests are skips asked
// in the auction, and the two DRAVs tell each other how far they are in
// files of the pictures folder (a question holds the chat).
//
// Eve asks to skip the deal and Hal answers No: "Eve's request ... has been
// denied ..." opens at Eve, who leaves it up. Hal asks to skip: at Eve the
// denial gives way by itself and Hal's question shows (online_news_asked.png,
// the screen). Eve leaves the question up and Hal withdraws his request
// (Cancel in his waiting window): the question closes at Eve by itself and
// she is told "The request was canceled, play will continue as before.",
// which she leaves up. Hal asks to skip again: the canceled box gives way
// and his question shows; Eve answers Yes, the next deal comes, and Eve
// quits by File > Exit, Yes; Hal's test ends with hers. Exits with 1 when a
// step did not come, a box stayed or the guest failed.

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/WaitingForPlayersDlg.h"
#include "deals/OnlineSession.h"
#include "tests/wx/online/OnlineSmoke.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr int kReadMs = 400;
// What each DRAV tells the other, as files of the pictures folder.
constexpr const char* kDeniedUpFile = "news_denied_up.txt";
constexpr const char* kQuestionUpFile = "news_question_up.txt";
constexpr const char* kCanceledUpFile = "news_canceled_up.txt";
constexpr const char* kFiles[] = {kDeniedUpFile, kQuestionUpFile, kCanceledUpFile};

constexpr const char* kSkipQuestion = "Are you sure you want to skip to the next deal?";
constexpr const char* kEveAsks = "Eve has requested to skip the current deal.";
constexpr const char* kHalAsks = "Hal has requested to skip the current deal.";
constexpr const char* kEveDenied = "Eve's request to skip to the next deal has been denied";
constexpr const char* kCanceled = "The request was canceled, play will continue as before.";

using smoke::BoxSaying;
using smoke::OpenWindow;
using smoke::PressBoxButton;
using smoke::WhenReady;

class CNewsSide : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

protected:
    // The box has been up long enough to be read.
    bool mRead(const void* box)
    {
        if (box != m_reading) {
            m_reading = box;
            m_readFor = 0;
        }
        m_readFor += smoke::kPollMs;
        return m_readFor >= kReadMs;
    }
    bool mToldByOther(const char* file) { return std::filesystem::exists(m_folder / file); }
    void mTellOther(const char* file) { std::ofstream(m_folder / file) << "up\n"; }
    // A box saying the words is up and shows on the screen.
    static bool mShown(const char* words)
    {
        wxGenericMessageDialog* box = BoxSaying(words);
        return box != nullptr && smoke::OnScreen(box).has_value();
    }
    // The boxes up, for a step that gave up waiting.
    static std::string mBoxesUp()
    {
        std::string up;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* box = dynamic_cast<wxGenericMessageDialog*>(window); box != nullptr && box->IsModal())
                up += " \"" + box->GetMessage().ToStdString() + "\"";
        return up.empty() ? "no box up" : "boxes up:" + up;
    }
    // The auction waits for a human and the computer thinks of nothing: the
    // deal is under way at this table.
    bool mDealUnderWay()
    {
        return mSession() != nullptr && mSession()->m_connected && mSession()->m_phase == ONLINE_PLAYING &&
               mHumanToCall();
    }
    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", m_smoke, name);
        if (!smoke::SaveScreenImage(m_folder / name))
            smoke::Fail(m_smoke, std::string("no picture ") + name);
    }

    const void* m_reading = nullptr;
    int m_readFor = 0;
};

class CHost : public CNewsSide {
public:
    using CNewsSide::CNewsSide;

    void mStart()
    {
        for (const char* file : kFiles)
            std::filesystem::remove(m_folder / file);
        mTakeHalf(false, [this] { mHostTable("Hal", "News club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        if (!mSpawnGuest("wx_online_news_smoke")) {
            mGiveUp("the guest did not start");
            return;
        }
        mWhenGuestNorthReady([this] { mStartAtDeal(0, [this] { mServe(); }); });
    }

    // Hal answers Eve's request No, asks his own when Eve's box is up,
    // withdraws it when his question is up at Eve, asks again when she has
    // been told; he reads what he is told and takes the next deal's number;
    // until Eve's DRAV has ended.
    void mServe()
    {
        WhenReady([this] { return mReapGuests(false) || (mStep(), false); },
                  [this](bool ended) {
                      if (!ended)
                          smoke::Fail(m_smoke, "the guest did not end (Hal at stage " + std::to_string(m_stage) +
                                                   ", " + mBoxesUp() + ")");
                      if (m_stage != kDone)
                          smoke::Fail(m_smoke, "Hal's steps did not all come: stage " + std::to_string(m_stage));
                      mEndGameAndStop();
                  },
                  -6 * smoke::kPatienceMs);
    }

    enum EStage { kDeny, kAskFirst, kWithdraw, kAskAgain, kDone };

    void mStep()
    {
        // What is told or asked is read in the window the user can answer:
        // one that opens over another is answered first.
        auto* box = dynamic_cast<wxGenericMessageDialog*>(smoke::InnermostModal());
        if (box != nullptr && box->GetMessage().ToStdString().find(kEveAsks) != std::string::npos) {
            if (!mRead(box))
                return;
            if (m_stage != kDeny) {
                mGiveUp("Eve asked again: " + box->GetMessage().ToStdString());
                return;
            }
            m_stage = kAskFirst;
            PressBoxButton(*box, wxID_NO);
            return;
        }
        // Hal's own question before his request is answered where he asks.
        if (box != nullptr && box->GetMessage().ToStdString().find(kSkipQuestion) != std::string::npos)
            return;
        if (box != nullptr) {
            if (mRead(box))
                PressBoxButton(*box, wxID_OK);
            return;
        }
        if (CDealNumberDlg* number = OpenWindow<CDealNumberDlg>(mFrame())) {
            if (mRead(number))
                number->mUserClick(IDOK);
            return;
        }
        m_reading = nullptr;
        if (m_stage == kAskFirst && mToldByOther(kDeniedUpFile) && mDealUnderWay()) {
            m_stage = kWithdraw;
            mAskToSkip();
        } else if (m_stage == kWithdraw && mToldByOther(kQuestionUpFile)) {
            CWaitingForPlayersDlg* waiting = mFrame().m_pWaitingDlg.get();
            if (waiting == nullptr || !waiting->mIsVisible() || !waiting->mIsCancelRole() ||
                !smoke::IsMapped(NWx::NativeOf(waiting)))
                return;
            m_stage = kAskAgain;
            std::fprintf(stderr, "%s: Hal withdraws his request\n", m_smoke);
            waiting->mUserClick(IDCANCEL);
        } else if (m_stage == kAskAgain && mToldByOther(kCanceledUpFile) && mDealUnderWay()) {
            m_stage = kDone;
            mAskToSkip();
        }
    }

    // Go to Next Deal, and Yes to its question: the request waits for Eve.
    // The command runs from the event loop, as the menu runs it: Hal's steps
    // go on under his question (a message can come over it).
    void mAskToSkip()
    {
        std::fprintf(stderr, "%s: Hal asks to skip the deal\n", m_smoke);
        CWx::mRunLater(0, [this] {
            mPressWhenShown(kSkipQuestion, wxID_YES, "Go to Next Deal's question did not show at Hal", [] {});
            if (!mFrame().mUserCommand(NCmd::NextDeal)) {
                mGiveUp("Go to Next Deal is not enabled at Hal's table");
                return;
            }
            if (mSession() == nullptr || !mSession()->mOwnRequestOpen())
                mGiveUp("Hal's request does not wait for Eve");
        });
    }

    int m_stage = kDeny;
};

class CGuest : public CNewsSide {
public:
    using CNewsSide::CNewsSide;

    void mStart()
    {
        mTakeHalf(true, [this] {
            mJoinTable("Eve", [this] {
                mSitNorthReady([this] {
                    WhenReady([this] { return mDealUnderWay(); },
                              [this](bool underWay) {
                                  if (!underWay) {
                                      mGiveUp("the deal did not get under way at Eve's table");
                                      return;
                                  }
                                  m_deal = mSession()->mDealSerial();
                                  mAskToSkip();
                              },
                              -2 * smoke::kPatienceMs);
                });
            });
        });
    }

private:
    // Go to Next Deal, Yes: Hal denies it, and Eve leaves the denial up.
    void mAskToSkip()
    {
        mPressWhenShown(kSkipQuestion, wxID_YES, "Go to Next Deal's question did not show at Eve", [] {});
        if (!mFrame().mUserCommand(NCmd::NextDeal)) {
            mGiveUp("Go to Next Deal is not enabled at Eve's table");
            return;
        }
        WhenReady([] { return mShown(kEveDenied); },
                  [this](bool told) {
                      if (!told) {
                          mGiveUp("Eve was not told Hal denied her request (" + mBoxesUp() + ")");
                          return;
                      }
                      mTellOther(kDeniedUpFile);
                      mAwaitQuestion(kEveDenied, "denied", [this] { mAwaitWithdrawal(); });
                  },
                  -smoke::kPatienceMs);
    }

    // Hal's question shows, and the plain message up before it (which Eve
    // does not touch) has given way; then the next step.
    void mAwaitQuestion(const char* news, const std::string& newsName, std::function<void()> then)
    {
        WhenReady([news] { return mShown(kHalAsks) && BoxSaying(news) == nullptr; },
                  [this, news, newsName, then](bool asked) {
                      if (!asked) {
                          mGiveUp(std::string(BoxSaying(kHalAsks) == nullptr
                                                  ? "Hal's request was not asked at Eve's table"
                                                  : "the " + newsName + " box did not give way to Hal's question") +
                                  " (" + mBoxesUp() + ")");
                          return;
                      }
                      std::fprintf(stderr, "%s: Hal's question has taken the place of the %s box\n", m_smoke,
                                   newsName.c_str());
                      then();
                  },
                  -smoke::kPatienceMs);
    }

    // Eve leaves Hal's question up; he withdraws his request: the question
    // closes by itself and Eve is told.
    void mAwaitWithdrawal()
    {
        mShootScreen("online_news_asked.png");
        mTellOther(kQuestionUpFile);
        WhenReady([] { return BoxSaying(kHalAsks) == nullptr && mShown(kCanceled); },
                  [this](bool told) {
                      if (!told) {
                          mGiveUp(std::string(BoxSaying(kHalAsks) != nullptr
                                                  ? "the question of a request withdrawn stayed up"
                                                  : "Eve was not told the request was withdrawn") +
                                  " (" + mBoxesUp() + ")");
                          return;
                      }
                      mTellOther(kCanceledUpFile);
                      mAwaitQuestion(kCanceled, "canceled", [this] { mApprove(); });
                  },
                  -smoke::kPatienceMs);
    }

    // Yes to Hal's request: the next deal comes to Eve's table.
    void mApprove()
    {
        mPressWhenShown(kHalAsks, wxID_YES, "Hal's question went before Eve's Yes", [this] {
            WhenReady(
                [this] {
                    if (wxGenericMessageDialog* box = smoke::OpenMessageBox()) {
                        if (mRead(box))
                            PressBoxButton(*box, wxID_OK);
                        return false;
                    }
                    return mSession() != nullptr && mSession()->mDealSerial() > m_deal && mDealUnderWay();
                },
                [this](bool next) {
                    if (!next) {
                        mGiveUp("the next deal did not come to Eve's table (" + mBoxesUp() + ")");
                        return;
                    }
                    mQuit();
                },
                -2 * smoke::kPatienceMs);
        });
    }

    std::uint64_t m_deal = 0;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online news");
}
