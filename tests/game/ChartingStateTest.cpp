#include "ChartingState.hpp"

#include "Conductor.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"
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

struct Sec {
    std::string notes;
    int length = 16;
    bool mustHit = true;
    int bpm = 120;
    bool changeBPM = false;
};

std::string section(const Sec& s = {}) {
    return R"({"lengthInSteps":)" + std::to_string(s.length) + R"(,"mustHitSection":)" + (s.mustHit ? "true" : "false") +
           R"(,"bpm":)" + std::to_string(s.bpm) + R"(,"changeBPM":)" + (s.changeBPM ? "true" : "false") +
           R"(,"typeOfSection":0,"altAnim":false,"sectionNotes":[)" + s.notes + "]}";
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
    auto song = chart(120, section({R"([0,1,0],[500,6,250])"}) + "," + section({"", 32, false}));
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

TEST_F(Editor, NewChartWithoutAPlayChartAndTheLastSectionKeptInRange) {
    ChartingState::lastSection = 5;
    ChartingState& state = open();
    EXPECT_EQ(state._song->json(), Json::parse(R"({"song":"Test","notes":[{"lengthInSteps":16,"bpm":150,
        "changeBPM":false,"mustHitSection":true,"sectionNotes":[],"typeOfSection":0,"altAnim":false}],"bpm":150,
        "needsVoices":true,"player1":"bf","player2":"dad","speed":1,"validScore":false})"));
    EXPECT_EQ(PlayState::SONG, nullptr) << "the new chart is the editor's own";
    EXPECT_EQ(state.curSection, 0);
    EXPECT_EQ(Conductor::bpm, 150);
    EXPECT_EQ(state.UI_box->selectedTabName(), "Note");
}

TEST_F(Editor, SectionsStartAndDrawAtTheTempoCarriedToThem) {
    // Tempo 120; the second section changes to 240; the fourth asks for 0, which has no step
    // length and so is passed over.
    auto song = chart(120, section() + "," + section({"", 16, true, 240, true}) + "," + section({"[3000,5,300]"}) +
                               "," + section({"", 16, true, 0, true}) + "," + section({"[5062.5,0,0]", 32}));
    ChartingState& state = open(song);
    struct Case {
        int section;
        double start;
        int bpm;
    };
    for (const Case& c : {Case{0, 0, 120}, Case{1, 2000, 240}, Case{2, 3000, 240}, Case{3, 4000, 240},
                          Case{4, 5000, 240}}) {
        state.changeSection(c.section);
        EXPECT_DOUBLE_EQ(state.sectionStartTime(), c.start) << c.section;
        EXPECT_EQ(Conductor::bpm, c.bpm) << c.section;
        EXPECT_DOUBLE_EQ(flx::G::sound->music->time(), 0) << "the test chart has no audio";
    }
    // Section 2: [3000, 5, 300] at 240 (step 62.5) is column 5 at the top, with a hold of 4.8 rows.
    state.changeSection(2);
    ASSERT_EQ(state.curRenderedNotes->length(), 1u);
    const Note& note = *state.curRenderedNotes->members[0];
    EXPECT_EQ(note.x, 200);
    EXPECT_EQ(note.y, 0);
    EXPECT_EQ(note.noteData, 1);
    const flx::Sprite& hold = *state.curRenderedSustains->members[0];
    EXPECT_EQ(hold.x, 220);
    EXPECT_EQ(hold.y, 40);
    EXPECT_EQ(hold.width, 8);
    EXPECT_EQ(hold.height, 192);
    // A 32-step section is twice as high and still stands for 16 steps: one step is 80 px.
    state.changeSection(4);
    EXPECT_EQ(state.gridBG->height, 1280);
    EXPECT_EQ(state.gridBlackLine->height, 1280);
    EXPECT_EQ(state.curRenderedNotes->members[0]->y, 80);
    EXPECT_DOUBLE_EQ(state.getYfromStrum(62.5), 80);
    EXPECT_DOUBLE_EQ(state.getStrumTime(80), 62.5);
}

TEST_F(Editor, MouseAddsSelectsAndDeletesNotesInTheirOwnColumn) {
    // Tempo 120, 16-step sections (2000 ms, 125 ms a step); section 1 has a note in column 2.
    auto song = chart(120, section() + "," + section({"[2375,2,0]"}));
    ChartingState::lastSection = 1;
    ChartingState& state = open(song);
    ASSERT_EQ(state.curSection, 1);

    // Column 6, row 3.
    clickWorld(6 * 40 + 20, 3 * 40 + 20);
    ASSERT_EQ(notesOf(1).size(), 2u);
    EXPECT_EQ(state._song->json()["notes"][1]["sectionNotes"][1], Json::parse("[2375.0,6,0]"));
    ASSERT_TRUE(state.curSelectedNote);
    EXPECT_EQ(state.curSelectedNote->index, 1u);
    const auto autosave = flx::G::save.getString("autosave");
    ASSERT_TRUE(autosave);
    EXPECT_EQ(Song::parseJSONshit(*autosave).section(1).sectionNotes().size(), 2u);
    EXPECT_NE(flx::FileSystem::readText(flx::G::save.filePath()).value_or("").find("2375"), std::string::npos)
        << "flushed";

    // A click on the new note deletes it and leaves the other side's note at that time.
    clickWorld(6 * 40 + 20, 3 * 40 + 20);
    ASSERT_EQ(notesOf(1).size(), 1u);
    EXPECT_DOUBLE_EQ(notesOf(1)[0].noteData, 2);
    EXPECT_FALSE(state.curSelectedNote->index) << "the selection outlived its note";
    state.changeNoteSustain(125);
    EXPECT_DOUBLE_EQ(notesOf(1)[0].sustainLength, 0) << "edits of a removed note change nothing";

    // Undo puts it back in column 6 and selects it; undo again deletes it.
    tap(SDL_SCANCODE_Z, {SDL_SCANCODE_LCTRL});
    ASSERT_EQ(notesOf(1).size(), 2u);
    EXPECT_DOUBLE_EQ(notesOf(1)[1].noteData, 6);
    EXPECT_EQ(state.curSelectedNote->index, 1u);
    tap(SDL_SCANCODE_Z, {SDL_SCANCODE_LCTRL});
    EXPECT_EQ(notesOf(1).size(), 1u);

    // Control and a click select; E and Q change the hold by a step, not below 0.
    game.harness->pressKey(SDL_SCANCODE_LCTRL);
    clickWorld(2 * 40 + 20, 3 * 40 + 20);
    game.harness->releaseKey(SDL_SCANCODE_LCTRL);
    EXPECT_EQ(notesOf(1).size(), 1u);
    EXPECT_EQ(state.curSelectedNote->index, 0u);
    tap(SDL_SCANCODE_E);
    EXPECT_DOUBLE_EQ(notesOf(1)[0].sustainLength, 125);
    EXPECT_DOUBLE_EQ(state.stepperSusLength->value(), 125);
    state.changeNoteSustain(-25);
    tap(SDL_SCANCODE_Q);
    EXPECT_DOUBLE_EQ(notesOf(1)[0].sustainLength, 0);
    state.changeNoteSustain(62.5);
    ASSERT_EQ(state.curRenderedSustains->length(), 1u);
    EXPECT_EQ(state.curRenderedSustains->members[0]->height, 20);

    // Shift leaves the cursor square at the mouse's height; outside the grid it stays put.
    game.harness->pressKey(SDL_SCANCODE_LSHIFT);
    moveTo(100, 157);
    game.harness->releaseKey(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(state.dummyArrow->x, 80);
    EXPECT_EQ(state.dummyArrow->y, 157);
    moveTo(500, 300);
    EXPECT_EQ(state.dummyArrow->x, 80);
}

TEST_F(Editor, TwoEqualNotesInARowNeedTwoDeletions) {
    ChartingState& state = open(chart(120, section({"[250,1,0],[250,1,0],[250,5,0]"})));
    clickWorld(60, 100);
    EXPECT_EQ(notesOf(0).size(), 2u);
    clickWorld(60, 100);
    ASSERT_EQ(notesOf(0).size(), 1u);
    EXPECT_DOUBLE_EQ(notesOf(0)[0].noteData, 5);
    EXPECT_EQ(state.curRenderedNotes->length(), 1u);
}
