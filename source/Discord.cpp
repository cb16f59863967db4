/*
 * Keeps one connection and one polling thread in a single Presence object. initialize creates the
 * client and then the thread, which runs the client's callbacks in a loop; onReady, called from
 * there, sends the first presence, and changePresence replaces it later. shutdown joins the thread
 * before it drops the client, because the loop uses the client without checking it.
 */
#include "Discord.hpp"

#include "flx/platform/DiscordIpcClient.hpp"
#include "flx/platform/Trace.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Client = flx::DiscordIpcClient;

constexpr std::chrono::duration<double> POLL_INTERVAL{2.0};

// The connection and the thread that polls it. The connection is made before the thread starts
// and dropped after it is joined, so both threads reach it without a lock of their own: the
// client serialises its calls itself.
struct Presence {
    std::unique_ptr<Client> client;
    std::thread thread;
    std::mutex waitMutex;
    std::condition_variable wake;
    bool stopping = false;

    // The flag changes under the mutex, so the thread cannot miss it between testing it and going
    // to sleep. It is cleared after the join so that a later initialize can start a new thread.
    void stopThread() {
        {
            std::lock_guard lock(waitMutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
        std::lock_guard lock(waitMutex);
        stopping = false;
    }

    // A run that ends without shutdown must not leave the thread running.
    ~Presence() { stopThread(); }
};

Presence& presence() {
    static Presence instance;
    return instance;
}

// Drops the fraction, so 1999 milliseconds become 1 second, and NaN becomes 0. The clamp comes
// before the cast because converting a double outside the 64-bit range is undefined.
std::int64_t wholeSeconds(double milliseconds) {
    double seconds = std::trunc(milliseconds / 1000);
    if (std::isnan(seconds)) return 0;
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(seconds, -limit, limit));
}

}  // namespace

void DiscordClient::initialize() {
    Presence& p = presence();
    // A second call while the thread exists changes nothing; after shutdown the connection can be
    // made anew.
    if (p.thread.joinable()) return;
    p.client = std::make_unique<Client>(MORV_DISCORD_APP_ID,
                                        Client::Handlers{onReady, onError, onDisconnected});
    p.thread = std::thread(presenceThread);
    FLX_TRACE("Discord Client initialized");
}

void DiscordClient::presenceThread() {
    Presence& p = presence();
    FLX_TRACE("Discord Client starting...");
    FLX_TRACE("Discord Client started.");
    std::unique_lock lock(p.waitMutex);
    while (!p.stopping) {
        // The mutex is free while callbacks run, so stopThread can set the flag meanwhile. The
        // wait's predicate then ends the sleep at once instead of after the full interval.
        lock.unlock();
        p.client->runCallbacks();
        lock.lock();
        p.wake.wait_for(lock, POLL_INTERVAL, [&p] { return p.stopping; });
    }
}

void DiscordClient::changePresence(const std::string& details,
                                   const std::optional<std::string>& state,
                                   const std::optional<std::string>& smallImageKey,
                                   bool hasStartTimestamp, std::optional<double> endTimestamp) {
    Presence& p = presence();
    // Before initialize and after shutdown there is no client, and the call does nothing.
    if (!p.client) return;
    double start = 0;
    if (hasStartTimestamp) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        start = double(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    double end = endTimestamp.value_or(0);
    // Turns the time left into a point in time: a start of 1,000,000 ms with 90,000 ms left ends
    // at 1,090,000 ms, sent as 1090 seconds.
    if (end > 0) end += start;

    Client::Activity activity;
    activity.details = details;
    activity.state = state.value_or("");
    activity.largeImageKey = "icon";
    activity.largeImageText = "zintra";
    activity.smallImageKey = smallImageKey.value_or("");
    activity.startTimestamp = wholeSeconds(start);
    activity.endTimestamp = wholeSeconds(end);
    p.client->updatePresence(activity);
}

void DiscordClient::shutdown() {
    Presence& p = presence();
    p.stopThread();
    if (p.client) p.client->shutdown();
    p.client.reset();
}

void DiscordClient::onReady() { changePresence("In the Menus", std::nullopt); }

void DiscordClient::onError(int code, const std::string& message) {
    FLX_TRACE("Error! {} : {}", code, flx::Trace::printable(message));
}

void DiscordClient::onDisconnected(int code, const std::string& message) {
    FLX_TRACE("Disconnected! {} : {}", code, flx::Trace::printable(message));
}
