/*
 * Runs DiscordIpcClient against a fake Discord that listens in a runtime folder of its own. Except
 * in the last test, client and fake take turns on one thread, so the order is strict: runCallbacks
 * makes the client connect or read, and the fake accepts, reads or sends in between. The handlers
 * write what they are told into `events` as strings, and the tests compare that list whole, so an
 * extra or repeated report fails too.
 */
#include "flx/platform/DiscordIpcClient.hpp"

#include "FakeDiscord.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using fake_discord::FakeDiscord;
using fake_discord::frameBytes;
using fake_discord::Json;
using fake_discord::readyFrame;

constexpr const char* appId = "123456789012345678";

class DiscordIpcClientTest : public ::testing::Test {
protected:
    flx::DiscordIpcClient::Handlers recordingHandlers() {
        return {[this] {
                    events.push_back("ready");
                    // The event is recorded first, so "ready" precedes whatever the hook sets off.
                    // The hook is often unset, and calling an empty std::function throws.
                    if (onReady) onReady();
                },
                [this](int code, const std::string& message) { events.push_back("error " + std::to_string(code) + " " + message); },
                [this](int code, const std::string& message) {
                    events.push_back("disconnected " + std::to_string(code) + " " + message);
                }};
    }

    // Connects the client to the fake and checks its handshake.
    void handshake(FakeDiscord& discord, flx::DiscordIpcClient& client) {
        // The poll is what connects and sends the handshake, so it must come before the fake
        // accepts.
        client.runCallbacks();
        discord.acceptClient();
        auto frame = discord.readFrame();
        EXPECT_EQ(frame.opcode, 0u);
        EXPECT_EQ(frame.body, (Json{{"v", 1}, {"client_id", appId}}));
    }

    void becomeReady(FakeDiscord& discord, flx::DiscordIpcClient& client) {
        handshake(discord, client);
        discord.sendFrame(1, readyFrame);
        client.runCallbacks();
        ASSERT_EQ(events, std::vector<std::string>{"ready"});
        // Cleared so that a test sees just the events that come after the connection is up.
        events.clear();
    }

    fake_discord::RuntimeFolder runtime;
    // Members are initialised in the order they are declared, so this must stay below `runtime`.
    const std::filesystem::path folder_ = runtime.path;
    std::vector<std::string> events;
    std::function<void()> onReady;
};

flx::DiscordIpcClient::Activity menus() {
    flx::DiscordIpcClient::Activity activity;
    activity.details = "In the Menus";
    activity.largeImageKey = "icon";
    activity.largeImageText = "zintra";
    return activity;
}

TEST_F(DiscordIpcClientTest, HandshakeThenReadyThenActivities) {
    FakeDiscord discord(folder_ / "discord-ipc-0");
    flx::DiscordIpcClient client(appId, recordingHandlers());
    // The ready handler sends from inside the callback, as the game's does.
    onReady = [&] { client.updatePresence(menus()); };

    handshake(discord, client);
    flx::DiscordIpcClient::Activity early = menus();
    early.details = "Freeplay";
    client.updatePresence(early);

    // READY arrives in two pieces: nothing happens until it is whole.
    std::string ready = frameBytes(1, readyFrame.dump());
    // A frame starts with an 8 byte header, a 4 byte opcode and a 4 byte length, so five bytes
    // break off inside the length.
    discord.sendRaw(ready.substr(0, 5));
    client.runCallbacks();
    EXPECT_TRUE(events.empty());
    discord.sendRaw(ready.substr(5));
    client.runCallbacks();
    EXPECT_EQ(events, std::vector<std::string>{"ready"});

    // The presence given before READY goes first, then the handler's.
    for (const char* details : {"Freeplay", "In the Menus"}) {
        auto frame = discord.readFrame();
        EXPECT_EQ(frame.opcode, 1u);
        EXPECT_EQ(frame.body["cmd"], "SET_ACTIVITY");
        EXPECT_EQ(frame.body["args"]["pid"], getpid());
        EXPECT_TRUE(frame.body["nonce"].is_string());
        EXPECT_EQ(frame.body["args"]["activity"]["details"], details);
    }

    struct Case {
        const char* name;
        flx::DiscordIpcClient::Activity activity;
        Json expected;
    };
    flx::DiscordIpcClient::Activity song = menus();
    song.details = "Freeplay Bopeebo (Hard) N/A";
    song.state = "\nAcc: 0% | Score: 0 | Misses: 0";
    song.smallImageKey = "dad";
    song.startTimestamp = 4102444800;  // past 2038: 64-bit times
    song.endTimestamp = 4102444920;
    // A negative time is sent as it is, whereas a time that was never set leaves its key out, as
    // the case before shows.
    flx::DiscordIpcClient::Activity negativeEnd = menus();
    negativeEnd.endTimestamp = -1;
    const Case cases[] = {
        {"every field", song,
         {{"details", "Freeplay Bopeebo (Hard) N/A"},
          {"state", "\nAcc: 0% | Score: 0 | Misses: 0"},
          {"timestamps", {{"start", 4102444800}, {"end", 4102444920}}},
          {"assets", {{"large_image", "icon"}, {"large_text", "zintra"}, {"small_image", "dad"}}},
          {"instance", false}}},
        {"details only", menus(),
         {{"details", "In the Menus"}, {"assets", {{"large_image", "icon"}, {"large_text", "zintra"}}}, {"instance", false}}},
        {"negative end", negativeEnd,
         {{"details", "In the Menus"},
          {"timestamps", {{"end", -1}}},
          {"assets", {{"large_image", "icon"}, {"large_text", "zintra"}}},
          {"instance", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client.updatePresence(c.activity);
        // The whole object is compared, so a field left unset must be absent; sending it as an
        // empty string would fail.
        EXPECT_EQ(discord.readFrame().body["args"]["activity"], c.expected);
    }
}

TEST_F(DiscordIpcClientTest, SilentWithoutDiscordAndFindsOneStartedLater) {
    flx::DiscordIpcClient client(appId, recordingHandlers());
    client.updatePresence(menus());
    client.runCallbacks();
    client.runCallbacks();
    EXPECT_TRUE(events.empty());

    // The socket is number 3, so the client has to look past 0, 1 and 2, and the presence given
    // before there was any connection must still be kept.
    FakeDiscord discord(folder_ / "discord-ipc-3");
    becomeReady(discord, client);
    EXPECT_EQ(discord.readFrame().body["args"]["activity"]["details"], "In the Menus");
}

TEST_F(DiscordIpcClientTest, LostConnectionIsReportedOnceAndRetriedOnTheNextPoll) {
    struct Case {
        const char* name;
        std::function<void(FakeDiscord&)> close;
        std::string event;
    };
    // The third argument of frameBytes states a length that the two byte body does not have, so
    // the client must refuse on the header and not wait for the rest. 64 * 1024 - 7 is 65529,
    // which with the 8 byte header makes 65537, one over 64 KiB. The deep ping is 18000 bytes,
    // well below that, so it is its nesting that gets it refused. The last case puts 65 arrays
    // inside an object, 66 levels in all.
    const Case cases[] = {
        {"close frame", [](FakeDiscord& d) { d.sendFrame(2, {{"code", 4000}, {"message", "Invalid Client ID"}}); },
         "disconnected 4000 Invalid Client ID"},
        {"socket dropped", [](FakeDiscord& d) { d.dropClient(); }, "disconnected 1 Pipe closed"},
        {"length over the frame cap", [](FakeDiscord& d) { d.sendRaw(frameBytes(1, "{}", 0xffffffffu)); }, "disconnected 2 Read corrupt"},
        {"length just over the frame cap", [](FakeDiscord& d) { d.sendRaw(frameBytes(1, "{}", 64 * 1024 - 7)); },
         "disconnected 2 Read corrupt"},
        {"payload not JSON", [](FakeDiscord& d) { d.sendRaw(frameBytes(1, "{\"evt\":")); }, "disconnected 2 Read corrupt"},
        {"ping nested too deep", [](FakeDiscord& d) { d.sendRaw(frameBytes(3, std::string(9000, '[') + std::string(9000, ']'))); },
         "disconnected 2 Read corrupt"},
        {"frame nested too deep", [](FakeDiscord& d) { d.sendRaw(frameBytes(1, "{\"evt\":" + std::string(65, '[') + std::string(65, ']') + "}")); },
         "disconnected 2 Read corrupt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's list, and becomeReady expects it to hold nothing but its
        // own "ready".
        events.clear();
        FakeDiscord discord(folder_ / "discord-ipc-0");
        flx::DiscordIpcClient client(appId, recordingHandlers());
        becomeReady(discord, client);

        c.close(discord);
        client.runCallbacks();
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        // Presence while disconnected waits for the next connection.
        client.updatePresence(menus());

        // The steps of becomeReady are spelled out here because it would expect "ready" alone,
        // while the disconnect must still be in the list, once.
        handshake(discord, client);
        discord.sendFrame(1, readyFrame);
        client.runCallbacks();
        EXPECT_EQ(events, (std::vector<std::string>{c.event, "ready"}));
        EXPECT_EQ(discord.readFrame().body["args"]["activity"]["details"], "In the Menus");
        // The next case puts its fake at the same path.
        std::filesystem::remove(folder_ / "discord-ipc-0");
    }
}

TEST_F(DiscordIpcClientTest, ReportsErrorsAnswersPingsAndIgnoresOtherFrames) {
    FakeDiscord discord(folder_ / "discord-ipc-0");
    flx::DiscordIpcClient client(appId, recordingHandlers());
    becomeReady(discord, client);

    discord.sendFrame(1, {{"cmd", "SET_ACTIVITY"}, {"evt", "ERROR"}, {"data", {{"code", 4002}, {"message", "bad activity"}}}, {"nonce", "1"}});
    discord.sendFrame(1, {{"cmd", "SET_ACTIVITY"}, {"evt", nullptr}, {"data", "anything"}});
    discord.sendFrame(7, {{"unknown", true}});
    // The code is no number and the message is absent: the error is still reported, with code 0
    // and an empty text, hence "error 0 " with its trailing space.
    discord.sendFrame(1, {{"evt", "ERROR"}, {"data", {{"code", "not a number"}}}});
    discord.sendFrame(3, {{"token", 42}});
    // One poll has to work through all five frames. The reply with a null evt and the unknown
    // opcode 7 leave no event, and neither may stop the frames behind them.
    client.runCallbacks();
    EXPECT_EQ(events, (std::vector<std::string>{"error 4002 bad activity", "error 0 "}));
    auto pong = discord.readFrame();
    EXPECT_EQ(pong.opcode, 4u);
    // The pong, opcode 4, carries the ping's body back unchanged.
    EXPECT_EQ(pong.body, (Json{{"token", 42}}));
}

TEST_F(DiscordIpcClientTest, UpdateAndShutdownFromAnotherThreadThanThePoller) {
    FakeDiscord discord(folder_ / "discord-ipc-0");
    flx::DiscordIpcClient client(appId, recordingHandlers());
    becomeReady(discord, client);

    std::atomic<bool> stop = false;
    std::thread poller([&] {
        while (!stop) client.runCallbacks();
    });
    for (int i = 0; i < 50; ++i) {
        flx::DiscordIpcClient::Activity activity = menus();
        activity.state = std::to_string(i);
        client.updatePresence(activity);
        // Each presence is read before the next is given, so all 50 must arrive, in order, while
        // the other thread polls.
        EXPECT_EQ(discord.readFrame().body["args"]["activity"]["state"], std::to_string(i));
    }
    client.shutdown();
    EXPECT_TRUE(discord.clientClosed());
    // Given after shutdown and with the poller still running, this must not bring about a new
    // connection.
    client.updatePresence(menus());
    stop = true;
    poller.join();
    // The poller went on calling, but a client that is shut down does not connect again.
    EXPECT_FALSE(discord.hasWaitingClient());
    // The poller's thread may write to `events`, so the list is read after the join. Being empty,
    // it also shows that a shutdown of one's own is not reported as a disconnect.
    EXPECT_TRUE(events.empty());
}

}  // namespace
