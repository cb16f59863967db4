// What a Discord client sends down the presence socket: the input is the byte stream of frames
// (opcode, length, JSON) that the presence client reads after its handshake.
#include "FuzzInput.hpp"

#include "flx/platform/DiscordIpcClient.hpp"

#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

// The socket a Discord client would listen on, in this process's own folder.
int listenAsDiscord() {
    const std::string folder = fuzz::ScratchFolder::path().string();
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder + "/discord-ipc-0";
    if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + path);
    path.copy(address.sun_path, path.size());
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    if (server < 0 || bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(server, 4) != 0)
        throw std::runtime_error("cannot listen at " + path);
    return server;
}

// Takes what the presence client wrote, so its writes never wait on a full socket.
void drain(int peer) {
    char buffer[4096];
    while (recv(peer, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::silenceTraces();
    static const int server = listenAsDiscord();
    (void)quiet;
    flx::DiscordIpcClient client("000000000000000000",
                                 {.onReady = [] {}, .onError = [](int, const std::string&) {},
                                  .onDisconnected = [](int, const std::string&) {}});
    flx::DiscordIpcClient::Activity activity;
    activity.details = "Freeplay";
    activity.largeImageKey = "icon";
    activity.startTimestamp = 1;
    client.updatePresence(activity);
    client.runCallbacks();
    const int peer = accept(server, nullptr, nullptr);
    if (peer < 0) throw std::runtime_error("the presence client did not connect");
    fcntl(peer, F_SETFL, O_NONBLOCK);
    drain(peer);
    std::string_view stream = fuzz::text(data, size);
    // A stream larger than the socket holds is cut where the socket is full.
    while (!stream.empty()) {
        const ssize_t sent = send(peer, stream.data(), stream.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        stream.remove_prefix(std::size_t(sent));
    }
    shutdown(peer, SHUT_WR);
    // Reads to the end of the stream, where the client disconnects, so it never reconnects here.
    client.runCallbacks();
    close(peer);
    client.shutdown();
    return 0;
}
