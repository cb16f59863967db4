#pragma once

#include "flx/platform/Deadline.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace flx {

// A connected stream socket (TCP or Unix), non-blocking underneath: every wait is bounded by a
// deadline. Failures throw std::runtime_error with a text fit for a trace line.
class Socket {
public:
    Socket() = default;
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Tries each address of the host in turn; connectBy bounds each connection attempt, not the lookup.
    static Socket connectTcp(const std::string& host, int port, const Deadline& connectBy);
    // Empty when nothing listens at the path (missing, refused, or a path too long for a socket).
    static std::optional<Socket> connectUnix(const std::string& path);

    bool isOpen() const { return fd_ >= 0; }
    void close();

    // Writes all of data, waiting while the peer is not reading; throws on failure or at the deadline.
    void sendAll(std::string_view data, const Deadline& deadline);
    // Reads what has arrived, waiting for the first bytes until the deadline: the count read, 0 once
    // the peer has closed, empty when nothing came in time.
    std::optional<std::size_t> receive(char* buffer, std::size_t size, const Deadline& deadline);

private:
    explicit Socket(int fd) : fd_(fd) {}
    // False when the deadline passed first.
    bool waitFor(short events, const Deadline& deadline);

    int fd_ = -1;
};

}  // namespace flx
