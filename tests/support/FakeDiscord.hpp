#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A stand-in for the local Discord client, for the tests of the presence client and of the
// game's presence: a listening Unix socket in a temporary runtime folder.
namespace fake_discord {

using Json = nlohmann::json;

inline std::string frameBytes(std::uint32_t opcode, const std::string& payload,
                              std::optional<std::uint32_t> length = {}) {
    std::string out;
    for (std::uint32_t value : {opcode, length.value_or(static_cast<std::uint32_t>(payload.size()))})
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
    return out + payload;
}

inline const Json readyFrame = {
    {"cmd", "DISPATCH"}, {"evt", "READY"}, {"data", {{"v", 1}, {"user", {{"id", "1"}, {"username", "tester"}}}}}};

// A temporary folder that stands as $XDG_RUNTIME_DIR (where the client looks for Discord's socket)
// while it lives; the variables are restored afterwards.
class RuntimeFolder {
public:
    RuntimeFolder() {
        char folder[] = "/tmp/discord-test-XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
        path = folder;
        for (const char* name : names_) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
    }
    ~RuntimeFolder() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(names_[i], saved_[i]->c_str(), 1);
            else
                unsetenv(names_[i]);
        }
        std::filesystem::remove_all(path);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    std::filesystem::path path;

private:
    static constexpr const char* names_[] = {"XDG_RUNTIME_DIR", "TMPDIR"};
    std::vector<std::optional<std::string>> saved_;
};

// One client at a time. Reads wait at most a few seconds, so a client that never sends fails the
// test instead of hanging it.
class FakeDiscord {
public:
    explicit FakeDiscord(const std::filesystem::path& path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 4) != 0)
            throw std::runtime_error("fake Discord cannot listen");
    }
    ~FakeDiscord() {
        dropClient();
        ::close(listener_);
    }
    FakeDiscord(const FakeDiscord&) = delete;
    FakeDiscord& operator=(const FakeDiscord&) = delete;

    void acceptClient() {
        dropClient();
        if (!wait(listener_)) throw std::runtime_error("no client connected");
        client_ = accept(listener_, nullptr, nullptr);
    }

    void dropClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }

    struct Frame {
        std::uint32_t opcode;
        Json body;
    };

    Frame readFrame() {
        std::string header = readBytes(8);
        auto word = [&](int at) {
            std::uint32_t value = 0;
            for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(header[at + i]);
            return value;
        };
        return {word(0), Json::parse(readBytes(word(4)))};
    }

    // True when the client has closed its end.
    bool clientClosed() {
        char byte;
        return wait(client_) && ::recv(client_, &byte, 1, 0) == 0;
    }

    // True when the client has sent bytes not read yet.
    bool frameWaiting() {
        pollfd entry{client_, POLLIN, 0};
        return poll(&entry, 1, 0) == 1;
    }

    bool hasWaitingClient() {
        pollfd entry{listener_, POLLIN, 0};
        return poll(&entry, 1, 0) == 1;
    }

    void sendRaw(const std::string& bytes) {
        ASSERT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    void sendFrame(std::uint32_t opcode, const Json& body) { sendRaw(frameBytes(opcode, body.dump())); }

private:
    static bool wait(int fd) {
        pollfd entry{fd, POLLIN, 0};
        return poll(&entry, 1, 5000) == 1;
    }

    std::string readBytes(std::size_t count) {
        std::string out(count, '\0');
        for (std::size_t got = 0; got < count;) {
            ssize_t n = wait(client_) ? ::recv(client_, out.data() + got, count - got, 0) : -1;
            if (n <= 0) throw std::runtime_error("fake Discord read nothing");
            got += static_cast<std::size_t>(n);
        }
        return out;
    }

    int listener_ = -1;
    int client_ = -1;
};

}  // namespace fake_discord
