#pragma once

// The fixture of DRAV's shell tests: a headless back-end, a temporary
// configuration and runtime folder, a settings store there, and a program
// folder holding the default pair profile; starting the program, setting up
// a deal at its table, and driving its event loop with the engine's worker
// threads.

#include "app/ConventionsPracticeDlg.h"
#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "practice/HuffmanEncoder.h"
#include "tests/support/Notation.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// The time of the headless event loop, which its timers run on.
class CLoopClock final : public CClock {
public:
    explicit CLoopClock(const CHeadlessEventLoop& loop) : m_loop(loop) {}
    std::int64_t mNowMs() const override { return m_loop.mNowMs(); }

private:
    const CHeadlessEventLoop& m_loop;
};

class CDravTest : public CUiTest {
protected:
    CDravTest()
        : m_config("XDG_CONFIG_HOME", (m_dir / "config").c_str()),
          m_runtime("XDG_RUNTIME_DIR", (m_dir / "runtime").c_str()),
          m_store(m_dir / "DRAV.ini"),
          m_instance(CTolvane15App::kProgramName, m_dir / "instances"),
          m_clock(m_ui.mLoop())
    {
        std::filesystem::create_directories(mProgramDirectory() / "PairProfiles");
        std::filesystem::copy(std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "PairProfiles",
                              mProgramDirectory() / "PairProfiles",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        m_ui.mSetScreenSize({1280, 1024});
    }

    std::filesystem::path mProgramDirectory() const { return m_dir / "dist"; }
    std::filesystem::path mProfileFile(const std::string& name) const
    {
        return mProgramDirectory() / "PairProfiles" / (name + ".tqp");
    }
    void mNotFirstRun() { m_store.mWriteInt("Settings", "IsInitialRun", 0); }
    // The practice database and messages of data/practice, encoded into the
    // program folder's CPractice as the build delivers them.
    void mInstallPracticeFiles()
    {
        const std::filesystem::path folder = mProgramDirectory() / "CPractice";
        std::filesystem::create_directories(folder);
        for (const std::string name : {"ConvPracticeNewDBDemo.in", "StringNewDBEng.in"}) {
            std::ifstream in(std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "practice" / (name + ".txt"),
                             std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::ofstream(folder / name, std::ios::binary) << CHuffmanEncoder::mEncode(text);
        }
    }

    // Starts DRAV with the arguments; the application, or null when the start
    // ended the program.
    CTolvane15App& mStart(const std::vector<std::string>& arguments = {})
    {
        m_app = std::make_unique<CTolvane15App>(m_store, m_instance, mProgramDirectory());
        m_started = m_app->InitInstance(arguments);
        if (m_app->mView() != nullptr)
            m_app->mView()->mSetClock(m_clock);
        return *m_app;
    }
    CTolvane15Doc& mDoc() { return *m_app->mDoc(); }
    CMainFrame& mFrame() { return *m_app->mFrame(); }
    CTolvaneView& mView() { return *m_app->mView(); }
    CTableSupervisor& mTable() { return *mDoc().m_pTableSupervisor; }
    // The table waits for South's call and no engine work runs: the
    // bidding box takes the user's call now.
    bool mSouthToCall()
    {
        return !mView().mIsBusy() && mDoc().m_pTableSupervisor && mTable().m_seatToAct == SOUTH &&
               mDoc().m_nextVerb == CV_CALL;
    }

    // Where the table stands, for a step that gives up: the calls made, the
    // phase, whether engine work runs, the last message shown, the verb the
    // table waits for and the seat to act; "no table" once the game has
    // ended.
    std::string mTableState()
    {
        std::ostringstream state;
        if (!mDoc().m_pTableSupervisor)
            state << "no table";
        else
            state << mTable().m_callCount << " calls, seat " << mTable().m_seatToAct;
        const std::vector<std::string> messages = mMessages();
        state << ", phase " << mDoc().m_phase << ", busy " << mView().mIsBusy() << ", next verb "
              << mDoc().m_nextVerb << ", messages " << messages.size() << ": "
              << (messages.empty() ? "" : messages.back());
        return state.str();
    }

    // A deal at the table, dealer North unless another is given, in the
    // game mode and kind given.
    void mDealAtTable(std::string_view deal, int mode, int gameKind, TPlayer dealer = NORTH)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_pGameSettings->m_mode = mode;
        doc.m_pGameSettings->m_gameKind = gameKind;
        ASSERT_TRUE(doc.mCreateTableSupervisor());
        doc.m_command.m_deal = DealFromPbn(deal);
        doc.m_command.m_seat = dealer;
        doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
    }

    // A game at the table: the deal (dealer North) with the contract made
    // without an auction, South human, the view's game timers running.
    void mDealWithContract(std::string_view deal, TPlayer declarer, std::string_view contract)
    {
        mDealAtTable(deal, 3, CGameSettings::kNormalGame);
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_contract = TContract{declarer, CallFromText(contract), 0};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
        mView().mStartGameTimers();
    }

    // The deal's auction left unfinished (the bidding box closed), the
    // contract declared by the seat and every trick claimed for its side:
    // the deal is complete.
    void mDeclareAndTakeEveryTrick(TPlayer declarer, std::string_view contract)
    {
        CTolvane15Doc& doc = mDoc();
        mFrame().mDestroyBiddingBox();
        doc.m_command.m_contract = TContract{declarer, CallFromText(contract), 0};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
        doc.m_command.m_claimedTricks = 13;
        doc.m_command.m_partnership = declarer == NORTH || declarer == SOUTH ? NORTH_SOUTH : EAST_WEST;
        doc.m_command.m_verb = CV_CLAIM;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_phase, END_OF_CARDPLAY);
    }

    // The same with North-South playing a 15-17 notrump with Jacoby
    // transfers.
    void mDealWithTransfers(std::string_view deal, int mode, int gameKind, TPlayer dealer = NORTH)
    {
        CConventionSettings& system = mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions;
        system.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
        system.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
        mDealAtTable(deal, mode, gameKind, dealer);
    }

    // Moves the event loop's clock on in steps of 10 ms; whenever the view
    // has engine work running, it waits for the worker thread and lets its
    // result in. A worker that ended sooner, in real time, has its result
    // let in within the step, at the next timer: a state the program leaves
    // by itself on a timer (the end of the auction, whose window comes at
    // the auction timer's next tick) is waited for by what follows it, the
    // window, not by itself.
    void mAdvance(int milliseconds)
    {
        for (int done = 0; done < milliseconds; done += 10) {
            m_ui.mLoop().mAdvance(10);
            mLetWorkerFinish();
        }
    }
    void mLetWorkerFinish()
    {
        if (m_app && m_app->mView() != nullptr && mView().mIsBusy()) {
            mView().mJoinWorker();
            m_ui.mLoop().mPump();
        }
    }
    // Advances until the condition holds (at most the given time).
    template <class TCondition>
    bool mAdvanceUntil(TCondition condition, int maxMilliseconds = 20000)
    {
        for (int done = 0; done < maxMilliseconds && !condition(); done += 10)
            mAdvance(10);
        return condition();
    }

    // "&Generate" pressed in the conventions practice dialog, and the
    // generation's slices run until it has ended ("&Practice" is then
    // available).
    void mGenerateAll(CDialogBase& practice)
    {
        practice.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        EXPECT_TRUE(mAdvanceUntil([&] { return practice.mIsControlEnabled(CConventionsPracticeDlg::IDC_PRACTICE); }))
            << "the generation did not end";
    }

    // How many message boxes showed the text.
    int mMessageCount(const std::string& text) const
    {
        int count = 0;
        for (const std::string& shown : mMessages())
            count += shown == text ? 1 : 0;
        return count;
    }

    CTempDir m_dir;
    CScopedEnv m_config;
    CScopedEnv m_runtime;
    CSettingsStore m_store;
    CSingleInstance m_instance;
    CLoopClock m_clock;
    std::unique_ptr<CTolvane15App> m_app;
    bool m_started = false;
};

} // namespace test
