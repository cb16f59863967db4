#pragma once

#include <optional>
#include <string>

// Rich presence in the local Discord client: a thread of its own polls the connection every two
// seconds, and the screens replace the presence with changePresence.
class DiscordClient {
public:
    // Connects with the application id of the build and starts the presence thread.
    static void initialize();
    // endTimestamp, when above 0, is the time left in milliseconds, counted from the start: now
    // when hasStartTimestamp is set, else the epoch. Discord gets both times in whole seconds.
    static void changePresence(const std::string& details, const std::optional<std::string>& state,
                               const std::optional<std::string>& smallImageKey = std::nullopt,
                               bool hasStartTimestamp = false,
                               std::optional<double> endTimestamp = std::nullopt);
    // Stops and joins the presence thread, then closes the connection. Main thread, at exit.
    static void shutdown();

    // Called by the connection, on the presence thread.
    static void onReady();
    static void onError(int code, const std::string& message);
    static void onDisconnected(int code, const std::string& message);

private:
    static void presenceThread();
};
