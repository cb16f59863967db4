/*
 * Connects stream sockets over TCP or a local path and moves bytes through them under a deadline.
 * Either way of connecting hands back a non-blocking descriptor with a single owner. Sending and
 * receiving try the system call first and poll in waitFor only when it would block. Hard errors
 * throw, while a receive that runs out of time and a local connect that fails return nullopt.
 */
#include "flx/platform/Socket.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace flx {

namespace {

// Reads errno, so it has to run before another call can change it.
std::string systemError(std::string_view what) { return fmt::format("{}: {}", what, std::strerror(errno)); }

void makeNonBlocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) throw std::runtime_error(systemError("socket setup failed"));
}

// Frees the resolver's list on every way out of connectTcp, the throwing ones included.
struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList() {
        if (first) freeaddrinfo(first);
    }
};

}  // namespace

Socket::~Socket() { close(); }

Socket::Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    // Without this test, moving a socket onto itself would close its descriptor.
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void Socket::close() {
    // The field turns to -1 before the descriptor is closed, so a second close does nothing and
    // cannot hit a reused number.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

Socket Socket::connectTcp(const std::string& host, int port, const Deadline& connectBy) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    AddressList addresses;
    std::string service = std::to_string(port);
    if (int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses.first); rc != 0)
        throw std::runtime_error(fmt::format("could not resolve {}: {}", host, gai_strerror(rc)));

    std::string lastError = "no address";
    for (addrinfo* a = addresses.first; a; a = a->ai_next) {
        Socket socket(::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol));
        if (!socket.isOpen()) {
            lastError = std::strerror(errno);
            continue;
        }
        // Set before connecting, so that the wait for the handshake is bounded by connectBy and
        // not by the kernel's own timeout.
        makeNonBlocking(socket.fd_);
        if (::connect(socket.fd_, a->ai_addr, a->ai_addrlen) == 0) return socket;
        if (errno != EINPROGRESS) {
            lastError = std::strerror(errno);
            continue;
        }
        // The addresses share one deadline: once it has passed, the rest are not tried.
        if (!socket.waitFor(POLLOUT, connectBy)) throw std::runtime_error(fmt::format("connection to {}:{} timed out", host, port));
        int error = 0;
        socklen_t length = sizeof error;
        // Writable only means that the attempt is over; SO_ERROR tells whether it succeeded.
        getsockopt(socket.fd_, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error == 0) return socket;
        lastError = std::strerror(error);
    }
    throw std::runtime_error(fmt::format("could not connect to {}:{}: {}", host, port, lastError));
}

std::optional<Socket> Socket::connectUnix(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing null as well: with a sun_path of 108 bytes, 107
    // characters is the longest that fits.
    if (path.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isOpen()) return std::nullopt;
    // A local connect finishes at once, so it is made before the socket turns non-blocking.
    if (::connect(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
    makeNonBlocking(socket.fd_);
    return socket;
}

bool Socket::waitFor(short events, const Deadline& deadline) {
    pollfd entry{fd_, events, 0};
    for (;;) {
        // The time left is asked for again on each turn, so a signal does not restart the wait.
        int rc = ::poll(&entry, 1, deadline.remainingMs());
        // Poll also reports errors and hang-ups this way, so true means that the next call will
        // not block, not that it will succeed.
        if (rc > 0) return true;
        if (rc == 0) return false;
        if (errno != EINTR) throw std::runtime_error(systemError("socket wait failed"));
    }
}

void Socket::sendAll(std::string_view data, const Deadline& deadline) {
    if (!isOpen()) throw std::runtime_error("socket closed");
    while (!data.empty()) {
        // With MSG_NOSIGNAL a connection the peer has closed gives an error here; otherwise
        // SIGPIPE would by default end the process.
        ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // The kernel may take only a part, and the next turn sends the remainder.
            data.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) throw std::runtime_error(systemError("send failed"));
        if (!waitFor(POLLOUT, deadline)) throw std::runtime_error("send timed out");
    }
}

std::optional<std::size_t> Socket::receive(char* buffer, std::size_t size, const Deadline& deadline) {
    if (!isOpen()) throw std::runtime_error("socket closed");
    for (;;) {
        ssize_t got = ::recv(fd_, buffer, size, 0);
        // For a buffer that is not empty, 0 means the peer has finished sending; running out of
        // time is nullopt instead.
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) throw std::runtime_error(systemError("receive failed"));
        if (!waitFor(POLLIN, deadline)) return std::nullopt;
    }
}

}  // namespace flx
