/*
 * Turns the chart into notes and handles them until they are hit, missed or dropped. generateSong
 * fills unspawnNotes in time order, with holds cut into pieces. notePass places a live note from
 * the song clock, lets the opponent sing its hit notes and charges the player for those that got
 * away, while goodNoteHit credits the player's hits. Both finish through dropNote, which takes the
 * note out of the live group. The receptor arrows are built here too, and need strumLine to exist.
 */
#include "PlayState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/tween/Ease.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/Math.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace {

// Returns a sound in every case, left unloaded when the chart has no voices or its name is
// refused, so startSong can call play on vocals without a null check. The name becomes part of a
// path, hence the check that it is a plain component.
flx::Ref<flx::Sound> makeVocals(const SongData& chart) {
    auto sound = flx::make<flx::Sound>(flx::G::sound ? flx::G::sound->mixer() : nullptr);
    if (chart.needsVoices()) {
        const std::string folder = CoolUtil::lowerCase(chart.song());
        if (Paths::isPlainComponent(folder)) {
            sound->loadEmbedded(Paths::voices(chart.song()));
        } else {
            FLX_TRACE("Refused song name {}: no vocals", chart.song());
        }
    }
    if (flx::G::sound) flx::G::sound->list.push_back(sound);
    return sound;
}

}  // namespace

// The tempo is set first because the hold pieces below are cut by stepCrochet. The string argument
// is ignored; everything comes from SONG.
void PlayState::generateSong(const std::string&) {
    const SongData& chart = *SONG;
    Conductor::changeBPM(chart.bpm());
    curSong = chart.song();
    vocals = makeVocals(chart);

    notes = flx::make<flx::Group<Note>>();
    add(notes);

    const double halfScreen = flx::G::width / 2.0;
    for (std::size_t s = 0; s < chart.sectionCount(); ++s) {
        const SectionData section = chart.section(s);
        for (const SectionNote& entry : section.sectionNotes()) {
            // The remainder by 4 is the lane, and values above 3 belong to the side the section
            // does not favour. In a mustHitSection, 6 gives lane 2 for the opponent and 2 gives
            // lane 2 for the player.
            const int lane = flx::Haxe::toInt(std::fmod(entry.noteData, 4));
            const bool gottaHitNote = entry.noteData > 3 ? !section.mustHitSection() : section.mustHitSection();
            // The predecessor in chart order, since sorting comes later; null for the very first
            // note.
            Note* oldNote = unspawnNotes.empty() ? nullptr : unspawnNotes.back().get();

            auto swagNote = flx::make<Note>(entry.strumTime, lane, oldNote);
            swagNote->sustainLength = entry.sustainLength;
            swagNote->scrollFactor.set(0, 0);
            unspawnNotes.push_back(swagNote);

            // The chart reader refuses charts this large; a chart made in memory is held to it too.
            const long room = std::max(0L, Song::maxNotesWithPieces - long(unspawnNotes.size()));
            // One piece per whole step: a length of 400 with steps of 125 gives 3. A negative
            // length gives none, and room cuts a hold short when the note limit is near.
            const long pieces =
                std::clamp(long(flx::Haxe::floor(swagNote->sustainLength / Conductor::stepCrochet)), 0L, room);
            for (long k = 0; k < pieces; ++k) {
                // The first piece falls one step after the head: a head at 1000 with steps of 125
                // has pieces at 1125, 1250 and 1375. Each is linked to the one before it.
                auto sustainNote = flx::make<Note>(entry.strumTime + Conductor::stepCrochet * double(k + 1), lane,
                                                   unspawnNotes.back().get(), true);
                sustainNote->scrollFactor.set(0, 0);
                unspawnNotes.push_back(sustainNote);
                sustainNote->mustPress = gottaHitNote;
                if (gottaHitNote) sustainNote->x += halfScreen;
            }

            swagNote->mustPress = gottaHitNote;
            if (gottaHitNote) swagNote->x += halfScreen;
        }
    }

    // Pieces of a long hold can lie later than the next chart note, so the list needs sorting. The
    // stable sort keeps chart order among notes at the same time.
    std::stable_sort(unspawnNotes.begin(), unspawnNotes.end(),
                     [](const flx::Ref<Note>& a, const flx::Ref<Note>& b) { return sortByShit(a, b) < 0; });
    // Set last: judgeLanes leaves notes alone until this is true.
    generatedMusic = true;
}

// Compares instead of subtracting, so 100.2 and 100.6 are still told apart; a difference cut to a
// whole number would make them equal.
int PlayState::sortByShit(const flx::Ref<Note>& obj1, const flx::Ref<Note>& obj2) {
    if (obj1->strumTime < obj2->strumTime) return -1;
    if (obj1->strumTime > obj2->strumTime) return 1;
    return 0;
}

// Builds one side's four receptors: 0 on the left half, 1 on the right. Both sides join
// strumLineNotes, but only side 1 joins playerStrums, the group that key presses and hits animate.
void PlayState::generateStaticArrows(int player) {
    static const std::array<std::string, 4> directions{"LEFT", "DOWN", "UP", "RIGHT"};
    static const std::array<std::string, 4> lower{"left", "down", "up", "right"};
    const Note::Skin skin = Note::currentSkin();

    for (int i = 0; i < 4; ++i) {
        auto babyArrow = flx::make<flx::Sprite>(0, strumLine->y);
        if (skin == Note::Skin::Pixel) {
            babyArrow->loadGraphic(Paths::image("weeb/arrow_pixel"), true, 17, 17);
            babyArrow->animation.add("green", {6});
            babyArrow->animation.add("red", {7});
            babyArrow->animation.add("blue", {5});
            babyArrow->animation.add("purplel", {4});
            babyArrow->setGraphicSize(flx::Haxe::toInt(babyArrow->width * daPixelZoom));
            babyArrow->updateHitbox();
            babyArrow->antialiasing = false;
            babyArrow->x += Note::swagWidth * i;
            // The sheet is read in rows of four, one column per lane: lane 2 rests on frame 2, is
            // pressed on 6 and 10, and confirms on 14 and 18.
            babyArrow->animation.add("static", {i});
            babyArrow->animation.add("pressed", {4 + i, 8 + i}, 12, false);
            babyArrow->animation.add("confirm", {12 + i, 16 + i}, 24, false);
        } else {
            babyArrow->setFrames(Paths::getSparrowAtlas(Note::atlasKey(skin)));
            babyArrow->animation.addByPrefix("green", "arrowUP");
            babyArrow->animation.addByPrefix("blue", "arrowDOWN");
            babyArrow->animation.addByPrefix("purple", "arrowLEFT");
            babyArrow->animation.addByPrefix("red", "arrowRIGHT");
            babyArrow->antialiasing = true;
            babyArrow->setGraphicSize(flx::Haxe::toInt(babyArrow->width * 0.7));
            babyArrow->x += Note::swagWidth * i;
            babyArrow->animation.addByPrefix("static", "arrow" + directions[i]);
            babyArrow->animation.addByPrefix("pressed", lower[i] + " press", 24, false);
            babyArrow->animation.addByPrefix("confirm", lower[i] + " confirm", 24, false);
        }
        babyArrow->updateHitbox();
        babyArrow->scrollFactor.set(0, 0);

        // Outside story mode the arrows drop 10 pixels while fading in, one after another: lane 0
        // starts after 0.5 s and lane 3 after 1.1 s. In story mode they are in place at once.
        if (!isStoryMode) {
            babyArrow->y -= 10;
            babyArrow->setAlpha(0);
            const flx::TweenOptions options{.ease = flx::Ease::circOut, .startDelay = 0.5 + 0.2 * i};
            flx::G::tweens.tween(babyArrow, {{&flx::Sprite::y, babyArrow->y + 10}}, 1, options);
            flx::G::tweens.num(0, 1, 1, options, [babyArrow](double value) { babyArrow->setAlpha(value); });
        }

        // The ID is the lane number; receptors and goodNoteHit find the arrow by it.
        babyArrow->ID = i;
        if (player == 1) playerStrums->add(babyArrow);
        babyArrow->animation.play("static");
        babyArrow->x += 50;
        babyArrow->x += flx::G::width / 2.0 * player;
        strumLineNotes->add(babyArrow);
    }
}

void PlayState::notePass(const flx::Ref<Note>& daNote) {
    // Uses the y left by the previous pass, as the new one is worked out further down.
    const bool onScreen = daNote->y <= flx::G::height;
    daNote->active = onScreen;
    daNote->visible = onScreen;

    if (!daNote->mustPress && daNote->wasGoodHit) {
        if (SONG->song() != "Tutorial") camZooming = true;
        // Sections are taken as 16 steps long: step 37 lies in section 2. Where there is no such
        // section, the normal animation is used.
        const std::optional<SectionData> section = sectionAt(flx::Haxe::floor(curStep / 16.0));
        const std::string altAnim = section && section->altAnim() ? "-alt" : "";
        static const std::array<std::string, 4> sings{"singLEFT", "singDOWN", "singUP", "singRIGHT"};
        const int lane = std::abs(daNote->noteData);
        if (lane < 4) dad->playAnim(sings[std::size_t(lane)] + altAnim, true);
        dad->holdTimer = 0;
        if (SONG->needsVoices()) vocals->setVolume(1);
        dropNote(daNote);
        // The note has been destroyed by now, so the placement below must not touch it.
        return;
    }

    const double savedSpeed = flx::G::save.getNumber("scrollSpeed").value_or(1);
    // A saved speed of 1 means the chart's own speed, and so does having none saved.
    const double speed = flx::Math::roundDecimal(savedSpeed == 1 ? SONG->speed() : savedSpeed, 2);
    const bool downscroll = option("downscroll");
    const double pixelsPerMs = 0.45 * speed;
    // Negative while the note is still to come. At speed 2 a note 500 ms ahead has travel -450,
    // which puts it 450 pixels below the line, or above it with downscroll.
    const double travel = (Conductor::songPosition - daNote->strumTime) * pixelsPerMs;
    daNote->y = downscroll ? strumLine->y + travel : strumLine->y - travel;

    const bool gone = downscroll ? daNote->y >= strumLine->y + 106 : daNote->y < -daNote->height;
    if (gone && daNote->mustPress) {
        // A hold piece that was already hit leaves without a penalty. For the rest the vocals stay
        // muted until a later hit turns them up again.
        if (!(daNote->isSustainNote && daNote->wasGoodHit)) {
            health -= 0.075;
            vocals->setVolume(0);
            // Judged at the moment the note left, not at this frame's: alike at every frame rate.
            const double leftAt =
                daNote->strumTime + (downscroll ? 106 : strumLine->y + daNote->height) / pixelsPerMs;
            // With downscroll at speed 2 the note leaves 106 / 0.9, about 118 ms, after its
            // strumTime, and noteMiss sees the clock at that moment. With theFunne off noteMiss is
            // skipped, but the health loss above still applies.
            if (theFunne) atMoment(leftAt, [&] { noteMiss(daNote->noteData, daNote); });
        }
        daNote->active = false;
        daNote->visible = false;
        dropNote(daNote);
    }
}

// Shortens the live list, so a loop that may get here should walk a copy, as hitHeldPieces does.
// The caller should pass a reference of its own, not an element of that list, because the note is
// still used after its removal.
void PlayState::dropNote(const flx::Ref<Note>& daNote) {
    daNote->kill();
    notes->remove(daNote, true);
    daNote->destroy();
}

// Counts the player's notes now in reach, ignoring the argument. A lone note counts as 2, so
// noteCheck tolerates one extra key: two lanes pressed for one note pass, three are mashing. The
// count depends on canBeHit, which pressNotes refreshes beforehand.
int PlayState::getKeyPresses(const flx::Ref<Note>&) const {
    int possibleNotes = 0;
    notes->forEachAlive([&](const flx::Ref<Note>& daNote) {
        if (daNote->canBeHit && daNote->mustPress && !daNote->tooLate) ++possibleNotes;
    });
    return possibleNotes == 1 ? 2 : possibleNotes;
}

void PlayState::goodNoteHit(const flx::Ref<Note>& note, bool resetMashViolation) {
    note->rating = ratingFor(std::abs(note->strumTime - Conductor::songPosition));
    if (!note->isSustainNote) {
        using namespace std::chrono;
        // Stamped with wall-clock milliseconds, not song time.
        notesHitArray.push_back(double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
    }
    // noteCheck raises mashViolations just before its call, so passing true leaves the count where
    // it was.
    if (resetMashViolation) --mashViolations;
    // Keeps a note from being scored twice.
    if (note->wasGoodHit) return;

    if (note->isSustainNote) {
        // A hold piece counts as a full hit but brings no score popup and no combo.
        totalNotesHit += 1;
    } else {
        popUpScore(note);
        ++combo;
    }

    static const std::array<std::string, 4> sings{"singLEFT", "singDOWN", "singUP", "singRIGHT"};
    if (note->noteData >= 0 && note->noteData < 4) boyfriend->playAnim(sings[std::size_t(note->noteData)], true);

    if (!loadRep) {
        playerStrums->forEach([&](const flx::Ref<flx::Sprite>& spr) {
            if (spr->ID == std::abs(note->noteData)) spr->animation.play("confirm", true);
        });
    }

    note->wasGoodHit = true;
    vocals->setVolume(1);
    dropNote(note);
    updateAccuracy();
}
