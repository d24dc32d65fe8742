#pragma once

// One running instance per program and user. The first start holds an
// flock()ed lock file and listens on a Unix-domain socket, both in the
// user's runtime folder ($XDG_RUNTIME_DIR/Kelvary/<program>.lock and .sock;
// a private folder under /tmp when the variable is unset). A later start
// finds the lock taken, sends its arguments over the socket and ends.
//
// A crashed instance blocks nothing: the kernel drops its lock with the
// process, and the next holder of the lock removes the socket it left
// behind before listening. Both descriptors are close-on-exec, so a program
// started by this one never inherits the lock.
//
// Receiving, in the first instance: the instance never calls back on its
// own. The event loop calls mReceivePending, which takes every message that
// has arrived, hands each to the handler on the calling thread and returns
// without blocking. Two ways to hook it into a loop:
//   - watch mDescriptor() for input (wx: wxEventLoopBase::AddSourceForFD
//     with a wxEventLoopSourceHandler whose OnReadWaiting calls
//     mReceivePending), or
//   - call mReceivePending from a timer every few hundred milliseconds.
// The handler then runs on the UI thread like any other command.

#include "platform/FileDescriptor.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CSingleInstance {
public:
    enum TStart {
        kFirst,         // this is the running instance now; messages arrive here
        kAnotherRuns,   // another instance holds the lock: mSendToRunning, then end
        kFailed,        // neither could be decided (mLastError says why)
    };

    // The instance of a program in the user's runtime folder.
    explicit CSingleInstance(std::string_view programName);
    // The same in the given folder (tests).
    CSingleInstance(std::string_view programName, std::filesystem::path folder);
    ~CSingleInstance();

    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // $XDG_RUNTIME_DIR/Kelvary when the variable is set and absolute, else
    // /tmp/kelvary-<uid>.
    static std::filesystem::path mDefaultFolder();

    // Takes the lock and listens, or finds another instance running.
    TStart mStart();

    // A later start: sends the fields (the command line's arguments) to the
    // running instance, trying again while it does not listen yet. True once
    // they are sent: the instance hands them to its handler at its next
    // mReceivePending. False, with the reason in mLastError, when no running
    // instance took the connection within the time-out (it may be starting
    // up or shutting down).
    bool mSendToRunning(const std::vector<std::string>& fields,
                        std::chrono::milliseconds timeOut = std::chrono::milliseconds(3000));

    using THandler = std::function<void(const std::vector<std::string>& fields)>;
    // The running instance: takes every message that has arrived, calls the
    // handler for each in the order they came, returns how many there were.
    // Never blocks for long: a sender that stalls halfway is dropped.
    int mReceivePending(const THandler& handler);

    // The listening socket, for an event loop to watch for input; -1 unless
    // mStart returned kFirst.
    int mDescriptor() const { return m_listen.mGet(); }

    std::string mLastError() const { return m_lastError; }

    const std::filesystem::path& mLockFile() const { return m_lockFile; }
    const std::filesystem::path& mSocketFile() const { return m_socketFile; }

private:
    bool mPrepareFolder();
    void mRelease();

    std::filesystem::path m_folder;
    std::filesystem::path m_lockFile;
    std::filesystem::path m_socketFile;
    CFileDescriptor m_lock;
    CFileDescriptor m_listen;
    std::string m_lastError;
};
