/*
 * Lets one instance of a program run per user and carries messages from later starts to it. mStart
 * decides who is first by an flock on the lock file, kept until mRelease; only its holder creates
 * or removes the socket file. A later start encodes its fields in mSendToRunning and closes the
 * connection, which marks the end of the message; mReceivePending reads up to that end, decodes
 * and calls the handler. Sender and decoder share the limits and the layout, so a change to the
 * encoding has to be made on both sides.
 */
#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A message: "KLV1", the number of fields, then each field as its length
// and its bytes; the counts are 32-bit little-endian. The sender closes the
// connection after it, so the receiver reads to the end.
constexpr char kMagic[4] = {'K', 'L', 'V', '1'};
// Counts the whole message, magic and lengths included; the sender checks it before connecting,
// the receiver while reading.
constexpr std::size_t kMaxMessage = 64 * 1024;
constexpr std::uint32_t kMaxFields = 64;
// Connections taken by one call of mReceivePending, so that a flood cannot
// hold the event loop.
constexpr int kMaxPerCall = 32;
// How long the receiver waits for the rest of a message that has begun.
constexpr int kReceiveTimeOutMs = 500;

// Shifting, rather than copying the integer's memory, fixes the byte order on any machine: 300 is
// 0x12C and goes out as 2C 01 00 00.
void mAppend32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Takes the four bytes off the front of the view, so successive calls walk through the message;
// with fewer than four left nothing changes.
bool mRead32(std::string_view& in, std::uint32_t& value)
{
    if (in.size() < 4)
        return false;
    value = 0;
    // The cast to unsigned char comes first, since a signed char of 0x80 or above would be
    // sign-extended into the higher bytes.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(4);
    return true;
}

// Fields are appended as they are read, so after a false return the vector may hold some of them
// and must not be used. The fields "a" and "bc" make a message of 4 + 4 + 5 + 6 = 19 bytes.
bool mDecodeMessage(std::string_view in, std::vector<std::string>& fields)
{
    if (in.size() < 4 || std::memcmp(in.data(), kMagic, 4) != 0)
        return false;
    in.remove_prefix(4);
    std::uint32_t count = 0;
    if (!mRead32(in, count) || count > kMaxFields)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        // The length is checked against the bytes really left: remove_prefix past the end is
        // undefined, and substr would quietly give a shorter field.
        if (!mRead32(in, length) || length > in.size())
            return false;
        fields.emplace_back(in.substr(0, length));
        in.remove_prefix(length);
    }
    return in.empty();
}

void mSetTimeOut(int fd, int option, std::chrono::milliseconds time)
{
    // A zero timeval means "wait without limit" to the kernel, so a deadline already reached
    // becomes the shortest wait instead.
    if (time.count() < 1)
        time = std::chrono::milliseconds(1);
    timeval value{};
    value.tv_sec = static_cast<time_t>(time.count() / 1000);
    value.tv_usec = static_cast<suseconds_t>((time.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, option, &value, sizeof value);
}

bool mSocketAddress(const std::filesystem::path& file, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string& text = file.native();
    // The terminating zero must fit too, so a path exactly as long as sun_path is refused.
    if (text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

std::string mErrnoText(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

} // namespace

CSingleInstance::CSingleInstance(std::string_view programName)
    : CSingleInstance(programName, mDefaultFolder())
{
}

CSingleInstance::CSingleInstance(std::string_view programName, std::filesystem::path folder)
    : m_folder(std::move(folder))
{
    m_lockFile = m_folder / (std::string(programName) + ".lock");
    m_socketFile = m_folder / (std::string(programName) + ".sock");
}

CSingleInstance::~CSingleInstance() { mRelease(); }

std::filesystem::path CSingleInstance::mDefaultFolder()
{
    // A relative value is ignored: it would depend on the working directory, and two starts could
    // miss each other.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return std::filesystem::path(runtime) / "Kelvary";
    return std::filesystem::path("/tmp") / ("kelvary-" + std::to_string(::getuid()));
}

bool CSingleInstance::mPrepareFolder()
{
    std::error_code error;
    // Makes the parents only; if that fails, the mkdir below fails as well and reports it.
    std::filesystem::create_directories(m_folder.parent_path(), error);
    if (::mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
        m_lastError = mErrnoText("cannot create " + m_folder.string());
        return false;
    }
    // The folder must be this user's alone: another user who could put a
    // socket there could pose as the running instance.
    struct stat info{};
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test below.
    if (::lstat(m_folder.c_str(), &info) != 0) {
        m_lastError = mErrnoText("cannot inspect " + m_folder.string());
        return false;
    }
    // Any permission for group or others is refused: 0755 & 077 leaves 055.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        m_lastError = m_folder.string() + " is not a folder of this user's alone";
        return false;
    }
    return true;
}

CSingleInstance::TStart CSingleInstance::mStart()
{
    if (m_lock.mIsOpen())
        return kFirst;
    if (!mPrepareFolder())
        return kFailed;
    sockaddr_un address;
    if (!mSocketAddress(m_socketFile, address)) {
        m_lastError = "the socket name " + m_socketFile.string() + " is too long";
        return kFailed;
    }

    CFileDescriptor lock(::open(m_lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock.mIsOpen()) {
        m_lastError = mErrnoText("cannot open " + m_lockFile.string());
        return kFailed;
    }
    int locked;
    do {
        // LOCK_NB makes a held lock return EWOULDBLOCK at once, which is the answer "another runs"
        // and not an error.
        locked = ::flock(lock.mGet(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        bool busy = errno == EWOULDBLOCK;
        m_lastError = busy ? "" : mErrnoText("cannot lock " + m_lockFile.string());
        return busy ? kAnotherRuns : kFailed;
    }

    // The lock is ours, so any socket file is left over from a run that
    // ended without removing it.
    ::unlink(m_socketFile.c_str());
    CFileDescriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listening.mIsOpen() ||
        ::bind(listening.mGet(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening.mGet(), 16) != 0) {
        m_lastError = mErrnoText("cannot listen on " + m_socketFile.string());
        return kFailed;
    }
    // The members are set only after every step has succeeded, so an open m_lock means a complete
    // start, as the test at the top relies on.
    m_lock = std::move(lock);
    m_listen = std::move(listening);
    m_lastError.clear();
    return kFirst;
}

void CSingleInstance::mRelease()
{
    // An object that never became the first instance has no listening socket, and so leaves the
    // running instance's socket file alone.
    if (m_listen.mIsOpen()) {
        m_listen.mClose();
        // Removed while the lock is still held, so it is never a newer
        // instance's socket. The lock file stays: removing it would let two
        // starts lock two different files.
        ::unlink(m_socketFile.c_str());
    }
    m_lock.mClose();
}

bool CSingleInstance::mSendToRunning(const std::vector<std::string>& fields, std::chrono::milliseconds timeOut)
{
    std::string message(kMagic, 4);
    mAppend32(message, static_cast<std::uint32_t>(fields.size()));
    for (const std::string& field : fields) {
        mAppend32(message, static_cast<std::uint32_t>(field.size()));
        message += field;
    }
    if (fields.size() > kMaxFields || message.size() > kMaxMessage) {
        m_lastError = "the message for the running instance is too long";
        return false;
    }
    sockaddr_un address;
    if (!mSocketAddress(m_socketFile, address)) {
        m_lastError = "the socket name " + m_socketFile.string() + " is too long";
        return false;
    }

    using clock = std::chrono::steady_clock;
    const clock::time_point deadline = clock::now() + timeOut;
    // The running instance may hold the lock but not listen yet: try again
    // until the time-out.
    for (;;) {
        // Each attempt gets a fresh socket, as one whose connect failed cannot be relied on for
        // another try.
        CFileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (fd.mGet() < 0) {
            m_lastError = mErrnoText("cannot create a socket");
            return false;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
        mSetTimeOut(fd.mGet(), SO_SNDTIMEO, left);
        if (::connect(fd.mGet(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            std::size_t done = 0;
            while (done < message.size()) {
                // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that
                // would end the program. One call may take only part of the message, hence the
                // loop.
                ssize_t n = ::send(fd.mGet(), message.data() + done, message.size() - done, MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    m_lastError = mErrnoText("cannot send to the running instance");
                    return false;
                }
                done += static_cast<std::size_t>(n);
            }
            m_lastError.clear();
            return true;
        }
        // ENOENT means no socket file yet, ECONNREFUSED a file on which nobody listens; both can
        // pass while the other instance starts. Other errors end the attempt at once.
        bool notYet = errno == ENOENT || errno == ECONNREFUSED || errno == EINTR;
        if (!notYet || clock::now() >= deadline) {
            m_lastError = mErrnoText("the running instance does not answer on " + m_socketFile.string());
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int CSingleInstance::mReceivePending(const THandler& handler)
{
    if (!m_listen.mIsOpen())
        return 0;
    int received = 0;
    // Interrupted and aborted accepts use up a turn too; connections beyond the limit stay queued
    // for the next call.
    for (int taken = 0; taken < kMaxPerCall; ++taken) {
        CFileDescriptor fd(::accept4(m_listen.mGet(), nullptr, nullptr, SOCK_CLOEXEC));
        if (fd.mGet() < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break; // nothing more waiting (or the socket failed: nothing to take)
        }
        mSetTimeOut(fd.mGet(), SO_RCVTIMEO, std::chrono::milliseconds(kReceiveTimeOutMs));
        std::string message;
        char buffer[4096];
        bool complete = false;
        // A message of exactly 65536 bytes still gets the further recv that sees its end; one byte
        // more leaves the loop with complete false and is dropped.
        while (message.size() <= kMaxMessage) {
            ssize_t n = ::recv(fd.mGet(), buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                complete = n == 0;
                break;
            }
            message.append(buffer, static_cast<std::size_t>(n));
        }
        std::vector<std::string> fields;
        if (complete && mDecodeMessage(message, fields)) {
            ++received;
            handler(fields);
        }
    }
    return received;
}
