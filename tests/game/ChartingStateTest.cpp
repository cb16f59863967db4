#include "ChartingState.hpp"

#include "Conductor.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// A chart record as the reader makes it; sections are given as JSON.
std::shared_ptr<SongData> chart(int bpm, const std::string& sections, const std::string& song = "Test") {
    return std::make_shared<SongData>(Song::parseJSONshit(R"({"song":{"song":")" + song + R"(","bpm":)" +
                                                          std::to_string(bpm) + R"(,"speed":1,"needsVoices":true,)" +
                                                          R"("player1":"bf","player2":"dad","notes":[)" + sections +
                                                          "]}}"));
}

std::string section(const std::string& notes = "", int length = 16, bool mustHit = true, const std::string& extra = "") {
    return R"({"lengthInSteps":)" + std::to_string(length) + R"(,"mustHitSection":)" + (mustHit ? "true" : "false") +
           R"(,"bpm":120,"changeBPM":false,"typeOfSection":0,"altAnim":false,"sectionNotes":[)" + notes + "]" + extra +
           "}";
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        // The editor is entered from a song, so a week library is current.
        Paths::setCurrentLevel("week1");
        flx::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        flx::Trace::setSink(nullptr);
        PlayState::SONG = nullptr;
        ChartingState::lastSection = 0;
        Paths::currentLevel.reset();
        Conductor::songPosition = 0;
        Conductor::bpmChangeMap.clear();
        Conductor::changeBPM(100);
    }

    ChartingState& open(std::shared_ptr<SongData> song = nullptr) {
        PlayState::SONG = std::move(song);
        editor = flx::make<ChartingState>();
        game.enter(editor);
        frame();
        return *editor;
    }

    void frame() { game.harness->frame(); }

    // Screen position of a world point seen through the camera that follows the strum line.
    void moveTo(double worldX, double worldY) {
        game.harness->moveMouse(int(worldX - flx::G::camera->scroll.x), int(worldY - flx::G::camera->scroll.y));
        frame();
    }
    // A click on the world point: the cursor square first follows the mouse there.
    void clickWorld(double worldX, double worldY) {
        moveTo(worldX, worldY);
        game.harness->pressMouse();
        frame();
        game.harness->releaseMouse();
        frame();
    }
    void clickScreen(double x, double y) {
        game.harness->moveMouse(int(x), int(y));
        frame();
        game.harness->pressMouse();
        frame();
        game.harness->releaseMouse();
        frame();
    }
    void clickOn(const flx::Object& widget) { clickScreen(widget.x + 4, widget.y + 4); }
    // The key tapped with the modifiers held.
    void tap(SDL_Scancode key, std::vector<SDL_Scancode> held = {}) {
        for (SDL_Scancode modifier : held) game.harness->pressKey(modifier);
        game.harness->pressKey(key);
        frame();
        game.harness->releaseKey(key);
        for (SDL_Scancode modifier : held) game.harness->releaseKey(modifier);
        frame();
    }

    std::vector<SectionNote> notesOf(std::size_t index) { return editor->_song->section(index).sectionNotes(); }

    std::vector<std::string> traces;
    testsupport::StartedGame game;
    flx::Ref<ChartingState> editor;
};

}  // namespace

TEST_F(Editor, OpensOnThePlayChartWithOneMoreEmptySection) {
    auto song = chart(120, section(R"([0,1,0],[500,6,250])") + "," + section("", 32, false));
    ChartingState& state = open(song);
    EXPECT_EQ(state._song, song) << "the play state's chart itself";
    ASSERT_EQ(song->sectionCount(), 3u);
    const Json& added = song->json()["notes"][2];
    EXPECT_EQ(added, Json::parse(R"({"lengthInSteps":16,"bpm":120,"changeBPM":false,"mustHitSection":true,
                                     "sectionNotes":[],"typeOfSection":0,"altAnim":false})"));
    EXPECT_EQ(state.curRenderedNotes->length(), 2u);
    EXPECT_EQ(state.curRenderedSustains->length(), 1u);
    EXPECT_TRUE(game.harness->savePng(MORV_BUILD_ROOT "/chart-editor.png"));
}
