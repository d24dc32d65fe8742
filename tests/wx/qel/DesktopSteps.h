#pragma once

// The steps of a desktop smoke test of QEL's main window under a window
// manager: each step acts as the user or the window manager does, past the
// program, once what it needs holds, and its check is asked again until it
// holds or the patience is spent (then it fails with what the check saw).

#include "lessonbook/views/QELMainFrame.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Backend.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxProgram.h"
#include "tests/wx/WhenReady.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace smoke {

struct TQELStep {
    std::string m_name;
    std::function<void()> m_act;
    // Reports what is wrong, or nothing: asked until it reports nothing.
    std::function<std::string()> m_check;
    // What the act needs and does not have yet (the keys in the window,
    // say), or nothing; none for an act that needs nothing.
    std::function<std::string()> m_ready = {};
};

// Runs the steps one after the other: each acts once it is ready, and the
// next follows once its check holds.
class CQELSteps {
public:
    explicit CQELSteps(std::string smoke) : m_smoke(std::move(smoke)) {}

    void mRun(std::vector<TQELStep> steps, std::function<void()> done)
    {
        m_steps = std::move(steps);
        m_done = std::move(done);
        CWx::mRunLater(0, [this] { mNext(); });
    }
    void mFail(const std::string& step, const std::string& what)
    {
        std::fprintf(stderr, "%s: %s: %s\n", m_smoke.c_str(), step.c_str(), what.c_str());
        m_failed = true;
    }
    bool mFailed() const { return m_failed; }

private:
    void mNext()
    {
        if (m_index == m_steps.size()) {
            m_done();
            return;
        }
        const TQELStep& step = m_steps[m_index];
        if (!step.m_ready) {
            mAct();
            return;
        }
        WhenReady([&step] { return step.m_ready().empty(); }, [this, &step](bool ready) {
            if (!ready)
                mFail(step.m_name, "waited for what it needs, saw " + step.m_ready());
            mAct();
        });
    }
    void mAct()
    {
        const TQELStep& step = m_steps[m_index++];
        step.m_act();
        // From the event loop: what the act set going gets its turn.
        CWx::mRunLater(0, [this, &step] {
            WhenReady([&step] { return step.m_check().empty(); }, [this, &step](bool held) {
                if (!held)
                    mFail(step.m_name, step.m_check());
                mNext();
            });
        });
    }

    std::string m_smoke;
    std::vector<TQELStep> m_steps;
    std::size_t m_index = 0;
    std::function<void()> m_done;
    bool m_failed = false;
};

// QEL's main window as the program opens it, the practice program not
// started; none (reported) when it could not be made.
inline std::unique_ptr<CQELMainFrame> OpenQEL(CSettingsStore& store, const std::filesystem::path& program,
                                              const std::string& smoke)
{
    auto frame = std::make_unique<CQELMainFrame>(store, program);
    frame->mSetLauncher([](const std::string&, const std::vector<std::string>&) { return TLaunchResult{true, -1, {}}; });
    if (!frame->mCreate()) {
        std::fprintf(stderr, "%s: the main window could not be created\n", smoke.c_str());
        return nullptr;
    }
    CUi::mSetMainWindow(frame.get());
    frame->mActivate();
    return frame;
}

// QEL's main window opened normally from a settings file of its own in the
// pictures folder; the steps run on it,
// then the frame closes as its close box closes it (and with it the
// program) and atEnd checks what the end stored. Returns the exit code: 1
// when the window could not be made or a step or the end found a fault.
struct TQELRun {
    std::string m_smoke;
    std::function<void(CSettingsStore&)> m_placement;
    std::function<std::vector<TQELStep>(CWxBackend&, CQELMainFrame&)> m_steps;
    std::function<std::string(const CSettingsStore&)> m_atEnd;
};

inline int RunQEL(int argc, char** argv, const std::filesystem::path& folder, const std::filesystem::path& program,
                  const TQELRun& how)
{
    const std::filesystem::path storeFile = folder / (how.m_smoke + ".ini");
    std::filesystem::create_directories(folder);
    std::filesystem::remove(storeFile);
    bool failed = true;
    {
        CSettingsStore store(storeFile);
        store.mWriteInt("Settings", "m_WinStatus", 1);
        if (how.m_placement)
            how.m_placement(store);
        std::unique_ptr<CQELMainFrame> frame;
        CQELSteps steps(how.m_smoke);
        const int code = CWx::mRunProgram(
            argc, argv,
            [&](CWxBackend& backend) {
                frame = OpenQEL(store, program, how.m_smoke);
                if (!frame)
                    return false;
                steps.mRun(how.m_steps(backend, *frame), [&] {
                    frame->mNativeClose();
                    failed = steps.mFailed();
                    if (how.m_atEnd)
                        if (const std::string fault = how.m_atEnd(store); !fault.empty()) {
                            steps.mFail("the end", fault);
                            failed = true;
                        }
                });
                return true;
            },
            [&] { frame.reset(); });
        failed = failed || code != 0;
    }
    std::filesystem::remove(storeFile);
    std::filesystem::remove(storeFile.string() + ".lock");
    return failed ? 1 : 0;
}

} // namespace smoke
