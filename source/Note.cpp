/*
 * Builds a note's look and place once, in the constructor, from the current song's skin, its lane
 * and the saved scroll direction. Hold pieces are built in order, as each one reshapes the piece
 * before it from a hold end into a stretched middle. Afterwards update only refreshes the hit
 * flags from the song clock, through updateHitWindow.
 */
#include "Note.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"

#include <array>

namespace {

// Indexed by lane, in the order of the PURP, BLUE, GREEN and RED constants, and the stem of the
// animation names, so the order must match noteData.
const std::array<std::string, 4> COLOURS{"purple", "blue", "green", "red"};
// The atlas prefixes of the hold ends; "pruple" is how the atlas spells it.
const std::array<std::string, 4> HOLD_END_PREFIXES{"pruple end hold", "blue hold end", "green hold end",
                                                   "red hold end"};

std::string songName() { return PlayState::SONG ? CoolUtil::lowerCase(PlayState::SONG->song()) : std::string(); }

}  // namespace

// The whole name has to match, whatever its case: "Roses" gives Week6, "Roses-Pixel" gives Pixel,
// "roses2" gives Default.
Note::Skin Note::skinOf(const std::string& name) {
    const std::string lower = CoolUtil::lowerCase(name);
    if (lower == "roses" || lower == "senpai" || lower == "thorns") return Skin::Week6;
    if (lower == "roses-pixel" || lower == "senpai-pixel" || lower == "thorns-pixel") return Skin::Pixel;
    return Skin::Default;
}

Note::Skin Note::currentSkin() { return skinOf(songName()); }

std::string Note::atlasKey(Skin skin) { return skin == Skin::Week6 ? "weeb/NOTE_assets_week6" : "NOTE_assets"; }

Note::Note(double strumTime, int noteData, Note* prevNote, bool sustainNote)
    : prevNote(prevNote ? prevNote : this), isSustainNote(sustainNote) {
    x += 50;
    // Off screen until the play state first places it.
    y -= 2000;
    this->strumTime = strumTime;
    this->noteData = noteData;

    const Skin skin = currentSkin();
    if (skin == Skin::Pixel) {
        loadGraphic(Paths::image("weeb/arrow_pixel"), true, 17, 17);
        for (int lane = 0; lane < 4; ++lane) animation.add(COLOURS[lane] + "Scroll", {lane + 4});
        if (isSustainNote) {
            loadGraphic(Paths::image("weeb/arrow_pixel_hold"), true, 7, 6);
            for (int lane = 0; lane < 4; ++lane) {
                animation.add(COLOURS[lane] + "holdend", {lane + 4});
                animation.add(COLOURS[lane] + "hold", {lane});
            }
        }
        setGraphicSize(flx::Haxe::toInt(width * PlayState::daPixelZoom));
        updateHitbox();
    } else {
        setFrames(Paths::getSparrowAtlas(atlasKey(skin)));
        for (int lane = 0; lane < 4; ++lane) {
            // The trailing 0 starts the frame number and keeps this prefix off names such as
            // "purple hold piece".
            animation.addByPrefix(COLOURS[lane] + "Scroll", COLOURS[lane] + "0");
            animation.addByPrefix(COLOURS[lane] + "holdend", HOLD_END_PREFIXES[lane]);
            animation.addByPrefix(COLOURS[lane] + "hold", COLOURS[lane] + " hold piece");
        }
        setGraphicSize(flx::Haxe::toInt(width * 0.7));
        updateHitbox();
        antialiasing = true;
    }

    // A lane outside 0 to 3 would index past COLOURS; such a note stays at the base x and plays no
    // animation.
    const bool knownLane = noteData >= 0 && noteData < 4;
    if (knownLane) {
        // swagWidth is 112, so lane 2 lies 224 to the right of lane 0.
        x += swagWidth * noteData;
        animation.play(COLOURS[noteData] + "Scroll");
    }

    if (flx::G::save.getBool("downscroll").value_or(false) && sustainNote) flipY = true;

    if (isSustainNote) {
        setAlpha(0.6);
        // The hold end is centred on its lane.
        x += width / 2;
        if (knownLane) animation.play(COLOURS[noteData] + "holdend");
        updateHitbox();
        x -= width / 2;
        if (songName().ends_with("-pixel")) x += 23.8;

        // The preceding piece was given the hold end when it was built; now that another follows,
        // it becomes a middle piece. The first piece follows the arrow itself, which is left
        // alone.
        if (this->prevNote->isSustainNote) {
            Note& previous = *this->prevNote;
            if (previous.noteData >= 0 && previous.noteData < 4) {
                previous.animation.play(COLOURS[previous.noteData] + "hold");
            }
            const double speed = PlayState::SONG ? PlayState::SONG->speed() : 1;
            // A stepCrochet of 150 and a speed of 2 give 1.5 * 1.8 * 2 = 5.4 times the height, so
            // faster charts get longer pieces.
            previous.scale.y *= Conductor::stepCrochet / 100 * 1.8 * speed;
            previous.updateHitbox();
        }
    }
}

void Note::update(double elapsed) {
    Sprite::update(elapsed);
    updateHitWindow(Conductor::songPosition);
}

void Note::updateHitWindow(double position) {
    const double zone = Conductor::safeZoneOffset;
    if (mustPress) {
        // The window is twice as wide on the late side: with a zone of 160 at position 1000, strum
        // times between 840 and 1080 can be hit, both limits excluded.
        canBeHit = strumTime > position - zone && strumTime < position + 0.5 * zone;
        // Once set, tooLate is not cleared here, even if the position moves back.
        if (strumTime < position - zone && !wasGoodHit) tooLate = true;
    } else {
        canBeHit = false;
        if (strumTime <= position) wasGoodHit = true;
    }
    // Fades a missed note without raising an alpha that is already lower.
    if (tooLate && alpha() > 0.3) setAlpha(0.3);
}

void Note::addOffset(const std::string& name, double x, double y) { animOffsets[name] = {x, y}; }
