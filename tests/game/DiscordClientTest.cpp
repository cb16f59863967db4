/*
 * Runs the Discord client against a fake server on a socket in a temporary runtime folder and
 * checks the frames it sends and the lines it traces. The fake must be listening before
 * initialize(). The client then connects from its own thread, shakes hands, and after READY sends
 * the menus' presence, followed by one frame for each changePresence(). Trace lines are gathered
 * through a sink under a lock, since they can come from that thread as well as from the test.
 */
#include "Discord.hpp"

#include "FakeDiscord.hpp"
#include "StartedGame.hpp"

#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace {

using fake_discord::FakeDiscord;
using fake_discord::Json;

// Whole seconds, rounded down from milliseconds: 1999 ms gives 1. The start times sent are
// compared with this.
std::int64_t nowSeconds() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() / 1000;
}

class DiscordClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so it must be taken out before the fixture
        // goes.
        flx::Trace::setSink([this](const std::string& line) {
            std::lock_guard lock(tracesMutex);
            traces.push_back(line);
        });
    }
    void TearDown() override {
        // The client stops first, while the sink and the lists it writes to still exist. The sink
        // is removed after that.
        DiscordClient::shutdown();
        flx::Trace::setSink({});
    }

    // Trace lines without their line numbers.
    std::vector<std::string> messages() {
        std::lock_guard lock(tracesMutex);
        std::vector<std::string> out;
        for (const std::string& line : traces) {
            EXPECT_EQ(line.rfind("source/Discord:", 0), 0u) << line;
            // Cuts at the first colon followed by a space. The colon after "Discord" is followed
            // by the line number, so it doesn't match.
            out.push_back(line.substr(line.find(": ") + 2));
        }
        return out;
    }

    fake_discord::RuntimeFolder runtime;
    std::mutex tracesMutex;
    std::vector<std::string> traces;
};

// The picture that each expected activity carries, whatever the screen.
const Json largeImage = {{"large_image", "icon"}, {"large_text", "zintra"}};

TEST_F(DiscordClientTest, ThreadConnectsThenMenusPresenceThenTheScreensTimes) {
    FakeDiscord discord(runtime.path / "discord-ipc-0");
    DiscordClient::initialize();
    discord.acceptClient();
    auto handshake = discord.readFrame();
    EXPECT_EQ(handshake.body, (Json{{"v", 1}, {"client_id", MORV_DISCORD_APP_ID}}));
    discord.sendFrame(1, fake_discord::readyFrame);

    // The thread's next poll, at most two seconds on, reads READY and sends the menus.
    EXPECT_EQ(discord.readFrame().body["args"]["activity"],
              (Json{{"details", "In the Menus"}, {"assets", largeImage}, {"instance", false}}));

    struct Case {
        const char* name;
        std::optional<std::string> state, smallImage;
        bool hasStart;
        std::optional<double> end;
        Json expected;  // the activity without details and large image
    };
    // The end is given in milliseconds and sent in whole seconds, cut towards zero: 90000 becomes
    // 90 and -1500 becomes -1. An end of zero sends no timestamps at all. The last value is more
    // than 32 signed bits can hold, even in seconds.
    const Case cases[] = {
        {"details only", std::nullopt, std::nullopt, false, std::nullopt, Json::object()},
        {"end without a start stays relative", "Acc: 0%", "dad", false, 90000,
         {{"state", "Acc: 0%"}, {"timestamps", {{"end", 90}}}}},
        {"negative end", std::nullopt, std::nullopt, false, -1500, {{"timestamps", {{"end", -1}}}}},
        {"zero end", std::nullopt, std::nullopt, false, 0, Json::object()},
        {"end past 2038", std::nullopt, std::nullopt, false, 4102444920000.0, {{"timestamps", {{"end", 4102444920}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscordClient::changePresence("Freeplay", c.state, c.smallImage, c.hasStart, c.end);
        Json activity = discord.readFrame().body["args"]["activity"];
        // A case lists just what is special to it. The fields common to all activities are added
        // to a copy.
        Json expected = c.expected;
        expected["details"] = "Freeplay";
        expected["assets"] = largeImage;
        if (c.smallImage) expected["assets"]["small_image"] = *c.smallImage;
        expected["instance"] = false;
        EXPECT_EQ(activity, expected);
    }

    // A start now, and the time left counted from it.
    std::int64_t before = nowSeconds();
    DiscordClient::changePresence("Bopeebo", std::nullopt, "dad", true, 120000);
    std::int64_t after = nowSeconds();
    Json times = discord.readFrame().body["args"]["activity"]["timestamps"];
    std::int64_t start = times["start"];
    // The clock is read before and after the call, so the start must lie between the two readings
    // even if a second passes meanwhile.
    EXPECT_GE(start, before);
    EXPECT_LE(start, after);
    // The 120000 ms left are counted from the start that was sent, hence start + 120 exactly.
    EXPECT_EQ(times["end"].get<std::int64_t>(), start + 120);
    DiscordClient::changePresence("Bopeebo", std::nullopt, std::nullopt, true);
    EXPECT_FALSE(discord.readFrame().body["args"]["activity"]["timestamps"].contains("end"));

    DiscordClient::shutdown();
    EXPECT_TRUE(discord.clientClosed());
    // After the shutdown this must do nothing, and in particular add no fourth trace line.
    DiscordClient::changePresence("After the end", std::nullopt);

    auto lines = messages();
    // Gives a line's position, or the number of lines when it is absent. So a position below 3
    // means that the line was traced; where it falls among the others is left open.
    auto at = [&](const char* text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_LT(at("Discord Client starting..."), at("Discord Client started."));
    EXPECT_LT(at("Discord Client initialized"), 3);
}

// Tests of one process share the presence: a game that ended must leave none of its own running.
TEST_F(DiscordClientTest, AnEndedGameLeavesNoPresenceRunning) {
    { testsupport::StartedGame game; }
    {
        std::lock_guard lock(tracesMutex);
        // Drops what the ended game traced, so "Discord Client initialized" below can come only
        // from the new start.
        traces.clear();
    }
    FakeDiscord discord(runtime.path / "discord-ipc-0");
    DiscordClient::initialize();
    discord.acceptClient();
    // A handshake is the first frame of a new connection. A client left running from the game
    // would not have sent one here.
    EXPECT_EQ(discord.readFrame().body, (Json{{"v", 1}, {"client_id", MORV_DISCORD_APP_ID}}));
    auto lines = messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Discord Client initialized"), lines.end()) << "started anew";
}

TEST_F(DiscordClientTest, SilentWithoutDiscordAndHandlersTraceTheirCodes) {
    // No fake is listening here. The client still starts and stops, and leaves its usual three
    // lines and no error.
    DiscordClient::initialize();
    DiscordClient::changePresence("In the Menus", std::nullopt);
    DiscordClient::shutdown();
    DiscordClient::onError(4000, "Invalid Client ID");
    DiscordClient::onDisconnected(1, "Pipe\nclosed");
    auto lines = messages();
    // The first three lines come from starting up, the last two from the handlers called directly.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Error! 4000 : Invalid Client ID");
    // The line break inside the message is dropped, which keeps the trace to one line.
    EXPECT_EQ(lines[4], "Disconnected! 1 : Pipeclosed");
}

}  // namespace
