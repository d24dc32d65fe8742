#pragma once

// An open file descriptor (a file, a lock, a socket) that is closed when its
// owner lets go of it, on every path.

#include <unistd.h>

class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd = -1) noexcept : m_fd(fd) {}
    ~CFileDescriptor() { mClose(); }

    CFileDescriptor(CFileDescriptor&& other) noexcept : m_fd(other.mRelease()) {}
    CFileDescriptor& operator=(CFileDescriptor&& other) noexcept
    {
        if (this != &other) {
            mClose();
            m_fd = other.mRelease();
        }
        return *this;
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    // The descriptor, -1 when none is held.
    int mGet() const noexcept { return m_fd; }
    bool mIsOpen() const noexcept { return m_fd >= 0; }
    // Gives the descriptor up without closing it.
    int mRelease() noexcept
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void mClose() noexcept
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};
