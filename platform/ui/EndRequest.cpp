/*
 * Turns a termination signal into an ordinary call on the interface thread. The signal handler
 * only writes a byte to a pipe; the back-end's event loop sees the pipe readable, empties it and
 * calls mRequest, which cancels the open modal windows and then runs the installed handler. Modal
 * scopes register themselves in a shared list, and work held back for them is posted when that
 * list empties. The lists have no lock, so they belong to one thread.
 */
#include "platform/ui/EndRequest.h"

#include "platform/ui/Backend.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe the signal handler writes a byte to; the event loop reads it.
int g_pipe[2] = {-1, -1};
std::function<void()> g_onRequest;
bool g_ending = false;
// The modal windows open now, outermost first.
std::vector<const std::function<void()>*> g_modal;
// What waits for the last modal window to close.
std::vector<std::function<void()>> g_afterModal;

void PostAfterModal()
{
    // Swapped out first: work added to g_afterModal during the loop lands in a fresh list, not in
    // the vector being walked.
    std::vector<std::function<void()>> waiting;
    waiting.swap(g_afterModal);
    for (auto& work : waiting)
        CUi::mBackend().mPost(std::move(work));
}

extern "C" void NoteEndRequest(int)
{
    // A signal can land between a failed call and the reading of its errno, which write may
    // overwrite.
    const int saved = errno;
    const char byte = 1;
    if (g_pipe[1] >= 0)
        [[maybe_unused]] auto ignored = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void Drain()
{
    // Ends only because the pipe is non-blocking: once it is empty, read fails instead of waiting.
    // Several signals noted before this runs become one request.
    char buffer[64];
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
}

} // namespace

bool CEndRequest::mInstall(std::function<void()> onRequest)
{
    g_onRequest = std::move(onRequest);
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    CUi::mBackend().mWatchInput(g_pipe[0], [] {
        Drain();
        CEndRequest::mRequest();
    });
    struct sigaction action{};
    action.sa_handler = NoteEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    return true;
}

void CEndRequest::mRemove()
{
    if (g_pipe[0] < 0)
        return;
    // The default actions come back before the pipe closes, so no later signal writes to a closed
    // descriptor.
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    if (CUi::mHasBackend())
        CUi::mBackend().mUnwatchInput(g_pipe[0]);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
    g_onRequest = nullptr;
}

int CEndRequest::mDescriptor()
{
    return g_pipe[0];
}

void CEndRequest::mRequest()
{
    if (g_ending)
        return;
    // Set before any cancel runs, so a request made from inside one returns at once.
    g_ending = true;
    // Innermost first. A window only ends here: its run returns when the
    // interface thread unwinds to it, so every window stays in the list.
    for (auto open = g_modal.rbegin(); open != g_modal.rend(); ++open)
        if (**open)
            (**open)();
    if (CUi::mHasBackend())
        CUi::mBackend().mCancelNativeDialogs();
    if (g_onRequest) {
        const std::function<void()> handler = g_onRequest; // it may remove the watch
        handler();
    }
}

bool CEndRequest::mIsEnding()
{
    return g_ending;
}

void CEndRequest::mForget()
{
    g_ending = false;
}

int CEndRequest::mOpenModalWindows()
{
    return static_cast<int>(g_modal.size());
}

CEndRequest::CModalScope::CModalScope(std::function<void()> cancel) : m_cancel(std::move(cancel))
{
    g_modal.push_back(&m_cancel);
}

void CEndRequest::mWhenNoModalWindow(std::function<void()> work)
{
    g_afterModal.push_back(std::move(work));
    if (g_modal.empty() && CUi::mHasBackend())
        PostAfterModal();
}

CEndRequest::CModalScope::~CModalScope()
{
    // Removed by address, so scopes need not end in reverse order.
    std::erase(g_modal, &m_cancel);
    if (g_modal.empty() && !g_afterModal.empty() && CUi::mHasBackend())
        PostAfterModal();
}
