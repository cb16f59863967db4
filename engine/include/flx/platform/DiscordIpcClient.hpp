#pragma once

#include "flx/platform/Socket.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace flx {

// Rich presence through the local Discord client's IPC socket (discord-ipc-0 to 9 in
// $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp): frames of opcode, length and JSON.
//
// Nothing runs on its own: runCallbacks connects when not connected (so a Discord started later is
// found on the next call), reads what Discord sent and calls the handlers, all on the calling
// thread. updatePresence and shutdown may come from another thread. One re-entrant lock serialises
// every call, and the handlers run under it: a handler may call back into the client, but must not
// wait for a thread that is calling it.
class DiscordIpcClient {
public:
    struct Handlers {
        std::function<void()> onReady;
        std::function<void(int code, const std::string& message)> onError;
        std::function<void(int code, const std::string& message)> onDisconnected;
    };

    // Empty texts and zero times are left out of what is sent.
    struct Activity {
        std::string details;
        std::string state;
        std::string largeImageKey;
        std::string largeImageText;
        std::string smallImageKey;
        std::int64_t startTimestamp = 0;  // seconds since the Unix epoch
        std::int64_t endTimestamp = 0;
    };

    // Codes of the disconnections the client finds itself; Discord's own come with its close frame.
    static constexpr int pipeClosed = 1;
    static constexpr int readCorrupt = 2;

    DiscordIpcClient(std::string applicationId, Handlers handlers);
    ~DiscordIpcClient();
    DiscordIpcClient(const DiscordIpcClient&) = delete;
    DiscordIpcClient& operator=(const DiscordIpcClient&) = delete;

    void runCallbacks();
    // Sent at once when Discord is ready, otherwise kept until it is; only the latest is kept.
    void updatePresence(const Activity& activity);
    // Closes the connection; afterwards no handler runs and every call does nothing.
    void shutdown();

private:
    enum class Opcode : std::uint32_t { handshake = 0, frame = 1, close = 2, ping = 3, pong = 4 };
    enum class Link { closed, handshakeSent, ready };
    struct Event {
        enum class Kind { ready, error, disconnected } kind;
        int code = 0;
        std::string message;
    };

    void connect();
    void readFrames();
    // Handles every whole frame in the inbox; false when its bytes are not valid frames.
    bool takeFrames();
    void handle(Opcode opcode, const nlohmann::json& message);
    bool send(Opcode opcode, const std::string& payload);
    void sendPending();
    void disconnect(int code, std::string message);
    void dispatch();

    std::recursive_mutex mutex_;
    std::string applicationId_;
    Handlers handlers_;
    Socket socket_;
    Link link_ = Link::closed;
    std::string inbox_;
    std::optional<Activity> pendingActivity_;
    std::vector<Event> events_;
    std::uint64_t nonce_ = 0;
    bool shutDown_ = false;
};

}  // namespace flx
