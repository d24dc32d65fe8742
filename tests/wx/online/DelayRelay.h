#pragma once

// A slow link between a guest and the host on this computer, for the
// desktop tests of an online table: a TCP relay on a port of its own that
// passes on every connection made to it to the host's port, and forwards
// the bytes each way only after a delay drawn at random between the least
// and the most given, keeping their order (a chunk never overtakes the one
// before it). Its own threads do the work; the relay ends them, and closes
// every connection, when it goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace smoke {

class CDelayRelay {
public:
    using TClock = std::chrono::steady_clock;

    // Forwards to the host's port on 127.0.0.1 with delays between the two
    // (milliseconds); mPort() is 0 when no port could be opened.
    CDelayRelay(int hostPort, int leastMs, int mostMs, std::uint32_t seed)
        : m_hostPort(hostPort), m_leastMs(leastMs), m_mostMs(mostMs), m_random(seed)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { mAccept(); });
    }
    ~CDelayRelay()
    {
        m_stop = true;
        // No connection is taken once the acceptor has ended.
        if (m_acceptor.joinable())
            m_acceptor.join();
        {
            std::lock_guard lock(m_mutex);
            for (auto& direction : m_directions)
                direction->m_ready.notify_all();
        }
        for (std::thread& thread : m_threads)
            thread.join();
        for (int socket : m_sockets)
            ::close(socket);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    CDelayRelay(const CDelayRelay&) = delete;
    CDelayRelay& operator=(const CDelayRelay&) = delete;

    int mPort() const { return m_port; }
    // How many chunks have been forwarded so far, each way together.
    int mForwarded() const { return m_forwarded; }

private:
    // Bytes read from one side, due to be written to the other.
    struct TChunk {
        TClock::time_point m_due;
        std::vector<char> m_bytes; // empty: the side closed
    };
    struct TDirection {
        int m_from = -1;
        int m_to = -1;
        std::deque<TChunk> m_chunks;
        std::condition_variable m_ready;
        TClock::time_point m_lastDue;
    };

    // Waits for the socket to have something, a tenth of a second at a
    // time, until the relay goes; false when it goes.
    bool mAwaitInput(int socket)
    {
        while (!m_stop) {
            pollfd watched{socket, POLLIN, 0};
            if (::poll(&watched, 1, 100) > 0)
                return true;
        }
        return false;
    }

    void mAccept()
    {
        while (mAwaitInput(m_listener)) {
            const int guest = ::accept(m_listener, nullptr, nullptr);
            if (guest < 0)
                continue;
            const int host = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(m_hostPort));
            if (host < 0 || ::connect(host, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::close(guest);
                if (host >= 0)
                    ::close(host);
                continue;
            }
            std::lock_guard lock(m_mutex);
            m_sockets.push_back(guest);
            m_sockets.push_back(host);
            for (auto [from, to] : {std::pair{guest, host}, std::pair{host, guest}}) {
                auto direction = std::make_unique<TDirection>();
                direction->m_from = from;
                direction->m_to = to;
                TDirection* d = direction.get();
                m_directions.push_back(std::move(direction));
                m_threads.emplace_back([this, d] { mRead(*d); });
                m_threads.emplace_back([this, d] { mWrite(*d); });
            }
        }
    }

    // Reads what comes and gives each chunk its time to be written: a
    // random delay from now, never before the chunk ahead of it.
    void mRead(TDirection& d)
    {
        std::vector<char> buffer(65536);
        for (;;) {
            if (!mAwaitInput(d.m_from))
                return;
            const ssize_t got = ::read(d.m_from, buffer.data(), buffer.size());
            std::lock_guard lock(m_mutex);
            const TClock::time_point due =
                std::max(d.m_lastDue, TClock::now() + std::chrono::milliseconds(
                                                          std::uniform_int_distribution<int>(m_leastMs, m_mostMs)(m_random)));
            d.m_lastDue = due;
            d.m_chunks.push_back(TChunk{due, got > 0 ? std::vector<char>(buffer.begin(), buffer.begin() + got)
                                                     : std::vector<char>()});
            d.m_ready.notify_all();
            if (got <= 0)
                return;
        }
    }

    // Writes each chunk once it is due; the side that closed is closed on
    // to the other.
    void mWrite(TDirection& d)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_stop)
                return;
            if (d.m_chunks.empty()) {
                d.m_ready.wait(lock);
                continue;
            }
            const TClock::time_point due = d.m_chunks.front().m_due;
            if (TClock::now() < due) {
                d.m_ready.wait_until(lock, due);
                continue;
            }
            TChunk chunk = std::move(d.m_chunks.front());
            d.m_chunks.pop_front();
            lock.unlock();
            if (chunk.m_bytes.empty()) {
                ::shutdown(d.m_to, SHUT_WR);
                return;
            }
            std::size_t written = 0;
            while (written < chunk.m_bytes.size() && !m_stop) {
                const ssize_t put = ::send(d.m_to, chunk.m_bytes.data() + written, chunk.m_bytes.size() - written,
                                           MSG_NOSIGNAL);
                if (put <= 0)
                    return;
                written += static_cast<std::size_t>(put);
            }
            ++m_forwarded;
            lock.lock();
        }
    }

    int m_hostPort;
    int m_leastMs;
    int m_mostMs;
    std::mt19937 m_random;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_forwarded{0};
    std::mutex m_mutex;
    std::vector<int> m_sockets;
    std::vector<std::unique_ptr<TDirection>> m_directions;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};

} // namespace smoke
