#include "platform/ui/EndRequest.h"

#include "platform/ui/Backend.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe the signal handler writes a byte to; the event loop reads it.
int g_pipe[2] = {-1, -1};
std::function<void()> g_onRequest;

extern "C" void NoteEndRequest(int)
{
    const int saved = errno;
    const char byte = 1;
    if (g_pipe[1] >= 0)
        [[maybe_unused]] auto ignored = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void Drain()
{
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
        if (g_onRequest)
            g_onRequest();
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
