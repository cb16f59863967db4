/*
 * Runs the chart editor through simulated mouse, keys and typed text, and checks the chart's JSON,
 * the music position and the sprites drawn. chart() and section() write JSON that goes through the
 * game's own reader; Editor::open hands the result to PlayState::SONG, enters a ChartingState and
 * runs a frame, after which the input helpers can act on it. Input is taken up as frames run, so
 * the helpers follow a press and a release with a frame. The chart, the last section, the tempo
 * and the current level are static, so TearDown puts them back. Later fixtures add a song with
 * audio, the tab panels and saving to files.
 */
#include "ChartingState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"
#include "TraceCapture.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/ui/Button.hpp"
#include "flx/ui/UIDropDownMenu.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// A chart record as the reader makes it; sections are given as JSON.
std::shared_ptr<SongData> chart(int bpm, const std::string& sections, const std::string& song = "Test") {
    // The texts are joined in as they are, so several sections need commas between them and the
    // song name must not contain quotes or backslashes.
    return std::make_shared<SongData>(Song::parseJSONshit(R"({"song":{"song":")" + song + R"(","bpm":)" +
                                                          std::to_string(bpm) + R"(,"speed":1,"needsVoices":true,)" +
                                                          R"("player1":"bf","player2":"dad","notes":[)" + sections +
                                                          "]}}"));
}

// The values of one section, with defaults for a plain one. Its tempo counts only with changeBPM
// set: the audio tests use the default 120 in a chart of 100 and still get sections of 2400 ms.
struct Sec {
    // The inside of the JSON array: notes as [time in ms, column 0 to 7, hold in ms], with commas
    // between them.
    std::string notes;
    int length = 16;
    bool mustHit = true;
    int bpm = 120;
    bool changeBPM = false;
};

// The notes text isn't checked here, which lets a test put in entries that are no notes at all.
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
    }
    // Runs before the fixture's members are destroyed, so the game still exists while the shared
    // state is put back.
    void TearDown() override {
        PlayState::SONG = nullptr;
        ChartingState::lastSection = 0;
        Paths::currentLevel.reset();
        Conductor::songPosition = 0;
        Conductor::bpmChangeMap.clear();
        Conductor::changeBPM(100);
    }

    // Without a song the editor makes its own chart. A test that wants to open on a certain
    // section must set lastSection before this call.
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
        // The grid moves with the camera, so the scroll is taken off to get the place on screen.
        // Cells are 40 pixels wide and high, so column 6, row 3 has its centre at (260, 140).
        game.harness->moveMouse(int(worldX - flx::G::camera->scroll.x), int(worldY - flx::G::camera->scroll.y));
        frame();
    }
    // A click on the world point: the cursor square first follows the mouse there.
    void clickWorld(double worldX, double worldY) {
        moveTo(worldX, worldY);
        game.harness->pressMouse();
        // The press gets a frame of its own; pressed and released between two frames, the button
        // might not be seen as down.
        frame();
        game.harness->releaseMouse();
        frame();
    }
    // Takes the coordinates as they are, without the camera's scroll, which suits the panel's
    // widgets.
    void clickScreen(double x, double y) {
        game.harness->moveMouse(int(x), int(y));
        frame();
        game.harness->pressMouse();
        frame();
        game.harness->releaseMouse();
        frame();
    }
    // Four pixels in from the corner, so that small widgets such as check boxes are hit too.
    void clickOn(const flx::Object& widget) { clickScreen(widget.x + 4, widget.y + 4); }
    // The key tapped with the modifiers held.
    void tap(SDL_Scancode key, std::vector<SDL_Scancode> held = {}) {
        // The modifiers go down before the key and come up after it, so the frame that sees the
        // key also sees them.
        for (SDL_Scancode modifier : held) game.harness->pressKey(modifier);
        game.harness->pressKey(key);
        frame();
        game.harness->releaseKey(key);
        for (SDL_Scancode modifier : held) game.harness->releaseKey(modifier);
        frame();
    }

    // Returns a list of its own: one taken earlier doesn't follow later edits, so tests call this
    // again after an action.
    std::vector<SectionNote> notesOf(std::size_t index) { return editor->_song->section(index).sectionNotes(); }

    // Declared first, so the game is built before the other two members and destroyed after them.
    testsupport::StartedGame game;
    testsupport::TraceCapture traces;
    flx::Ref<ChartingState> editor;
};

}  // namespace

TEST_F(Editor, OpensOnThePlayChartWithOneMoreEmptySection) {
    auto song = chart(120, section({"[0,1,0],[500,6,250],[250,4,0],[375,3,125],[625,0,0],[750,7,0],[875,2,0]"}) +
                               "," + section({"", 32, false}));
    ChartingState& state = open(song);
    // The same object and not an equal one, so edits reach the chart that the play state holds.
    EXPECT_EQ(state._song, song) << "the play state's chart itself";
    // Two sections were given; the editor adds the third on opening.
    ASSERT_EQ(song->sectionCount(), 3u);
    const Json& added = song->json()["notes"][2];
    // Json keeps its keys in order, and that order counts in the comparison.
    EXPECT_EQ(added, Json::parse(R"({"lengthInSteps":16,"bpm":120,"changeBPM":false,"mustHitSection":true,
                                     "sectionNotes":[],"typeOfSection":0,"altAnim":false})"));
    EXPECT_EQ(state.curRenderedNotes->length(), 7u);
    // Of the seven notes, two have a hold above 0: 250 and 125.
    EXPECT_EQ(state.curRenderedSustains->length(), 2u);
    // The picture is written only if picturePath gives a path; otherwise the step is passed over.
    if (auto path = testsupport::picturePath("chart-editor.png")) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }
}

TEST_F(Editor, NewChartWithoutAPlayChartAndTheLastSectionKeptInRange) {
    // Far beyond the new chart, which has one section, so the editor must fall back to section 0.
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
    // At 120 a step is 125 ms and a section 2000; at 240 it is 62.5 ms and 1000. That gives the
    // starts 0, 2000, 3000, 4000 and 5000.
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
    // Five columns of 40 pixels. The position keeps the column, while noteData below is the lane,
    // 5 - 4 = 1.
    EXPECT_EQ(note.x, 200);
    EXPECT_EQ(note.y, 0);
    EXPECT_EQ(note.noteData, 1);
    const flx::Sprite& hold = *state.curRenderedSustains->members[0];
    // Half a cell to the right of the note, and from 40 downwards, just under its cell. The height
    // is 300 / 62.5 = 4.8 rows of 40, or 192.
    EXPECT_EQ(hold.x, 220);
    EXPECT_EQ(hold.y, 40);
    EXPECT_EQ(hold.width, 8);
    EXPECT_EQ(hold.height, 192);
    // A 32-step section is twice as high and still stands for 16 steps: one step is 80 px.
    state.changeSection(4);
    // 32 rows of 40 pixels.
    EXPECT_EQ(state.gridBG->height, 1280);
    EXPECT_EQ(state.gridBlackLine->height, 1280);
    // The note lies 62.5 ms after the section's start at 5000, which is one step. The two
    // conversions below must undo one another.
    EXPECT_EQ(state.curRenderedNotes->members[0]->y, 80);
    EXPECT_DOUBLE_EQ(state.getYfromStrum(62.5), 80);
    EXPECT_DOUBLE_EQ(state.getStrumTime(80), 62.5);
}

TEST_F(Editor, MouseAddsSelectsAndDeletesNotesInTheirOwnColumn) {
    // Tempo 120, 16-step sections (2000 ms, 125 ms a step); section 1 has a note in column 2.
    auto song = chart(120, section() + "," + section({"[2375,2,0]"}));
    // Set before opening, so that the editor starts on section 1.
    ChartingState::lastSection = 1;
    ChartingState& state = open(song);
    ASSERT_EQ(state.curSection, 1);

    // Column 6, row 3.
    clickWorld(6 * 40 + 20, 3 * 40 + 20);
    // Row 3 is 2000 + 3 x 125 = 2375 ms, the time of the note already in column 2. Columns 2 and 6
    // are the same lane on different sides, so this shows that the two are kept apart.
    ASSERT_EQ(notesOf(1).size(), 2u);
    EXPECT_EQ(state._song->json()["notes"][1]["sectionNotes"][1], Json::parse("[2375.0,6,0]"));
    ASSERT_TRUE(state.curSelectedNote);
    // The selection holds a position in the section's list; a new note goes to the end.
    EXPECT_EQ(state.curSelectedNote->index, 1u);
    const auto autosave = flx::G::save.getString("autosave");
    // Adding a note writes the autosave, which must read back as a chart with both notes.
    ASSERT_TRUE(autosave);
    EXPECT_EQ(Song::parseJSONshit(*autosave).section(1).sectionNotes().size(), 2u);
    // Looks into the file itself, since the slot in memory would hold the note even if nothing had
    // been written.
    EXPECT_NE(flx::FileSystem::readText(flx::G::save.filePath()).value_or("").find("2375"), std::string::npos)
        << "flushed";

    // A click on the new note deletes it and leaves the other side's note at that time.
    clickWorld(6 * 40 + 20, 3 * 40 + 20);
    ASSERT_EQ(notesOf(1).size(), 1u);
    EXPECT_DOUBLE_EQ(notesOf(1)[0].noteData, 2);
    // The selection object remains, but without an index, and the hold change that follows must
    // not fall on the note that moved up.
    EXPECT_FALSE(state.curSelectedNote->index) << "the selection outlived its note";
    state.changeNoteSustain(125);
    EXPECT_DOUBLE_EQ(notesOf(1)[0].sustainLength, 0) << "edits of a removed note change nothing";

    // Undo puts it back in column 6 and selects it; undo again deletes it.
    tap(SDL_SCANCODE_Z, {SDL_SCANCODE_LCTRL});
    // The note returns at the end of the list, so its index is 1 again.
    ASSERT_EQ(notesOf(1).size(), 2u);
    EXPECT_DOUBLE_EQ(notesOf(1)[1].noteData, 6);
    EXPECT_EQ(state.curSelectedNote->index, 1u);
    // The restored note is selected, so this undo removes it where the previous one brought it
    // back.
    tap(SDL_SCANCODE_Z, {SDL_SCANCODE_LCTRL});
    EXPECT_EQ(notesOf(1).size(), 1u);

    // Control and a click select; E and Q change the hold by a step, not below 0.
    game.harness->pressKey(SDL_SCANCODE_LCTRL);
    clickWorld(2 * 40 + 20, 3 * 40 + 20);
    game.harness->releaseKey(SDL_SCANCODE_LCTRL);
    EXPECT_EQ(notesOf(1).size(), 1u);
    EXPECT_EQ(state.curSelectedNote->index, 0u);
    tap(SDL_SCANCODE_E);
    // One step at tempo 120.
    EXPECT_DOUBLE_EQ(notesOf(1)[0].sustainLength, 125);
    EXPECT_DOUBLE_EQ(state.stepperSusLength->value(), 125);
    // Leaves 100, less than a step, so Q would reach -25 and has to stop at 0.
    state.changeNoteSustain(-25);
    tap(SDL_SCANCODE_Q);
    EXPECT_DOUBLE_EQ(notesOf(1)[0].sustainLength, 0);
    state.changeNoteSustain(62.5);
    ASSERT_EQ(state.curRenderedSustains->length(), 1u);
    // 62.5 ms is half a step and so half a row of 40 pixels.
    EXPECT_EQ(state.curRenderedSustains->members[0]->height, 20);

    // Shift leaves the cursor square at the mouse's height; outside the grid it stays put.
    game.harness->pressKey(SDL_SCANCODE_LSHIFT);
    // 100 lies in column 2, which starts at 80. The height stays 157; without Shift it would be
    // set to a row, 120.
    moveTo(100, 157);
    game.harness->releaseKey(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(state.dummyArrow->x, 80);
    EXPECT_EQ(state.dummyArrow->y, 157);
    // The eight columns end at 320, so 500 is outside and the square keeps its place.
    moveTo(500, 300);
    EXPECT_EQ(state.dummyArrow->x, 80);
}

// With nothing selected, undo brings back the note deleted last, in its own column.
TEST_F(Editor, UndoBringsBackTheLastDeletedNote) {
    ChartingState& state = open(chart(120, section({"[250,1,0],[500,5,0]"})));
    ASSERT_FALSE(state.curSelectedNote);
    // Column 1, row 2: the note at 250 ms, which the click deletes without selecting anything.
    clickWorld(60, 100);
    ASSERT_EQ(notesOf(0).size(), 1u);
    tap(SDL_SCANCODE_Z, {SDL_SCANCODE_LCTRL});
    const std::vector<SectionNote> notes = notesOf(0);
    // The note comes back behind the one that was left.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_DOUBLE_EQ(notes[1].noteData, 1);
    EXPECT_DOUBLE_EQ(notes[1].strumTime, 250);
}

TEST_F(Editor, TwoEqualNotesInARowNeedTwoDeletions) {
    ChartingState& state = open(chart(120, section({"[250,1,0],[250,1,0],[250,5,0]"})));
    // Both notes match time and column, but one click may take only one of them. The note in
    // column 5 has the same time and lane on the other side and must outlast both clicks.
    clickWorld(60, 100);
    EXPECT_EQ(notesOf(0).size(), 2u);
    clickWorld(60, 100);
    ASSERT_EQ(notesOf(0).size(), 1u);
    EXPECT_DOUBLE_EQ(notesOf(0)[0].noteData, 5);
    EXPECT_EQ(state.curRenderedNotes->length(), 1u);
}

// Three notes stacked in the first cell of column 1 (125 ms a step: drawn 0, 6 and 12 px down).
// Each selection or deletion draws the notes anew, and the click's walk goes on through them.
TEST_F(Editor, AClickOnStackedNotesActsOnEachNoteItsWalkMeets) {
    ChartingState& state = open(chart(120, section({"[0,1,0],[20,1,0],[40,1,0]"})));
    game.harness->pressKey(SDL_SCANCODE_LCTRL);
    clickWorld(60, 30);
    game.harness->releaseKey(SDL_SCANCODE_LCTRL);
    ASSERT_TRUE(state.curSelectedNote);
    // Control makes the click select and not delete, so the list keeps its three notes and the
    // last one met stays selected.
    EXPECT_EQ(state.curSelectedNote->index, 2u) << "each one selected in turn";
    EXPECT_EQ(notesOf(0).size(), 3u);

    // The first goes; the walk's next index in the new list is the third note, which goes too.
    clickWorld(60, 30);
    ASSERT_EQ(notesOf(0).size(), 1u);
    EXPECT_DOUBLE_EQ(notesOf(0)[0].strumTime, 20);
}

// The generated song "Tutorial" has audio; its tempo here is 100 (150 ms a step, 2400 ms a section).
class EditorWithAudio : public Editor {
protected:
    // The song name is what leads to the audio; the default "Test" has none.
    ChartingState& openTutorial(const std::string& sections) { return open(chart(100, sections, "Tutorial")); }
    double musicTime() const { return flx::G::sound->music->time(); }
};

TEST_F(EditorWithAudio, SectionKeysMoveTheMusicToTheSectionStart) {
    // Four sections and the one added on opening, so the valid numbers are 0 to 4.
    ChartingState& state = openTutorial(section() + "," + section() + "," + section() + "," + section());
    // Five sections of 2400 ms end at 12000, so the music can reach all the starts used below.
    ASSERT_GT(flx::G::sound->music->length(), 12000);
    struct Case {
        SDL_Scancode key;
        bool shift;
        int section;
    };
    // Shift moves by four. From 2 to the left or from 1 to the right that would leave the chart,
    // and the section stays as it is; from 0 to the right it reaches 4.
    for (const Case& c : {Case{SDL_SCANCODE_RIGHT, false, 1}, Case{SDL_SCANCODE_D, false, 2},
                          Case{SDL_SCANCODE_LEFT, true, 2}, Case{SDL_SCANCODE_A, false, 1},
                          Case{SDL_SCANCODE_RIGHT, true, 1}, Case{SDL_SCANCODE_D, true, 1},
                          Case{SDL_SCANCODE_LEFT, false, 0}, Case{SDL_SCANCODE_RIGHT, true, 4}}) {
        tap(c.key, c.shift ? std::vector{SDL_SCANCODE_LSHIFT} : std::vector<SDL_Scancode>{});
        EXPECT_EQ(state.curSection, c.section) << SDL_GetScancodeName(c.key) << (c.shift ? " with shift" : "");
        EXPECT_DOUBLE_EQ(musicTime(), 2400.0 * c.section);
    }
    // Four sections of 2400 ms are 9.6 seconds, and four times 16 steps are 64.
    EXPECT_EQ(state.bpmTxt->text().substr(0, 5), "9.6 /");
    EXPECT_NE(state.bpmTxt->text().find("\nSection: 4\nCurStep: 64"), std::string::npos) << state.bpmTxt->text();

    // R goes back to the section's start, Shift+R to the song's.
    flx::G::sound->music->setTime(10500);
    tap(SDL_SCANCODE_R);
    EXPECT_DOUBLE_EQ(musicTime(), 9600);
    EXPECT_EQ(state.curSection, 4);
    tap(SDL_SCANCODE_R, {SDL_SCANCODE_LSHIFT});
    EXPECT_DOUBLE_EQ(musicTime(), 0);
    EXPECT_EQ(state.curSection, 0);
}

TEST_F(EditorWithAudio, ScrubbingWithTheKeysAndTheWheel) {
    ChartingState& state = openTutorial(section() + "," + section() + "," + section());
    state.changeSection(2);
    ASSERT_DOUBLE_EQ(musicTime(), 4800);
    // 700 ms of song a second held; 60 steps of 1/120 s.
    game.harness->pressKey(SDL_SCANCODE_W);
    game.harness->frames(60);
    game.harness->releaseKey(SDL_SCANCODE_W);
    frame();
    EXPECT_NEAR(musicTime(), 4800 - 350, 1e-6);
    game.harness->pressKey(SDL_SCANCODE_S);
    game.harness->frames(12);
    game.harness->releaseKey(SDL_SCANCODE_S);
    frame();
    EXPECT_NEAR(musicTime(), 4450 + 70, 1e-6);
    // With Shift, two steps a press.
    tap(SDL_SCANCODE_W, {SDL_SCANCODE_LSHIFT});
    EXPECT_NEAR(musicTime(), 4520 - 300, 1e-6);
    tap(SDL_SCANCODE_S, {SDL_SCANCODE_LSHIFT});
    tap(SDL_SCANCODE_S, {SDL_SCANCODE_LSHIFT});
    EXPECT_NEAR(musicTime(), 4220 + 600, 1e-6);
    // A notch towards the user moves on by 0.4 steps.
    game.harness->scrollWheel(-1);
    frame();
    // 0.4 x 150 = 60 ms.
    EXPECT_NEAR(musicTime(), 4820 + 60, 1e-6);
    EXPECT_NEAR(state.vocals->time(), musicTime(), 1e-6);
    // Never before the song's start.
    state.changeSection(0);
    // Two steps back from 0 must stop at 0.
    tap(SDL_SCANCODE_W, {SDL_SCANCODE_LSHIFT});
    EXPECT_DOUBLE_EQ(musicTime(), 0);
    EXPECT_FALSE(flx::G::sound->music->playing());
}

TEST_F(EditorWithAudio, PlaybackTurnsThePagesAndAddsSectionsPastTheEnd) {
    ChartingState& state = openTutorial(section() + "," + section());
    // Two sections and the added one, which ends at 7200 ms.
    ASSERT_EQ(state._song->sectionCount(), 3u);
    tap(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(flx::G::sound->music->playing());
    ASSERT_TRUE(state.vocals->playing());
    std::vector<int> shown;
    // Runs to 7400 ms, 200 past the chart's end, so the editor has to add a fourth section. The
    // limit of 400 frames keeps the loop from hanging if the music stands still.
    for (int i = 0; i < 400 && musicTime() < 7400; ++i) {
        game.harness->frame(25);
        if (shown.empty() || shown.back() != state.curSection) shown.push_back(state.curSection);
        // The strum line runs down the section shown.
        EXPECT_NEAR(state.strumLine->y, std::fmod(musicTime() - 2400 * state.curSection, 2400) / 150 * 40, 40);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(state._song->sectionCount(), 4u);
    // The section added during playback has the same defaults as the one added on opening.
    EXPECT_EQ(state._song->json()["notes"][3]["lengthInSteps"], 16);
    EXPECT_EQ(state._song->json()["notes"][3]["mustHitSection"], true);
    tap(SDL_SCANCODE_SPACE);
    EXPECT_FALSE(flx::G::sound->music->playing());
    EXPECT_FALSE(state.vocals->playing());
    const double pausedAt = musicTime();
    // A quarter of a second of frames during which the paused music must not move.
    game.harness->frames(10, 25);
    EXPECT_DOUBLE_EQ(musicTime(), pausedAt);
    EXPECT_EQ(state.curSection, 3) << "no page turns back by itself";
}

TEST_F(EditorWithAudio, PagesTurnPastSectionsOfTheLargestLength) {
    // A section lasts 16 steps whatever length it states, so section 1 still ends at 4800 ms and
    // playback to 5000 must reach section 2. INT_MAX is the largest value the length can take in
    // an int.
    ChartingState& state = openTutorial(section() + "," + section({"", INT_MAX}));
    tap(SDL_SCANCODE_SPACE);
    for (int i = 0; i < 400 && musicTime() < 5000; ++i) game.harness->frame(25);
    EXPECT_EQ(state.curSection, 2);
}

TEST_F(EditorWithAudio, WritingNotesOnTheNoteTabAtTheMusicsTime) {
    // Column 5 is lane 1 on the other side, the lane written below; the note in column 2 is in
    // another lane and must stay.
    ChartingState& state = openTutorial(section() + "," + section({"[2400,5,0],[2400,2,0]"}));
    // Alt works on the Note tab only; Tab and Shift+Tab go round the three.
    struct Step {
        SDL_Scancode key;
        bool shift;
        std::string tab;
        bool writing;
    };
    for (const Step& s : {Step{SDL_SCANCODE_TAB, false, "Section", false}, Step{SDL_SCANCODE_LALT, false, "Section", false},
                          Step{SDL_SCANCODE_TAB, false, "Song", false}, Step{SDL_SCANCODE_TAB, false, "Note", false},
                          Step{SDL_SCANCODE_TAB, true, "Song", false}, Step{SDL_SCANCODE_TAB, true, "Section", false},
                          Step{SDL_SCANCODE_TAB, true, "Note", false}, Step{SDL_SCANCODE_LALT, false, "Note", true}}) {
        tap(s.key, s.shift ? std::vector{SDL_SCANCODE_LSHIFT} : std::vector<SDL_Scancode>{});
        EXPECT_EQ(state.UI_box->selectedTabName(), s.tab);
        EXPECT_EQ(state.writingNotes, s.writing);
    }
    EXPECT_EQ(state.writingNotesText->text(), "WRITING NOTES");

    // The section keys are off while writing; the first player's down writes lane 1 at 2400 ms,
    // replacing a note of either side there in that lane.
    tap(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(state.curSection, 0);
    // Called directly because the keys don't change sections now; it also moves the music to 2400
    // ms, the time at which notes are written.
    state.changeSection(1);
    // The first press replaces the note in column 5, the second replaces the one just written, so
    // two notes remain after both.
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    auto notes = notesOf(1);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_DOUBLE_EQ(notes[0].noteData, 2);
    EXPECT_DOUBLE_EQ(notes[1].strumTime, 2400);
    EXPECT_DOUBLE_EQ(notes[1].noteData, 1);
    // One such trace line for each of the two presses.
    EXPECT_EQ(std::count_if(traces.lines().begin(), traces.lines().end(), [](const std::string& t) { return t.ends_with(": GAMING"); }),
              2);
    EXPECT_FALSE(state.curSelectedNote) << "written notes are not selected";
    EXPECT_FALSE(flx::G::save.getString("autosave")) << "nor autosaved";
}

namespace {

// The widget of a tab group by its label, name or kind.
template <typename T>
flx::Ref<T> widget(const ChartingState& state, const std::string& tab, const std::function<bool(const T&)>& which) {
    // Goes two levels deep: the box holds a group for a tab under the tab's name, and that group
    // holds the widgets. The first widget of type T that passes the test is returned, so the test
    // must be narrow enough; null means that none did.
    for (const auto& member : state.UI_box->group.members) {
        auto* ui = dynamic_cast<flx::UI*>(member.get());
        if (!ui || ui->name != tab) continue;
        for (const auto& part : ui->group.members) {
            auto found = std::dynamic_pointer_cast<T>(part);
            if (found && which(*found)) return found;
        }
    }
    return nullptr;
}

// The whole label must match, letter case included. The type is named at the call because it can't
// be deduced from a lambda.
flx::Ref<flx::Button> button(const ChartingState& state, const std::string& tab, const std::string& label) {
    return widget<flx::Button>(state, tab, [&](const flx::Button& b) { return b.label()->text() == label; });
}

flx::Ref<flx::UICheckBox> checkBox(const ChartingState& state, const std::string& tab, const std::string& label) {
    return widget<flx::UICheckBox>(state, tab, [&](const flx::UICheckBox& b) { return b.getLabel()->text() == label; });
}

}  // namespace

class EditorPanels : public Editor {
protected:
    void showTab(const std::string& name) {
        // With three tabs two taps reach whichever is wanted; the limit ends the loop when the
        // name is wrong.
        for (int i = 0; i < 3 && editor->UI_box->selectedTabName() != name; ++i) tap(SDL_SCANCODE_TAB);
    }
    // Types the number into the stepper's field and commits it by leaving the field (Enter would
    // also start the play-test).
    void typeNumber(const flx::UINumericStepper& stepper, const std::string& text) {
        clickScreen(stepper.x + 5, stepper.y + 8);
        // Puts the cursor behind the last character, so that 12 backspaces empty a field of up to
        // 12 characters.
        tap(SDL_SCANCODE_END);
        for (int i = 0; i < 12; ++i) tap(SDL_SCANCODE_BACKSPACE);
        game.harness->typeText(text);
        frame();
        clickScreen(900, 400);
    }
    flx::Ref<flx::UINumericStepper> stepper(const std::string& tab, const std::string& name) {
        return widget<flx::UINumericStepper>(*editor, tab, [&](const flx::UINumericStepper& s) { return s.name == name; });
    }
    // Read anew at every call, so a check sees the chart as it is after the action.
    SectionData shown() { return editor->_song->section(std::size_t(editor->curSection)); }
};

TEST_F(EditorPanels, EachControlAndItsEffectOnTheChart) {
    // The section is the opponent's, yet the check box starts ticked, which the "must hit" case
    // below builds on.
    ChartingState& state = open(chart(120, section({"[0,1,100]", 16, false})));
    const std::vector<std::string> characters = CoolUtil::coolTextFile(Paths::txt("characterList"));
    ASSERT_GE(characters.size(), 3u);
    EXPECT_TRUE(state.check_mustHitSection->checked) << "as built, until a section is loaded into the tab";
    // Kept outside the cases because one lambda of the last case sets it and the other reads it.
    std::size_t firstShown = 0;
    struct Case {
        std::string name;
        std::string tab;
        std::function<void()> act;
        std::function<void()> expect;
    };
    // All cases work on one editor in this order, and some need an earlier one: "change tempo"
    // expects the section tempo of 0 typed before it, and "unmute" undoes "mute".
    const std::vector<Case> cases = {
        {"length 0 is 4", "Section", [&] { typeNumber(*state.stepperLength, "0"); },
         [&] {
             EXPECT_EQ(state.stepperLength->value(), 4);
             EXPECT_EQ(shown().lengthInSteps(), 4);
             // Four rows of 40 pixels.
             EXPECT_EQ(state.gridBG->height, 160);
         }},
        {"length 20", "Section", [&] { typeNumber(*state.stepperLength, "20"); },
         [&] { EXPECT_EQ(shown().lengthInSteps(), 20); }},
        {"section tempo 0 is stored as 0", "Section", [&] { typeNumber(*state.stepperSectionBPM, "0"); },
         [&] {
             // The stepper's own value stops at its minimum of 0.1, while the chart and the field
             // keep the 0 that was typed.
             EXPECT_DOUBLE_EQ(state.stepperSectionBPM->value(), 0.1);
             EXPECT_EQ(state.stepperSectionBPM->field()->text(), "0");
             EXPECT_EQ(shown().json()["bpm"], 0);
         }},
        {"change tempo", "Section", [&] { clickOn(*state.check_changeBPM); },
         [&] {
             EXPECT_TRUE(shown().changeBPM());
             EXPECT_EQ(Conductor::bpm, 120) << "a section tempo of 0 is passed over";
         }},
        {"alternate animation", "Section", [&] { clickOn(*state.check_altAnim); },
         [&] { EXPECT_TRUE(shown().altAnim()); }},
        {"must hit off swaps the icons", "Section", [&] { clickOn(*state.check_mustHitSection); },
         [&] {
             // The box was still ticked, so the click unticks it and writes false, the value the
             // section already had. The icons then show the opponent on the left.
             EXPECT_FALSE(shown().mustHitSection());
             EXPECT_EQ(state.leftIcon->animation.name(), "dad");
             EXPECT_EQ(state.rightIcon->animation.name(), "bf");
         }},
        {"hold without a selection", "Note", [&] { typeNumber(*state.stepperSusLength, "250"); },
         [&] { EXPECT_DOUBLE_EQ(shown().note(0).sustainLength, 100); }},
        {"hold of the selected note", "Note",
         [&] {
             // Control and a click on column 1, row 0 select the note at 0 ms without deleting it;
             // the stepper then shows the note's hold of 100.
             game.harness->pressKey(SDL_SCANCODE_LCTRL);
             clickWorld(60, 20);
             game.harness->releaseKey(SDL_SCANCODE_LCTRL);
             EXPECT_DOUBLE_EQ(state.stepperSusLength->value(), 100);
             typeNumber(*state.stepperSusLength, "250");
         },
         [&] {
             EXPECT_DOUBLE_EQ(shown().note(0).sustainLength, 250);
             // 250 ms at 125 ms a step are two rows.
             EXPECT_EQ(state.curRenderedSustains->members.at(0)->height, 80);
         }},
        {"song tempo", "Song", [&] { typeNumber(*stepper("Song", "song_bpm"), "200"); },
         [&] {
             EXPECT_EQ(state.tempBpm, 200);
             // The typed tempo goes to tempBpm first and reaches the chart when a frame is run.
             EXPECT_EQ(state._song->bpm(), 200) << "written back by the frame update";
         }},
        {"speed", "Song", [&] { typeNumber(*stepper("Song", "song_speed"), "2.5"); },
         [&] { EXPECT_DOUBLE_EQ(state._song->speed(), 2.5); }},
        {"voice track", "Song", [&] { clickOn(*checkBox(state, "Song", "Has voice track")); },
         [&] { EXPECT_FALSE(state._song->needsVoices()); }},
        {"mute", "Song", [&] { clickOn(*checkBox(state, "Song", "Mute Instrumental (in editor)")); },
         [&] { EXPECT_EQ(flx::G::sound->music->volume(), 0); }},
        {"unmute", "Song", [&] { clickOn(*checkBox(state, "Song", "Mute Instrumental (in editor)")); },
         [&] { EXPECT_EQ(flx::G::sound->music->volume(), 1); }},
        {"player 1 takes the third character", "Song",
         [&] {
             // The two character lists are told apart by their place: player 1's is left of 700,
             // player 2's right of it.
             auto list = widget<flx::UIDropDownMenu>(state, "Song", [](const flx::UIDropDownMenu& d) { return d.x < 700; });
             clickOn(*list);
             // The closed box takes the first 20 pixels and a row 20 more, so this is the middle
             // of the third row.
             clickScreen(list->x + 10, list->y + 20 * 3 + 10);
         },
         [&] { EXPECT_EQ(state._song->player1(), characters[2]); }},
        {"player 2 takes the first row shown", "Song",
         [&] {
             auto list = widget<flx::UIDropDownMenu>(state, "Song", [](const flx::UIDropDownMenu& d) { return d.x > 700; });
             EXPECT_EQ(list->selectedLabel(), "dad");
             clickOn(*list);
             // Read while the list is open, since the first row shown need not be the first
             // character.
             firstShown = list->firstShown();
             clickScreen(list->x + 10, list->y + 20 + 10);
         },
         [&] { EXPECT_EQ(state._song->player2(), characters.at(firstShown)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showTab(c.tab);
        c.act();
        c.expect();
    }
}

TEST_F(EditorPanels, CopyClearSwapAndResetSections) {
    // Tempo 120: 2000 ms a section, 125 ms a step.
    auto song = chart(120, section({"[0,0,0]"}) + "," + section() + "," + section({"[4125.5,1,62.5],[4500,6,0]"}) +
                               "," + section({"[6000,3,0]"}) + "," + section({"[8250,2,0]"}));
    ChartingState::lastSection = 3;
    ChartingState& state = open(song);
    showTab("Section");
    auto offset = widget<flx::UINumericStepper>(state, "Section", [](const flx::UINumericStepper& s) { return s.name.empty(); });
    auto copy = button(state, "Section", "Copy last section");
    auto times = [&](std::size_t index) {
        std::vector<double> result;
        for (const SectionNote& note : notesOf(index)) result.push_back(note.strumTime);
        return result;
    };

    clickOn(*copy);
    // The copy takes section 2 and moves its notes on by one section: 4125.5 becomes 6125.5 and
    // 4500 becomes 6500, behind the note already there.
    EXPECT_EQ(times(3), (std::vector<double>{6000, 6125.5, 6500}));
    EXPECT_DOUBLE_EQ(notesOf(3)[1].sustainLength, 62.5);
    typeNumber(*offset, "-1");
    clickOn(*copy);
    // An offset of -1 takes the section after this one, and its 8250 moves back to 6250.
    EXPECT_EQ(times(3), (std::vector<double>{6000, 6125.5, 6500, 6250}));
    typeNumber(*offset, "0");
    clickOn(*copy);
    // Four notes become eight. The notes to copy must be fixed before the first is added, or the
    // list would grow while being read.
    EXPECT_EQ(times(3).size(), 8u) << "a section copied onto itself, once";
    // From section 3 these lead to -6 and 8, while the chart has sections 0 to 5.
    for (const char* far : {"9", "-5"}) {
        typeNumber(*offset, far);
        clickOn(*copy);
        EXPECT_EQ(times(3).size(), 8u) << "no section " << far << " away";
    }
    EXPECT_EQ(state.curRenderedNotes->length(), 8u);

    // Swapping twice gives every note its side back, in whole milliseconds.
    state.changeSection(2);
    clickOn(*button(state, "Section", "Swap section"));
    // Swapping moves a note by four columns, 1 to 5 and 6 to 2. The fractions of time and hold are
    // cut off, and the second swap doesn't bring them back.
    EXPECT_EQ(state._song->json()["notes"][2]["sectionNotes"], Json::parse("[[4125,5,62],[4500,2,0]]"));
    clickOn(*button(state, "Section", "Swap section"));
    EXPECT_EQ(state._song->json()["notes"][2]["sectionNotes"], Json::parse("[[4125,1,62],[4500,6,0]]"));

    clickOn(*button(state, "Section", "Clear"));
    EXPECT_TRUE(notesOf(2).empty());
    EXPECT_EQ(state.curRenderedNotes->length(), 0u);
    // Clear empties the section shown and leaves its neighbours alone.
    EXPECT_EQ(times(3).size(), 8u);

    showTab("Song");
    clickOn(*button(state, "Song", "Reset"));
    for (std::size_t i = 0; i < song->sectionCount(); ++i) EXPECT_TRUE(notesOf(i).empty()) << i;
    EXPECT_EQ(state.curSection, 0);
    EXPECT_TRUE(state.check_mustHitSection->checked);
}

class EditorFiles : public EditorPanels {
protected:
    void SetUp() override {
        EditorPanels::SetUp();
        // The value is copied into a string because setenv may make the pointer invalid. A PATH
        // that isn't set gives null, which a string can't be made from.
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // No desktop file chooser: the save goes to the working folder under the offered name.
        setenv("PATH", "/nonexistent", 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        EditorPanels::TearDown();
    }
    // Twenty backspaces empty the box if the old name is no longer than 20 characters; the final
    // click leaves the field.
    void typeSongName(const std::string& name) {
        clickOn(*editor->typingShit);
        tap(SDL_SCANCODE_END);
        for (int i = 0; i < 20; ++i) tap(SDL_SCANCODE_BACKSPACE);
        game.harness->typeText(name);
        frame();
        clickScreen(900, 400);
    }
    // Runs frames until the switch to a fresh editor has happened.
    ChartingState& reopened() {
        // The fixture still holds the old editor, so the new one can't have the same address and
        // comparing pointers is enough.
        for (int i = 0; i < 5 && game.harness->stateAs<ChartingState>() == editor.get(); ++i) frame();
        auto* fresh = game.harness->stateAs<ChartingState>();
        EXPECT_NE(fresh, nullptr);
        EXPECT_NE(fresh, editor.get());
        return *fresh;
    }
    std::string oldPath;
};

// E and Q change the hold of a note that has one; a note stored without a sustain value stays as
// it is stored.
TEST_F(Editor, SustainKeysChangeNothingOnANoteWithoutASustainValue) {
    ChartingState& state = open(chart(120, section({"[0,1],[500,2,0]"})));
    game.harness->pressKey(SDL_SCANCODE_LCTRL);
    clickWorld(60, 20);
    game.harness->releaseKey(SDL_SCANCODE_LCTRL);
    // Shows that the note was really selected; otherwise the keys would have had nothing to act
    // on.
    ASSERT_EQ(state.curSelectedNote->index, 0u);
    tap(SDL_SCANCODE_E);
    tap(SDL_SCANCODE_Q);
    tap(SDL_SCANCODE_E);
    // The note must still have two values, with no hold filled in as a third.
    EXPECT_EQ(state._song->json()["notes"][0]["sectionNotes"][0], Json::parse("[0,1]"));
    EXPECT_DOUBLE_EQ(state.stepperSusLength->value(), 0);
    EXPECT_EQ(state.curRenderedSustains->length(), 0u);
}

TEST_F(EditorFiles, SavedChartReadsBackAsTheChart) {
    EXPECT_EQ(Paths::safeFileName("../Evil:Song"), "___Evil_Song");
    // Puts an extra key right behind the section's opening brace. The game has no use for it, but
    // it must come through saving and reading.
    ChartingState& state = open(chart(120, section({"[10.25,6,300]"}).insert(1, R"("mine":{"kept":[1,2]},)")));
    // Adds a note in column 1, row 3, so the file has to hold an edit and not just the chart as
    // opened.
    clickWorld(60, 140);
    showTab("Song");
    EXPECT_EQ(state.defaultSaveName(), "test.json");
    clickOn(*button(state, "Song", "Save"));
    ASSERT_TRUE(state._file) << "the dialog is open";
    // The save ends over several frames, and _file becomes empty when it does. The short sleeps
    // give it real time, up to about 10 seconds in all.
    for (int i = 0; i < 2000 && state._file; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(state._file) << "the dialog ended";
    const auto text = flx::FileSystem::readText((game.workFolder() / "test.json").string());
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->starts_with(R"({"song":{)"));
    // The file is compact JSON; this chart has no blanks in its texts, so not one may appear.
    EXPECT_EQ(text->find_first_of(" \n\t"), std::string::npos);
    Json expected = state._song->json();
    // The chart read back must carry a true validScore, so the expected one is given the same.
    expected["validScore"] = true;
    EXPECT_EQ(Song::parseJSONshit(*text).json(), expected);
    EXPECT_EQ(expected["notes"][0]["mine"], Json::parse(R"({"kept":[1,2]})"));

    // The name offered is the song box's, made one safe file name.
    typeSongName("../Evil:Song");
    // The chart keeps the name as typed; only the file name offered is made safe and put in lower
    // case.
    EXPECT_EQ(state._song->song(), "../Evil:Song");
    EXPECT_EQ(state.defaultSaveName(), "___evil_song.json");
}

TEST_F(EditorFiles, AutosaveSurvivesARestartAndReloadsWithOneMoreSection) {
    open(chart(120, section()));
    // Column 2, row 1. The click is what causes the autosave.
    clickWorld(100, 60);
    const std::string saveFile = flx::G::save.filePath();
    ASSERT_TRUE(flx::FileSystem::readText(saveFile).value_or("").find("autosave") != std::string::npos);

    // A new run reads the slot from disk.
    flx::Save::forgetSlots();
    flx::G::save = flx::Save();
    PlayState::SONG = nullptr;
    editor = flx::make<ChartingState>();
    game.enter(editor);
    ASSERT_EQ(editor->_song->sectionCount(), 1u) << "the new Test chart";
    showTab("Song");
    clickOn(*button(*editor, "Song", "load autosave"));
    ChartingState& restored = reopened();
    // One section was given, the first opening made it two, and this opening adds the third.
    ASSERT_EQ(restored._song->sectionCount(), 3u) << "the autosaved two and the one every opening adds";
    ASSERT_EQ(restored._song->section(0).sectionNotes().size(), 1u);
    EXPECT_DOUBLE_EQ(restored._song->section(0).sectionNotes()[0].noteData, 2);
    EXPECT_TRUE(restored._song->validScore());
    EXPECT_EQ(restored._song, PlayState::SONG);
}

TEST_F(EditorFiles, ReloadsThatCannotReadAChartKeepTheOneBeingEdited) {
    ChartingState& state = open(chart(120, section({"[0,1,0]"})));
    showTab("Song");
    // One name has no chart, the other tries to leave the folder by its path.
    for (const char* name : {"No Such Song", "../tutorial"}) {
        typeSongName(name);
        clickOn(*button(state, "Song", "Reload JSON"));
        // Gives a change of state the chance to happen, so that finding the same editor afterwards
        // means something.
        frame();
        EXPECT_EQ(game.harness->stateAs<ChartingState>(), &state) << name;
        EXPECT_EQ(state._song->section(0).sectionNotes().size(), 1u);
        EXPECT_NE(state.loadErrorTxt->text().find("chart"), std::string::npos) << state.loadErrorTxt->text();
    }
    // No autosave yet, then one that does not parse, then one that cannot be played: traced and
    // shown, and the editor stays.
    clickOn(*button(state, "Song", "load autosave"));
    EXPECT_EQ(state.loadErrorTxt->text(), "Nothing has been autosaved yet");
    EXPECT_TRUE(std::ranges::any_of(traces.lines(), [](const std::string& t) {
        return t.ends_with(": Nothing has been autosaved yet");
    }));
    // The first text isn't JSON; the second is, but has a speed of 0 and no sections.
    for (const char* autosave : {"{not json", R"({"song":{"bpm":120,"speed":0,"notes":[]}})"}) {
        flx::G::save.data()["autosave"] = autosave;
        clickOn(*button(state, "Song", "load autosave"));
        frame();
        EXPECT_EQ(game.harness->stateAs<ChartingState>(), &state) << autosave;
        EXPECT_EQ(state._song->section(0).sectionNotes().size(), 1u);
        EXPECT_TRUE(state.loadErrorTxt->text().starts_with("The chart autosave") ||
                    state.loadErrorTxt->text().starts_with("Could not read the chart autosave"))
            << state.loadErrorTxt->text();
    }

    // A song that has a chart file: its normal difficulty, opened at the section of the last
    // play-test.
    ChartingState::lastSection = 2;
    typeSongName("Tutorial");
    clickOn(*button(state, "Song", "Reload JSON"));
    ChartingState& loaded = reopened();
    const SongData tutorial = Song::loadFromJson("tutorial", "tutorial");
    // The added section again, on top of those in the song's file.
    EXPECT_EQ(loaded._song->sectionCount(), tutorial.sectionCount() + 1);
    EXPECT_EQ(loaded.curSection, 2);
}

// A load error of two lines stands below every control of every tab and the information text.
TEST_F(EditorFiles, TheLoadErrorCoversNoControl) {
    ChartingState& state = open(chart(120, section()));
    showTab("Song");
    // A name this long makes the message wrap, which the height check below confirms before the
    // overlaps are tested.
    typeSongName(std::string(60, 'x'));
    clickOn(*button(state, "Song", "Reload JSON"));
    const flx::Text& error = *state.loadErrorTxt;
    ASSERT_NE(error.text().find("Missing chart"), std::string::npos) << error.text();
    ASSERT_GT(error.height, 30) << "more than one line";
    EXPECT_LE(error.y + error.height, flx::G::height);
    // Two rectangles overlap when each starts before the other ends, across and down. The
    // comparisons are strict, so an error that starts exactly where a control ends doesn't cover
    // it.
    auto covers = [&error](const flx::Object& control) {
        return error.x < control.x + control.width && control.x < error.x + error.width &&
               error.y < control.y + control.height && control.y < error.y + error.height;
    };
    EXPECT_FALSE(covers(*state.UI_box));
    EXPECT_FALSE(covers(*state.bpmTxt));
    for (const std::string tab : {"Song", "Section", "Note"}) {
        showTab(tab);
        for (const auto& member : state.UI_box->group.members) {
            auto* ui = dynamic_cast<flx::UI*>(member.get());
            if (!ui || ui->name != tab) continue;
            for (const auto& part : ui->group.members) {
                auto* control = dynamic_cast<flx::Object*>(part.get());
                ASSERT_NE(control, nullptr);
                EXPECT_FALSE(covers(*control)) << tab << " at " << control->x << ", " << control->y;
                // The label is tested by itself, since the text may reach beyond the box it
                // belongs to.
                if (auto* check = dynamic_cast<flx::UICheckBox*>(part.get())) {
                    EXPECT_FALSE(covers(*check->getLabel())) << check->getLabel()->text();
                }
            }
        }
    }
}

TEST_F(EditorFiles, EnterHandsTheChartToANewPlayState) {
    ChartingState& state = open(chart(120, section() + "," + section()));
    tap(SDL_SCANCODE_RIGHT);
    auto edited = state._song;
    tap(SDL_SCANCODE_RETURN);
    // Leaving for the play-test records the section shown, so that an editor opened later can
    // return to it.
    EXPECT_EQ(ChartingState::lastSection, 1);
    EXPECT_EQ(PlayState::SONG, edited);
    EXPECT_EQ(PlayState::SONG->sectionCount(), 3u);
    EXPECT_NE(game.harness->stateAs<PlayState>(), nullptr);
}

TEST_F(Editor, BadChartValuesAreDrawnWithoutHarm) {
    // Columns below 0 and above 7, lengths of two billion, 0 and -16, a tempo of 0, and entries
    // that are a text, an empty list, a number or a note without a hold.
    auto song = chart(120, section({"[0,-3,0],[125,-8,200],[250,9,0],[375,1,100]", 2000000000}) + "," +
                               section({"[2000,1,0]", 0, true, 0, true}) + "," + section({"[3000,2,50]", -16}) + "," +
                               section({"[4000,1,0],[\"x\"],[],7,[4500,1]", 16}));
    ChartingState& state = open(song);
    // A section is shown, drawn, clicked and edited with E and undo. Beyond the finite positions,
    // the test asks that none of this ends the run.
    for (int sec = 0; sec < 4; ++sec) {
        SCOPED_TRACE(sec);
        state.changeSection(sec);
        frame();
        EXPECT_TRUE(std::isfinite(state.strumLine->y));
        EXPECT_TRUE(std::isfinite(flx::G::camera->scroll.y));
        EXPECT_TRUE(std::isfinite(state.sectionStartTime()));
        game.harness->capture();
        clickWorld(60, 20);
        tap(SDL_SCANCODE_E);
        tap(SDL_SCANCODE_Z, {SDL_SCANCODE_LCTRL});
    }
    EXPECT_EQ(Conductor::bpm, 120) << "the tempo of 0 was passed over";
    state.changeSection(0);
    if (auto path = testsupport::picturePath("chart-editor-bad-values.png")) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }
}

TEST_F(EditorFiles, AChartMadeInTheEditorSavedAndReadBackPlays) {
    // Tempo 100: 150 ms a step. The second section is the player's: columns 0 to 3.
    ChartingState& state = open(chart(100, section({"", 16, false}) + "," + section(), "Tutorial"));
    // Goes to section 1, whose notes start at 2400 ms; the section key also moves the music there.
    tap(SDL_SCANCODE_RIGHT);
    // Columns 0, 1 and 3 are the player's and 6 the opponent's. Rows 0, 2 and 4 put the player's
    // notes at 2400, 2700 and 3000 ms.
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {3, 4}, {6, 6}}) {
        clickWorld(column * 40 + 20, row * 40 + 20);
    }
    ASSERT_EQ(notesOf(1).size(), 4u);
    showTab("Song");
    clickOn(*button(state, "Song", "Save"));
    for (int i = 0; i < 2000 && state._file; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto text = flx::FileSystem::readText((game.workFolder() / "tutorial.json").string());
    ASSERT_TRUE(text);

    // Replaces the edited chart by the one read from the file, so what is played has been through
    // saving and reading.
    PlayState::SONG = std::make_shared<SongData>(Song::parseJSONshit(*text));
    auto play = flx::make<PlayState>();
    game.enter(play);
    std::vector<flx::Ref<Note>> playerNotes;
    for (const auto& note : play->unspawnNotes) {
        if (note->mustPress && !note->isSustainNote) playerNotes.push_back(note);
    }
    ASSERT_EQ(playerNotes.size(), 3u) << "the fourth note is the opponent's";
    // Indexed by the note's lane, 0 to 3.
    const std::array<SDL_Scancode, 4> laneKeys{SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT};
    // The notes are met in the order of the play state's list, which has to rise in time because
    // the song only runs forward.
    for (const auto& note : playerNotes) {
        for (int i = 0; i < 2000 && Conductor::songPosition < note->strumTime; ++i) {
            // Frames are at most 1/120 s, and the last is cut short to end on the note's time, so
            // the key goes down right on it. From 2395 ms to a note at 2400, for example, the
            // frame lasts 5 ms.
            game.harness->frame(std::min(1000.0 / 120, note->strumTime - Conductor::songPosition));
        }
        game.harness->pressKey(laneKeys[std::size_t(note->noteData)]);
        frame();
        game.harness->releaseKey(laneKeys[std::size_t(note->noteData)]);
        frame();
        EXPECT_TRUE(note->wasGoodHit) << note->strumTime;
    }
    // Three keys pressed on time must give three of the best rating and no miss; the opponent's
    // note counts for neither.
    EXPECT_EQ(PlayState::sicks, 3);
    EXPECT_EQ(PlayState::misses, 0);
}
