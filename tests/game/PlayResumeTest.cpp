#include "Conductor.hpp"
#include "Discord.hpp"
#include "FakeDiscord.hpp"
#include "LoadingState.hpp"
#include "Paths.hpp"
#include "PauseSubState.hpp"
#include "PlaySelection.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using fake_discord::Json;

// A play of the tutorial with a Discord client listening, paused and resumed with the keys.
class PlayResume : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the first title screen of a run starts the presence: start it afresh, and only
        // then listen, so that the one connection is this client's.
        DiscordClient::shutdown();
        discord.emplace(runtime.path / "discord-ipc-0");
        DiscordClient::initialize();
        discord->acceptClient();
        discord->readFrame();
        discord->sendFrame(1, fake_discord::readyFrame);
        discord->readFrame();
        flx::G::random.seed(1);
    }

    void TearDown() override {
        DiscordClient::shutdown();
        testsupport::resetPlaySelection();
    }

    // The tutorial without its notes: nothing is judged, so the texts stay as a test sets them.
    // Entered from a menu whose music plays.
    PlayState& start() {
        flx::G::sound->playMusic(Paths::music("freakyMenu"));
        testsupport::ScreenDriver::select("Tutorial");
        for (auto& section : PlayState::SONG->json()["notes"]) section["sectionNotes"] = nlohmann::ordered_json::array();
        play = flx::make<PlayState>();
        driver.game.enter(LoadingState::getNextState(play));
        return *play;
    }

    // The activities sent since the last call, oldest first.
    std::vector<Json> presences() {
        std::vector<Json> sent;
        while (discord->frameWaiting()) sent.push_back(discord->readFrame().body["args"]["activity"]);
        return sent;
    }

    static Json activity(const std::string& details, const std::string& state) {
        return {{"details", details},
                {"state", state},
                {"assets", {{"large_image", "icon"}, {"large_text", "zintra"}, {"small_image", "gf"}}},
                {"instance", false}};
    }

    void pause() {
        driver.tap(SDL_SCANCODE_RETURN);
        ASSERT_TRUE(std::dynamic_pointer_cast<PauseSubState>(play->subState()));
        ASSERT_TRUE(play->paused);
    }

    // Accept on the first row of the pause menu, "Resume".
    void resume() {
        driver.tap(SDL_SCANCODE_RETURN);
        ASSERT_EQ(play->subState(), nullptr);
    }

    fake_discord::RuntimeFolder runtime;
    std::optional<fake_discord::FakeDiscord> discord;
    testsupport::ScreenDriver driver;
    flx::Ref<PlayState> play;
};

std::int64_t nowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

TEST_F(PlayResume, DuringTheCountdownTheTimerGoesOnWithoutAResync) {
    PlayState& ps = start();
    EXPECT_EQ(presences().front(), activity("Freeplay Tutorial (Normal) N/A", "\nAcc: 0% | Score: 0 | Misses: 0"))
        << "the first presence, of an empty play";
    driver.runFor(0.7);
    presences();
    pause();
    EXPECT_FALSE(ps.startTimer->active);
    EXPECT_EQ(presences().back(), activity("PAUSED on Tutorial (Normal) N/A", "Acc: 0% | Score: 0 | Misses: 0"));
    const int ticks = ps.startTimer->elapsedLoops();
    driver.runFor(1);
    EXPECT_EQ(ps.startTimer->elapsedLoops(), ticks) << "paused";

    const double clock = Conductor::songPosition;
    resume();
    EXPECT_FALSE(ps.paused);
    EXPECT_TRUE(ps.startTimer->active);
    EXPECT_TRUE(ps.startingSong);
    EXPECT_NEAR(Conductor::songPosition, clock, 2 * 1000.0 / 120) << "the clock is not pulled onto the music";
    EXPECT_FALSE(flx::G::sound->music->playing()) << "nor the menu's music played again";
    const std::vector<Json> sent = presences();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back(), activity("Freeplay", "Tutorial (Normal) N/A")) << "no times while counting down";
    driver.runFor(0.7);
    EXPECT_GT(ps.startTimer->elapsedLoops(), ticks);

    // Closing while not paused changes nothing of the play.
    presences();
    const double before = Conductor::songPosition;
    ps.closeSubState();
    EXPECT_EQ(Conductor::songPosition, before);
    driver.game.harness->frame();
    EXPECT_TRUE(presences().empty());
    EXPECT_TRUE(ps.startTimer->active);
    EXPECT_FALSE(ps.paused);
}

TEST_F(PlayResume, AfterTheSongStartedTheVocalsAreResyncedAndTheTimeLeftShown) {
    PlayState& ps = start();
    ASSERT_TRUE(driver.runUntil([&] { return !ps.startingSong; }));
    driver.runFor(1);
    ps.songScore = 700;
    ps.accuracy = 98.456;
    PlayState::goods = 1;
    PlayState::misses = 0;
    driver.game.harness->frame();
    presences();

    pause();
    EXPECT_EQ(presences().back(),
              activity("PAUSED on Tutorial (Normal) (GFC) AA.", "Acc: 98.46% | Score: 700 | Misses: 0"));
    // Let the clock wander ahead of the music while paused: it waits for the music rather than
    // run back, and the vocals go with the music.
    Conductor::songPosition += 400;
    const double clock = Conductor::songPosition;
    resume();
    const double music = flx::G::sound->music->time();
    EXPECT_NEAR(Conductor::songPosition, clock, 1e-6);
    EXPECT_NEAR(music, clock - 400, 2 * 1000.0 / 120);
    EXPECT_NEAR(ps.vocals->time(), music, 2 * 1000.0 / 120);
    EXPECT_TRUE(ps.vocals->playing());

    const std::int64_t now = nowSeconds();
    // The resume's own presence, with the times; a step of the next frame may follow it.
    Json resumed;
    for (const Json& sent : presences()) {
        if (sent.contains("timestamps") && sent["state"].get<std::string>().starts_with("\n")) resumed = sent;
    }
    ASSERT_TRUE(resumed.is_object());
    const Json times = resumed["timestamps"];
    resumed.erase("timestamps");
    EXPECT_EQ(resumed,
              activity("Freeplay Tutorial (Normal) (GFC) AA.", "\nAcc: 98.46% | Score: 700 | Misses: 0"));
    EXPECT_NEAR(double(times["start"].get<std::int64_t>()), double(now), 1);
    EXPECT_NEAR(double(times["end"].get<std::int64_t>() - times["start"].get<std::int64_t>()),
                (ps.songLength - Conductor::songPosition) / 1000, 1.5)
        << "the time left";

    // Once the music is there the clock goes on with it, and the steps report.
    ASSERT_TRUE(driver.runUntil([&] { return Conductor::songPosition > clock + 1; }, 1));
    EXPECT_NEAR(Conductor::songPosition, flx::G::sound->music->time(), 2 * 1000.0 / 120);
    presences();
    ASSERT_TRUE(driver.runUntil([&] { return !presences().empty(); }, 1));
    driver.game.harness->frames(20);
    Json step = presences().back();
    ASSERT_TRUE(step.contains("timestamps"));
    step.erase("timestamps");
    EXPECT_EQ(step, activity("Freeplay Tutorial (Normal) (GFC) AA.", "Acc: 98.46% | Score: 700 | Misses: 0"));

    ps.health = 0;
    driver.game.harness->frame();
    const std::vector<Json> sent = presences();
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        activity("GAME OVER -- Tutorial (Normal) (GFC) AA.", "\nAcc: 98.46% | Score: 700 | Misses: 0")),
              sent.end());
}
