/*
 * Runs the chart editor: it shows one section of a song's chart as a grid of notes, edits it by
 * mouse, keys and tab panels, and plays the audio alongside. The chart in _song holds the data;
 * edits go there first, and updateGrid then builds new sprites for section curSection. create
 * picks the chart and loads the audio before the panels, since they read both, and update drives
 * the rest from the music's position each frame. curSelectedNote refers to a note by section and
 * index, so note removals and replacements go through helpers that keep that index right.
 * PlayState::SONG hands charts over: play-testing and loading both store one there, and create
 * takes it up.
 */
#include "ChartingState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"
#include "flx/display/GridOverlay.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/ui/Button.hpp"
#include "flx/ui/UIDropDownMenu.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/Math.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

using flx::Haxe::toInt;
using flx::Key;
using Json = nlohmann::ordered_json;

// Static, so it outlives the state object: update stores the open section here when a play-test
// starts, and the next create reopens it. After leaving from section 7, the editor comes back at
// section 7 if the chart still has it.
int ChartingState::lastSection = 0;

namespace {

constexpr int GRID = ChartingState::GRID_SIZE;
// The grid and the solid columns are drawn from tiles this many steps high.
constexpr int TILE_STEPS = 16;

// The tile is eight columns wide and never higher than TILE_STEPS, while the column gets the full
// height. With 32 rows the tile has 16 rows and the column is 32 cells high; with 0 rows the clamp
// still gives a one-row tile to a column of height 0.
flx::Ref<TiledColumn> makeGrid(int rows) {
    const int tileRows = std::clamp(rows, 1, TILE_STEPS);
    auto tile = flx::GridOverlay::create(GRID, GRID, GRID * 8, GRID * tileRows)->frames()->graphic();
    return flx::make<TiledColumn>(0, 0, tile, double(GRID) * rows);
}

// The height passed in decides how long the column is; the solid tile behind it keeps the same
// size whatever that height.
flx::Ref<TiledColumn> makeSolidColumn(double x, double y, int width, double height, flx::Color color) {
    return flx::make<TiledColumn>(x, y, flx::GraphicsCache::solid(width, GRID * TILE_STEPS, color), height);
}

// A position that the camera can follow and the renderer can draw.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

// The grid places a note at its column's left edge.
int columnOf(const Note& note) { return flx::Haxe::floor(note.x / GRID); }

// Compares the time exactly and takes the column from the sprite's x, because updateGrid builds
// the sprite with column % 4 and x is where the side of the grid survives. It therefore works only
// on notes whose x is still the one updateGrid gave them.
bool sameNote(const SectionNote& entry, const Note& note) {
    return entry.strumTime == note.strumTime && toInt(entry.noteData) == columnOf(note);
}

// The tempo from a section on. A section tempo of 0 or less has no step length: such a change is
// passed over and the tempo before it stays in force.
int tempoFrom(const SectionData& section, int before) {
    // With 150 in force, a section that changes the tempo to 180 gives 180, while one with
    // changeBPM off or a tempo of 0 gives 150.
    const int own = toInt(section.bpm());
    return section.changeBPM() && own > 0 ? own : before;
}

// For example, 83456 ms becomes 83.46.
std::string roundedSeconds(double ms) { return flx::Haxe::string(flx::Math::roundDecimal(ms / 1000, 2)); }

}  // namespace

// The order here matters. The chart must be chosen before anything reads it, the note groups must
// exist before updateGrid clears them, and the panels need UI_box, strumLine and the tempo set by
// then.
void ChartingState::create() {
    curSection = lastSection;

    // A first grid of 16 rows: the icons and the black line are placed by its width, and
    // updateGrid below swaps it for one with the section's own length.
    gridBG = makeGrid(16);
    add(gridBG);

    leftIcon = flx::make<HealthIcon>("bf");
    rightIcon = flx::make<HealthIcon>("dad");
    for (const auto& icon : {leftIcon, rightIcon}) {
        icon->scrollFactor.set(1, 1);
        icon->setGraphicSize(0, 45);
        add(icon);
    }
    leftIcon->setPosition(0, -100);
    rightIcon->setPosition(gridBG->width / 2, -100);

    gridBlackLine = makeSolidColumn(gridBG->x + gridBG->width / 2, 0, 2, std::floor(gridBG->height), 0xFF000000);
    add(gridBlackLine);

    curRenderedNotes = flx::make<flx::Group<Note>>();
    curRenderedSustains = flx::make<flx::Group<flx::Sprite>>();

    if (PlayState::SONG) {
        // The pointer is shared, so edits act on the very chart PlayState holds, with no step to
        // copy them back.
        _song = PlayState::SONG;
    } else {
        // This chart starts without sections; the addSection call below gives it one.
        // PlayState::SONG does not see it until a play-test starts.
        _song = std::make_shared<SongData>(Json{{"song", "Test"},
                                                {"notes", Json::array()},
                                                {"bpm", 150},
                                                {"needsVoices", true},
                                                {"player1", "bf"},
                                                {"player2", "dad"},
                                                {"speed", 1},
                                                {"validScore", false}});
    }

    flx::G::mouse.visible = true;
    flx::G::save.bind("zintra", "marlowick");

    // update writes tempBpm back into the chart every frame, so it has to start from the chart's
    // own tempo.
    tempBpm = _song->bpm();
    // Guarantees at least one section whatever the chart held. Without one the clamp below would
    // get an upper bound of -1, and updateGrid would have no section to draw.
    addSection();
    // The last play-test may have left a longer chart.
    curSection = std::clamp(curSection, 0, int(_song->sectionCount()) - 1);

    updateGrid();
    loadSong(_song->song());
    // updateGrid has just set the Conductor to the open section's tempo. The song's tempo is put
    // back here, before addSongUI reads Conductor::bpm for the song's BPM stepper.
    Conductor::changeBPM(_song->bpm());
    Conductor::mapBPMChanges(*_song);

    bpmTxt = flx::make<flx::Text>(1000, 50, 0, "", 16);
    bpmTxt->scrollFactor.set(0, 0);
    add(bpmTxt);

    // update moves this line down the grid with the music, and the camera follows it, which is
    // what scrolls the grid.
    strumLine = flx::make<flx::Sprite>(0, 50);
    strumLine->makeGraphic(flx::G::width / 2, 4);
    add(strumLine);

    // Marks the cell under the mouse. It is more than decoration: addNote takes a new note's time
    // from its y.
    dummyArrow = flx::make<flx::Sprite>();
    dummyArrow->makeGraphic(GRID, GRID);
    add(dummyArrow);

    // The order of the tabs is relied on in update, where index 0 stands for "Song" and the TAB
    // key wraps round at three.
    UI_box = flx::make<flx::UITabMenu>(
        std::vector<flx::StrNameLabel>{{"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}}, true);
    UI_box->resize(300, 400);
    UI_box->x = flx::G::width / 2.0;
    UI_box->y = 20;
    add(UI_box);

    addSongUI();
    addSectionUI();
    addNoteUI();

    add(curRenderedNotes);
    add(curRenderedSustains);

    // Under the tab box, below its lowest control (the "Alt Animation" check box).
    loadErrorTxt = flx::make<flx::Text>(flx::G::width / 2.0, 480, flx::G::width / 2.0 - 20, "", 16);
    loadErrorTxt->setFormat("", 16, 0xFFFF6060, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE, 0xFF000000);
    loadErrorTxt->scrollFactor.set(0, 0);
    add(loadErrorTxt);

    MusicBeatState::create();
}

flx::Ref<flx::State> ChartingState::makeFresh() const { return flx::make<ChartingState>(); }

void ChartingState::destroy() {
    // The music outlives the editor; its completion handler must not.
    if (auto track = music()) track->onComplete = nullptr;
    MusicBeatState::destroy();
}

// ---- grid and notes ----

SectionData ChartingState::currentSection() const { return _song->section(std::size_t(curSection)); }

// Turns a height on the grid into milliseconds from the start of the section, so a caller adds
// sectionStartTime for a time in the song. With a step of 100 ms, halfway down the grid gives 800.
double ChartingState::getStrumTime(double y) const {
    return flx::Math::remapToRange(y, gridBG->y, gridBG->y + gridBG->height, 0, 16 * Conductor::stepCrochet);
}

// The inverse of getStrumTime, also counted from the section's start. With a step of 100 ms on a
// 16-row grid, 400 gives the top of the fifth row.
double ChartingState::getYfromStrum(double strumTime) const {
    return flx::Math::remapToRange(strumTime, 0, 16 * Conductor::stepCrochet, gridBG->y, gridBG->y + gridBG->height);
}

// The tempo in force when the section begins, without that section's own change; updateGrid adds
// that through tempoFrom. The walk stops at the end of the chart if the section number lies beyond
// it.
int ChartingState::tempoBefore(int section) const {
    int tempo = _song->bpm();
    for (int i = 0; i < section && i < int(_song->sectionCount()); ++i) tempo = tempoFrom(_song->section(std::size_t(i)), tempo);
    return tempo;
}

// Adds up four beats for each earlier section at the tempo then in force; the open section's own
// tempo plays no part. At 150 BPM a section adds 1600 ms, so if section 1 changes to 120 BPM and
// adds 2000, section 2 starts at 3600.
double ChartingState::sectionStartTime() const {
    int tempo = _song->bpm();
    double position = 0;
    for (int i = 0; i < curSection && i < int(_song->sectionCount()); ++i) {
        tempo = tempoFrom(_song->section(std::size_t(i)), tempo);
        position += 4 * (60000.0 / tempo);
    }
    return position;
}

// Rebuilds what is shown of the open section and sets the Conductor to its tempo. The note sprites
// are new after each call, so a Note kept from before is no longer in curRenderedNotes; lastNote
// is pointed at the new sprite when it stands for the selected note.
void ChartingState::updateGrid() {
    const SectionData section = currentSection();
    const int rows = section.lengthInSteps();

    // The old column is taken out before the member is overwritten, since afterwards nothing here
    // could name it to remove it.
    remove(gridBG);
    gridBG = makeGrid(rows);
    add(gridBG);
    remove(gridBlackLine);
    gridBlackLine =
        makeSolidColumn(gridBG->x + gridBG->width / 2, 0, 2, std::floor(gridBG->height), 0xFF000000);
    add(gridBlackLine);

    curRenderedNotes->clear();
    curRenderedSustains->clear();

    // Must come before the span and the note heights below, as both are worked out from
    // Conductor::stepCrochet.
    Conductor::changeBPM(tempoFrom(section, tempoBefore(curSection)));

    const double start = sectionStartTime();
    const double span = Conductor::stepCrochet * rows;
    for (std::size_t i = 0; i < section.noteCount(); ++i) {
        const SectionNote entry = section.note(i);
        const int column = toInt(entry.noteData);
        // The eight columns hold two sides of four lanes. Column 6 gives a note of lane 2, while
        // its x below stays at the seventh cell and so keeps the side.
        auto note = flx::make<Note>(entry.strumTime, column % 4);
        note->sustainLength = entry.sustainLength;
        note->setGraphicSize(GRID, GRID);
        note->updateHitbox();
        note->x = flx::Haxe::floor(column * double(GRID));
        // The time is taken from the section's start and wrapped into its length. With a start of
        // 1600 and a span of 1600, a note at 2000 lands 400 ms down; one at 3600, past the
        // section's end, wraps to the same place.
        note->y = flx::Haxe::floor(getYfromStrum(std::fmod(entry.strumTime - start, span)));
        // Undo works on the selected note, which is this one when time and column match.
        if (curSelectedNote && sameNote(curSelectedNote->note, *note)) lastNote = note;
        curRenderedNotes->add(note);

        if (entry.sustainLength > 0) {
            // The sustain's share of the section's time becomes the same share of the grid's
            // height. With a span of 1600 ms over 16 rows, 400 ms is four cells long.
            const int length = flx::Haxe::floor(flx::Math::remapToRange(entry.sustainLength, 0, span, 0, gridBG->height));
            curRenderedSustains->add(
                makeSolidColumn(note->x + GRID / 2.0, note->y + GRID, 8, length, flx::Color::WHITE));
        }
    }
}

// Reads the check box and not the chart, so callers must have set the box first. The icons keep
// their places and swap pictures.
void ChartingState::updateHeads() {
    const bool mustHit = check_mustHitSection->checked;
    leftIcon->animation.play(mustHit ? "bf" : "dad");
    rightIcon->animation.play(mustHit ? "dad" : "bf");
}

// Appends to the end of the chart and leaves curSection alone. The chart's tempo is copied as raw
// JSON, or null if it has none; with changeBPM false the new section does not alter the tempo.
void ChartingState::addSection(int lengthInSteps) {
    const Json* chartBpm = _song->json().contains("bpm") ? &_song->json()["bpm"] : nullptr;
    _song->addSection(Json{{"lengthInSteps", lengthInSteps},
                           {"bpm", chartBpm ? *chartBpm : Json()},
                           {"changeBPM", false},
                           {"mustHitSection", true},
                           {"sectionNotes", Json::array()},
                           {"typeOfSection", 0},
                           {"altAnim", false}});
}

// A section number out of range is refused, not clamped: going back four from section 2 asks for
// -2 and nothing moves. With updateMusic false the tracks play on, which update needs when
// playback itself crosses into the next section.
void ChartingState::changeSection(int sec, bool updateMusic) {
    FLX_TRACE("changing section{}", sec);
    if (sec < 0 || sec >= int(_song->sectionCount())) {
        FLX_TRACE("bro wtf I AM NULL");
        return;
    }
    FLX_TRACE("naw im not null");
    curSection = sec;
    updateGrid();
    if (updateMusic) {
        pauseTracks();
        setTrackTime(sectionStartTime());
        updateCurStep();
    }
    updateGrid();
    updateSectionUI();
}

// Rewinds to the start of the open section, or of the whole song. The second updateGrid is needed
// for the latter, where curSection has changed to 0 since the first.
void ChartingState::resetSection(bool songBeginning) {
    updateGrid();
    pauseTracks();
    setTrackTime(sectionStartTime());
    if (songBeginning) {
        setTrackTime(0);
        curSection = 0;
    }
    updateCurStep();
    updateGrid();
    updateSectionUI();
}

// Given a note, it puts that note back with its time, column and sustain, which is how undo
// restores a deletion. Given none, it takes the time from the marker and the column from the
// mouse: three cells down in a section starting at 1600, with a step of 100 ms, gives 1900.
void ChartingState::addNote(const flx::Ref<Note>& note) {
    const double noteStrum = getStrumTime(dummyArrow->y) + sectionStartTime();
    const int noteData = flx::Haxe::floor(flx::G::mouse.x / double(GRID));
    if (note) {
        appendNote(curSection, Json::array({note->strumTime, columnOf(*note), note->sustainLength}));
    } else {
        appendNote(curSection, Json::array({noteStrum, noteData, 0}));
    }
    // The new entry is the last in the list, hence the index. It must be selected before
    // updateGrid, which then points lastNote at the new sprite so that undo can find it.
    select(curSection, currentSection().noteCount() - 1);
    updateGrid();
    updateNoteUI();
    autosaveSong();
}

void ChartingState::selectNote(const flx::Ref<Note>& note) {
    const SectionData section = currentSection();
    for (std::size_t i = 0; i < section.noteCount(); ++i) {
        // The loop runs on after a match, so among equal notes the last one in the list ends up
        // selected.
        if (sameNote(section.note(i), *note)) select(curSection, i);
    }
    updateGrid();
    updateNoteUI();
}

void ChartingState::deleteNote(const flx::Ref<Note>& note) {
    // Kept for undo: the sprite still carries the time, x and sustain that addNote reads to put
    // the note back.
    lastNote = note;
    // The walk goes on at the next index after a removal, as the list closes up: of two equal
    // notes in a row one is left.
    for (std::size_t i = 0; i < currentSection().noteCount(); ++i) {
        if (sameNote(currentSection().note(i), *note)) removeNoteAt(curSection, i);
    }
    updateGrid();
}

// Lengthens or shortens the selected note, stopping at 0: a length of 50 less 100 becomes 0. An
// entry that was stored without a sustain value is left alone. If the selected note has left the
// chart, its index is empty and just the kept copy changes.
void ChartingState::changeNoteSustain(double value) {
    if (curSelectedNote && curSelectedNote->hasSustainLength) {
        SelectedNote& selected = *curSelectedNote;
        selected.note.sustainLength = std::max(selected.note.sustainLength + value, 0.0);
        if (selected.index) _song->section(selected.section).setSustainLength(*selected.index, selected.note.sustainLength);
    }
    updateNoteUI();
    updateGrid();
}

// Keeps a copy of the note beside its place in the chart. The copy does not follow later edits, so
// whoever changes the entry must update it or select again. The index must be below the section's
// note count.
void ChartingState::select(int section, std::size_t index) {
    const SectionData stored = _song->section(std::size_t(section));
    curSelectedNote = SelectedNote{std::size_t(section), index, stored.note(index), stored.hasSustainLength(index)};
}

void ChartingState::appendNote(int section, Json entry) { _song->section(std::size_t(section)).addNote(std::move(entry)); }

// Keeps the selection on the same note while the list closes up. With index 5 selected, removing 2
// makes it 4, removing 7 leaves it, and removing 5 empties the index but keeps the note's copy.
void ChartingState::removeNoteAt(int section, std::size_t index) {
    _song->section(std::size_t(section)).removeNote(index);
    if (!curSelectedNote || curSelectedNote->section != std::size_t(section) || !curSelectedNote->index) return;
    std::optional<std::size_t>& selected = curSelectedNote->index;
    if (*selected == index) {
        selected.reset();
    } else if (*selected > index) {
        --*selected;
    }
}

void ChartingState::replaceNoteAt(int section, std::size_t index, Json entry) {
    _song->section(std::size_t(section)).setNote(index, std::move(entry));
    if (curSelectedNote && curSelectedNote->section == std::size_t(section) && curSelectedNote->index == index) {
        // Selecting again refreshes the copy held in curSelectedNote, which would otherwise still
        // show the old entry.
        select(section, index);
    }
}

void ChartingState::emptySection(int section) {
    _song->section(std::size_t(section)).clearNotes();
    // The indices into this section no longer refer to anything, so a selection in it loses its
    // index.
    if (curSelectedNote && curSelectedNote->section == std::size_t(section)) curSelectedNote->index.reset();
}

// ---- frame update and playback ----

flx::Ref<flx::Sound> ChartingState::music() const { return flx::G::sound ? flx::G::sound->music : nullptr; }

void ChartingState::pauseTracks() {
    if (auto track = music()) track->pause();
    if (vocals) vocals->pause();
}

// The music takes the time (within its length); the vocals follow it.
void ChartingState::setTrackTime(double time) {
    auto track = music();
    if (!track) return;
    track->setTime(time);
    if (vocals) vocals->setTime(track->time());
}

// Loads both tracks for a song and leaves them paused at the start. The name may be whatever
// stands in the title field and becomes part of an asset path, so only one that passes
// isPlainComponent is used for that.
void ChartingState::loadSong(const std::string& daSong) {
    if (auto track = music()) track->stop();
    const bool plain = Paths::isPlainComponent(CoolUtil::lowerCase(daSong));
    if (!plain) FLX_TRACE("Refused song name {}: no audio", daSong);
    flx::G::sound->playMusic(plain ? Paths::inst(daSong) : "", 0.6, false);

    // A reload would otherwise leave the old vocals playing where nothing can stop them.
    if (vocals) vocals->destroy();
    // Made even when the name was refused, because update and the completion handler use vocals
    // without a null check.
    vocals = flx::make<flx::Sound>(flx::G::sound->mixer());
    if (plain) vocals->loadEmbedded(Paths::voices(daSong));
    flx::G::sound->list.push_back(vocals);

    // playMusic has started the track; the editor waits for the space bar.
    pauseTracks();
    // At the end of the song both tracks are rewound, so the next play begins at the top. The
    // handler captures this, which is why destroy has to clear it.
    music()->onComplete = [this] {
        vocals->pause();
        vocals->setTime(0);
        music()->pause();
        music()->setTime(0);
        changeSection();
    };
}

// Works from the music's own position, or 0 without music. updateBeat has to follow, so that the
// curBeat tested in update belongs to the new curStep.
int ChartingState::recalculateSteps() {
    const double time = music() ? music()->time() : 0;
    curStep = stepAt(time, true);
    updateBeat();
    return curStep;
}

void ChartingState::update(double elapsed) {
    const flx::Keys& keys = flx::G::keys;
    const flx::Mouse& mouse = flx::G::mouse;
    const bool shift = keys.pressed(Key::SHIFT);

    curStep = recalculateSteps();

    if (keys.justPressed(Key::ALT) && UI_box->selectedTab() == 0) writingNotes = !writingNotes;
    writingNotesText->setText(writingNotes ? "WRITING NOTES" : "");

    // Set before the code below, which uses the song position for written notes, the strum line
    // and the time display.
    Conductor::songPosition = music()->time();
    // Copied every frame, so the save and reload buttons work with the title as it now stands in
    // the field.
    _song->setSong(typingShit->text());

    const Controls& controls = *this->controls();
    // The order of the array is the lane order, as the index goes into the chart as the note's
    // column.
    const std::array<bool, 4> pressArray{controls.LEFT_P(), controls.DOWN_P(), controls.UP_P(), controls.RIGHT_P()};
    if (writingNotes && std::find(pressArray.begin(), pressArray.end(), true) != pressArray.end()) {
        for (int lane = 0; lane < 4; ++lane) {
            if (!pressArray[std::size_t(lane)]) continue;
            const std::size_t before = currentSection().noteCount();
            // The count is taken before any removal, and the second test stops the walk when the
            // list has become shorter. An entry goes if it has exactly this time and the same lane
            // on either side: a press in lane 2 also takes out column 6.
            for (std::size_t i = 0; i < before && i < currentSection().noteCount(); ++i) {
                const SectionNote entry = currentSection().note(i);
                if (entry.strumTime == Conductor::songPosition && toInt(entry.noteData) % 4 == lane) {
                    FLX_TRACE("GAMING");
                    removeNoteAt(curSection, i);
                }
            }
            FLX_TRACE("adding note");
            appendNote(curSection, Json::array({Conductor::songPosition, lane, 0}));
            updateGrid();
        }
    }

    // The remainder keeps the line inside the grid: 2000 in a section that starts at 1600 stands
    // 400 ms down. A section of no steps makes the divisor 0 and the result NaN, which
    // finiteOrZero turns into 0 before the camera follows it.
    strumLine->y = finiteOrZero(getYfromStrum(std::fmod(Conductor::songPosition - sectionStartTime(),
                                                        Conductor::stepCrochet * currentSection().lengthInSteps())));

    if (curBeat % 4 == 0 && curStep >= 16 * (curSection + 1)) {
        FLX_TRACE("{}", curStep);
        // Widened before multiplying, so that a long section times a high section number does not
        // overflow int.
        FLX_TRACE("{}", std::int64_t(currentSection().lengthInSteps()) * (curSection + 1));
        FLX_TRACE("DUMBSHIT");
        // Playing past the last section extends the chart, so the section asked for on the next
        // line exists.
        if (curSection + 1 >= int(_song->sectionCount())) addSection();
        changeSection(curSection + 1, false);
    }

    // Reads gridBG and the section afresh on each call, since a click handled between its two uses
    // can have replaced the grid. The edges themselves count as outside.
    auto insideGrid = [&] {
        return mouse.x > gridBG->x && mouse.x < gridBG->x + gridBG->width && mouse.y > gridBG->y &&
               mouse.y < gridBG->y + double(GRID) * currentSection().lengthInSteps();
    };
    if (mouse.justPressed()) {
        // A click on a note selects it with Control held and deletes it otherwise; an empty cell
        // gets a new note.
        if (mouse.overlaps(*curRenderedNotes)) {
            // Each selection or deletion redraws the grid, so the walk goes on by index through
            // the notes drawn anew: of notes stacked in one cell, every one the walk meets acts.
            const auto& shown = curRenderedNotes->members;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // Held by its own Ref, because selecting or deleting clears the group while this
                // sprite is still in use.
                const flx::Ref<Note> note = shown[i];
                if (!note || !mouse.overlaps(*note)) continue;
                if (keys.pressed(Key::CONTROL)) {
                    selectNote(note);
                } else {
                    deleteNote(note);
                }
            }
        } else if (insideGrid()) {
            addNote();
        }
    }

    if (insideGrid()) {
        // The column is snapped in either case, but Shift leaves y free, so that a note can be
        // placed between steps.
        dummyArrow->x = flx::Haxe::floor(mouse.x / double(GRID)) * GRID;
        dummyArrow->y = shift ? mouse.y : flx::Haxe::floor(mouse.y / double(GRID)) * GRID;
    }

    // Leaves for a play-test with the chart as it is in memory, without saving. There is no return
    // here: the rest of update still runs this frame and uses music() and vocals.
    if (keys.justPressed(Key::ENTER)) {
        lastSection = curSection;
        PlayState::SONG = _song;
        music()->stop();
        vocals->stop();
        flx::G::switchState(flx::make<PlayState>());
    }

    if (keys.justPressed(Key::E)) changeNoteSustain(Conductor::stepCrochet);
    if (keys.justPressed(Key::Q)) changeNoteSustain(-Conductor::stepCrochet);

    if (keys.justPressed(Key::TAB)) {
        // Wraps round the three tabs: forward from 2 gives 3 and then 0, back from 0 gives -1 and
        // then 2.
        int tab = UI_box->selectedTab() + (shift ? -1 : 1);
        if (tab < 0) tab = 2;
        if (tab >= 3) tab = 0;
        UI_box->setSelectedTab(tab);
    }

    // These shortcuts include plain letters and the space bar, which would otherwise fire while a
    // title is being typed.
    if (!typingShit->hasFocus()) {
        // Undo covers one note and works both ways: if the note is on the grid it is deleted,
        // otherwise it is added back. Adding it points lastNote at the new sprite, so pressing
        // again deletes it once more.
        if (keys.pressed(Key::CONTROL) && keys.justPressed(Key::Z) && lastNote) {
            if (curRenderedNotes->contains(lastNote)) {
                FLX_TRACE("delete note");
                deleteNote(lastNote);
            } else {
                FLX_TRACE("add note");
                addNote(lastNote);
            }
        }

        const int shiftThing = shift ? 4 : 1;
        // In writing mode the direction inputs place notes, so left and right must not change the
        // section as well.
        if (!writingNotes) {
            if (keys.justPressed(Key::RIGHT) || keys.justPressed(Key::D)) changeSection(curSection + shiftThing);
            if (keys.justPressed(Key::LEFT) || keys.justPressed(Key::A)) changeSection(curSection - shiftThing);
        }

        if (keys.justPressed(Key::SPACE)) {
            if (music()->playing()) {
                pauseTracks();
            } else {
                vocals->play();
                music()->play();
            }
        }

        if (keys.justPressed(Key::R)) resetSection(shift);

        if (mouse.wheel != 0) {
            pauseTracks();
            // Turning the wheel up goes back in the song. With a step of 100 ms, a wheel value of
            // 1 moves 40 ms.
            setTrackTime(music()->time() - mouse.wheel * Conductor::stepCrochet * 0.4);
        }

        // With Shift each press jumps two steps; without it a held key scrolls steadily, 700 ms of
        // song for each second held, whatever the frame rate. If both keys are down, going back
        // wins.
        const bool back = shift ? keys.justPressed(Key::W) : keys.pressed(Key::W);
        const bool forward = shift ? keys.justPressed(Key::S) : keys.pressed(Key::S);
        if (back || forward) {
            pauseTracks();
            const double daTime = shift ? Conductor::stepCrochet * 2 : 700 * flx::G::elapsed;
            setTrackTime(music()->time() + (back ? -daTime : daTime));
        }
    }

    // The chart's tempo is overwritten here each frame, so a change of tempo has to be made
    // through tempBpm to last.
    _song->setBpm(tempBpm);

    bpmTxt->setText(roundedSeconds(Conductor::songPosition) + " / " + roundedSeconds(music()->length()) +
                    "\nSection: " + std::to_string(curSection) + "\nCurStep: " + std::to_string(curStep));

    MusicBeatState::update(elapsed);
}

// ---- panels ----

void ChartingState::addSongUI() {
    auto UI_songTitle = flx::make<flx::UIInputText>(10, 10, 70, _song->song(), 8);
    typingShit = UI_songTitle;

    auto check_voices = flx::make<flx::UICheckBox>(10, 25, "Has voice track", 100);
    check_voices->checked = _song->needsVoices();
    // The callback belongs to the box, so it holds a plain pointer; a Ref to the box inside its
    // own callback would keep the box alive for good.
    check_voices->callback = [this, box = check_voices.get()] {
        _song->setNeedsVoices(box->checked);
        FLX_TRACE("CHECKED!");
    };

    auto check_mute_inst = flx::make<flx::UICheckBox>(10, 200, "Mute Instrumental (in editor)", 100);
    check_mute_inst->checked = false;
    check_mute_inst->callback = [this, box = check_mute_inst.get()] {
        if (auto track = music()) track->setVolume(box->checked ? 0 : 1);
    };

    auto saveButton = flx::make<flx::Button>(110, 8, "Save", [this] { saveLevel(); });
    auto reloadSong = flx::make<flx::Button>(saveButton->x + saveButton->width + 10, saveButton->y, "Reload Audio",
                                             [this] { loadSong(_song->song()); });
    auto reloadSongJson = flx::make<flx::Button>(reloadSong->x, saveButton->y + 30, "Reload JSON",
                                                 [this] { loadJson(CoolUtil::lowerCase(_song->song())); });
    auto loadAutosaveBtn = flx::make<flx::Button>(reloadSongJson->x, reloadSongJson->y + 30, "load autosave",
                                                  [this] { loadAutosave(); });
    auto resetButton = flx::make<flx::Button>(10, 140, "Reset", [this] { resetChart(); });

    auto stepperSpeed = flx::make<flx::UINumericStepper>(10, 80, 0.1, 1, 0.1, 10, 1);
    stepperSpeed->setValue(_song->speed());
    // getEvent tells the steppers apart by these names, so a name changed here must be changed
    // there too.
    stepperSpeed->name = "song_speed";

    auto stepperBPM = flx::make<flx::UINumericStepper>(10, 65, 0.1, 1, 1, 5000, 1);
    stepperBPM->setValue(Conductor::bpm);
    stepperBPM->name = "song_bpm";

    // Kept in a member because the menu callbacks look names up in it long after this method has
    // returned.
    characters_ = CoolUtil::coolTextFile(Paths::txt("characterList"));
    // The menu hands back an entry's index as text. With three names "2" gives the third, while
    // "3", a negative number or text that is no number gives none, and the chart keeps its
    // character.
    auto characterAt = [this](const std::string& id) -> std::optional<std::string> {
        const std::optional<int> index = flx::Haxe::parseInt(id);
        if (!index || *index < 0 || std::size_t(*index) >= characters_.size()) return std::nullopt;
        return characters_[std::size_t(*index)];
    };
    const auto entries = flx::UIDropDownMenu::makeStrIdLabelArray(characters_, true);
    auto player1DropDown = flx::make<flx::UIDropDownMenu>(10, 100, entries, [this, characterAt](const std::string& id) {
        if (auto key = characterAt(id)) _song->setPlayer1(*key);
    });
    player1DropDown->setSelectedLabel(_song->player1());
    auto player2DropDown = flx::make<flx::UIDropDownMenu>(140, 100, entries, [this, characterAt](const std::string& id) {
        if (auto key = characterAt(id)) _song->setPlayer2(*key);
    });
    player2DropDown->setSelectedLabel(_song->player2());

    auto tab_group_song = flx::make<flx::UI>("Song");
    for (const flx::Ref<flx::Sprite>& widget :
         std::initializer_list<flx::Ref<flx::Sprite>>{UI_songTitle, resetButton, check_voices, check_mute_inst, saveButton,
                                                      reloadSong, reloadSongJson, loadAutosaveBtn, stepperBPM,
                                                      stepperSpeed, player1DropDown, player2DropDown}) {
        tab_group_song->add(widget);
    }
    UI_box->addGroup(tab_group_song);
    // The box stays put on the screen while the camera, which follows the strum line, scrolls the
    // grid behind it.
    UI_box->scrollFactor.set(0, 0);
    flx::G::camera->follow(strumLine);
}

void ChartingState::addSectionUI() {
    auto tab_group_section = flx::make<flx::UI>("Section");

    stepperLength = flx::make<flx::UINumericStepper>(10, 10, 4, 0, 0, 999, 0);
    stepperLength->setValue(currentSection().lengthInSteps());
    stepperLength->name = "section_length";

    stepperSectionBPM = flx::make<flx::UINumericStepper>(10, 80, 1, Conductor::bpm, 0, 999, 0);
    stepperSectionBPM->setValue(Conductor::bpm);
    stepperSectionBPM->name = "section_bpm";

    auto stepperCopy = flx::make<flx::UINumericStepper>(110, 130, 1, 1, -999, 999, 0);

    // The stepper is read when the button is clicked, not now. The plain pointer stays good
    // because the tab group holds the stepper along with the button.
    auto copyButton = flx::make<flx::Button>(10, 130, "Copy last section",
                                             [this, stepper = stepperCopy.get()] { copySection(toInt(stepper->value())); });
    auto clearSectionButton = flx::make<flx::Button>(10, 150, "Clear", [this] { clearSection(); });
    auto swapSectionButton = flx::make<flx::Button>(10, 170, "Swap section", [this] { swapSection(); });

    // getEvent recognises the check boxes by their label text and not by name, so rewording a
    // label here cuts its link to the chart.
    check_mustHitSection = flx::make<flx::UICheckBox>(10, 30, "Must hit section", 100);
    check_mustHitSection->name = "check_mustHit";
    check_mustHitSection->checked = true;

    check_altAnim = flx::make<flx::UICheckBox>(10, 400, "Alt Animation", 100);
    check_altAnim->name = "check_altAnim";

    check_changeBPM = flx::make<flx::UICheckBox>(10, 60, "Change BPM", 100);
    check_changeBPM->name = "check_changeBPM";

    for (const flx::Ref<flx::Sprite>& widget : std::initializer_list<flx::Ref<flx::Sprite>>{
             stepperLength, stepperSectionBPM, stepperCopy, check_mustHitSection, check_altAnim, check_changeBPM,
             copyButton, clearSectionButton, swapSectionButton}) {
        tab_group_section->add(widget);
    }
    UI_box->addGroup(tab_group_section);
}

void ChartingState::addNoteUI() {
    tab_group_note = flx::make<flx::UI>("Note");

    writingNotesText = flx::make<flx::Text>(20, 100, 0, "");
    writingNotesText->setFormat("Arial", 20, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE,
                                0xFF000000);

    const double stepLength = Conductor::stepCrochet;
    // Moves by half a step, up to four times the open section's length. With a step of 100 ms and
    // 16 steps that is 50 ms at a time and at most 6400 ms, fixed at the tempo when the panel is
    // built.
    stepperSusLength = flx::make<flx::UINumericStepper>(10, 10, stepLength / 2, 0, 0,
                                                        stepLength * currentSection().lengthInSteps() * 4, 0);
    stepperSusLength->setValue(0);
    stepperSusLength->name = "note_susLength";

    auto applyLength = flx::make<flx::Button>(100, 10, "Apply");

    tab_group_note->add(writingNotesText);
    tab_group_note->add(stepperSusLength);
    tab_group_note->add(applyLength);
    UI_box->addGroup(tab_group_note);
}

// Carries changes in the panels into the chart. The event id gives the kind of control, then a
// check box is told by its label and a stepper by its name; a sender of another type is ignored.
void ChartingState::getEvent(const std::string& id, flx::Basic& sender, const flx::UIEventData&) {
    if (id == "click_check_box") {
        auto* check = dynamic_cast<flx::UICheckBox*>(&sender);
        if (!check) return;
        const std::string& label = check->getLabel()->text();
        if (label == "Alt Animation") {
            // The setter is called on the value that currentSection returns, so SectionData has to
            // act as a handle to the chart's own data, not as a separate copy.
            currentSection().setAltAnim(check->checked);
        } else if (label == "Change BPM") {
            currentSection().setChangeBPM(check->checked);
        } else if (label == "Must hit section") {
            currentSection().setMustHitSection(check->checked);
            updateHeads();
        }
    } else if (id == "change_numeric_stepper") {
        auto* nums = dynamic_cast<flx::UINumericStepper*>(&sender);
        if (!nums) return;
        const std::string& wname = nums->name;
        if (wname == "section_length") {
            // A section set here has at least four steps, which keeps the grid from losing all its
            // rows. The value is read again below, after this correction.
            if (nums->value() <= 4) nums->setValue(4);
            currentSection().setLengthInSteps(toInt(nums->value()));
            updateGrid();
        } else if (wname == "song_speed") {
            if (nums->value() <= 0) nums->setValue(0);
            _song->setSpeed(nums->value());
        } else if (wname == "song_bpm") {
            if (nums->value() <= 0) nums->setValue(1);
            // Goes to tempBpm because update copies that into the chart every frame and would undo
            // a direct change.
            tempBpm = toInt(nums->value());
            Conductor::mapBPMChanges(*_song);
            Conductor::changeBPM(toInt(nums->value()));
        } else if (wname == "note_susLength") {
            if (!curSelectedNote) return;
            if (nums->value() <= 0) nums->setValue(0);
            SelectedNote& selected = *curSelectedNote;
            selected.note.sustainLength = nums->value();
            // Marks the copy as having a sustain, so that the E and Q keys work on this note from
            // now on.
            selected.hasSustainLength = true;
            if (selected.index) _song->section(selected.section).setSustainLength(*selected.index, nums->value());
            updateGrid();
        } else if (wname == "section_bpm") {
            if (nums->value() <= 0.1) nums->setValue(0.1);
            currentSection().setBpm(toInt(nums->value()));
            updateGrid();
        }
    }
}

// The offset says how many sections back to copy from. With section 5 open, 2 copies section 3
// into 5; with section 0 open, 1 copies section 0 into 1, because the target is never below the
// offset. A negative offset copies from a later section.
void ChartingState::copySection(int offset) {
    const int daSec = std::max(curSection, offset);
    const int source = daSec - offset;
    const int sections = int(_song->sectionCount());
    if (daSec >= sections || source < 0 || source >= sections) {
        FLX_TRACE("no section {} to copy into section {}", source, daSec);
        return;
    }
    // Moves the notes by the distance between the two sections: 16 steps of 100 ms and an offset
    // of 2 give 3200 ms, and a negative offset moves them earlier. The notes are added to those
    // the target already has.
    const double shift = Conductor::stepCrochet * (_song->section(std::size_t(daSec)).lengthInSteps() * double(offset));
    for (const SectionNote& note : _song->section(std::size_t(source)).sectionNotes()) {
        appendNote(daSec, Json::array({note.strumTime + shift, toInt(note.noteData), note.sustainLength}));
    }
    updateGrid();
}

void ChartingState::clearSection() {
    emptySection(curSection);
    updateGrid();
}

void ChartingState::swapSection() {
    const std::size_t count = currentSection().noteCount();
    for (std::size_t i = 0; i < count; ++i) {
        const SectionNote note = currentSection().note(i);
        // Adding 4 and wrapping at 8 changes the side and keeps the lane: column 1 becomes 5 and
        // column 6 becomes 2. Replacing in place keeps the order of the list, so the selected
        // index stays right.
        replaceNoteAt(curSection, i,
                      Json::array({toInt(note.strumTime), (toInt(note.noteData) + 4) % 8, toInt(note.sustainLength)}));
        updateGrid();
    }
}

// Takes out the notes but keeps the sections with their lengths, tempos and flags, then returns to
// the start of the song.
void ChartingState::resetChart() {
    const std::size_t sections = _song->sectionCount();
    for (std::size_t i = 0; i < sections; ++i) {
        if (_song->section(i).noteCount() > 0) emptySection(int(i));
    }
    resetSection(true);
}

// Shows the open section's settings in the panel. updateHeads comes last because it reads the
// check box set here.
void ChartingState::updateSectionUI() {
    const SectionData sec = currentSection();
    stepperLength->setValue(sec.lengthInSteps());
    check_mustHitSection->checked = sec.mustHitSection();
    check_altAnim->checked = sec.altAnim();
    check_changeBPM->checked = sec.changeBPM();
    stepperSectionBPM->setValue(sec.bpm());
    updateHeads();
}

void ChartingState::updateNoteUI() {
    if (curSelectedNote) stepperSusLength->setValue(curSelectedNote->note.sustainLength);
}

// ---- chart files ----

std::string ChartingState::chartText() const {
    Json document = Json::object();
    document["song"] = _song->json();
    // An indent of -1 writes the chart on one line. By default dump throws on text that is not
    // valid UTF-8; the replace handler puts a substitute character there instead, so an odd title
    // does not stop a save.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ChartingState::defaultSaveName() const {
    return CoolUtil::lowerCase(Paths::safeFileName(_song->song())) + ".json";
}

void ChartingState::saveLevel() {
    const std::string data = chartText();
    if (data.empty()) return;
    // _file also serves as the sign that a dialog is open, so a second save waits until the first
    // has ended.
    if (_file) {
        FLX_TRACE("a save dialog is open already");
        return;
    }
    _file = flx::make<flx::FileReference>();
    _file->onComplete = [this] { onSaveEnded(); };
    _file->onCancel = [this] { onSaveEnded(); };
    _file->onIOError = [this] { onSaveEnded(); };
    _file->save(CoolUtil::trim(data), defaultSaveName());
}

// Runs for a finished, cancelled or failed save alike. Dropping _file is what lets saveLevel open
// a dialog again.
void ChartingState::onSaveEnded() {
    _file->onComplete = nullptr;
    _file->onCancel = nullptr;
    _file->onIOError = nullptr;
    _file = nullptr;
}

// There is one slot, so each autosave replaces the last. The key must match the one loadAutosave
// reads.
void ChartingState::autosaveSong() {
    flx::G::save.data()["autosave"] = chartText();
    flx::G::save.flush();
}

void ChartingState::loadJson(const std::string& song) {
    const std::string name = CoolUtil::lowerCase(song);
    try {
        // The assignment happens only after loading has succeeded, so on a runtime_error the
        // editor carries on with the chart it had and shows the message.
        PlayState::SONG = std::make_shared<SongData>(Song::loadFromJson(name, name));
    } catch (const std::runtime_error& error) {
        FLX_TRACE("{}", error.what());
        showLoadError(error.what());
        return;
    }
    // The editor is rebuilt, and its create takes up the chart just stored in PlayState::SONG.
    flx::G::resetState();
}

// Follows the same path as loadJson, with the stored text in place of a file. Having no autosave
// is reported to the user and changes nothing.
void ChartingState::loadAutosave() {
    const std::optional<std::string> autosave = flx::G::save.getString("autosave");
    if (!autosave) {
        FLX_TRACE("Nothing has been autosaved yet");
        showLoadError("Nothing has been autosaved yet");
        return;
    }
    try {
        PlayState::SONG = std::make_shared<SongData>(Song::parseJSONshit(*autosave, "autosave"));
    } catch (const std::runtime_error& error) {
        FLX_TRACE("{}", error.what());
        showLoadError(error.what());
        return;
    }
    flx::G::resetState();
}

// The message stays until another replaces it or the state is rebuilt, when create makes the text
// anew and empty.
void ChartingState::showLoadError(const std::string& message) { loadErrorTxt->setText(message); }
