#include "PlayState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <algorithm>
#include <limits>

namespace {

// Lanes in note order, and the order a frame's events are recorded in.
const std::array<std::string, 4> LANE_NAMES{"left", "down", "up", "right"};
constexpr std::array<int, 4> RECORD_ORDER{2, 3, 1, 0};

bool any(const std::array<bool, 4>& flags) { return std::ranges::any_of(flags, [](bool flag) { return flag; }); }

int candidateOrder(const Note& note1, const Note& note2) { return flx::Haxe::toInt(note1.strumTime - note2.strumTime); }

// Takes the events recorded at that time, from the index on, into the lane flags. A key that
// names no lane is skipped.
void takeEvents(const std::vector<ReplayKeyEvent>& events, int& index, double time, std::array<bool, 4>& lanes) {
    for (; std::size_t(index) < events.size() && events[std::size_t(index)].time == time; ++index) {
        const std::string& key = events[std::size_t(index)].key;
        const auto lane = std::ranges::find(LANE_NAMES, key);
        if (lane == LANE_NAMES.end()) {
            FLX_TRACE("replay key \"{}\" names no lane: skipped", key);
        } else {
            lanes[std::size_t(lane - LANE_NAMES.begin())] = true;
        }
    }
}

}  // namespace

void PlayState::keyShit() {
    std::array<bool, 4> pressed{};
    std::array<bool, 4> released{};
    if (!loadRep) {
        const Controls& input = *controls();
        const std::array<bool, 4> held{input.LEFT(), input.DOWN(), input.UP(), input.RIGHT()};
        pressed = {input.LEFT_P(), input.DOWN_P(), input.UP_P(), input.RIGHT_P()};
        released = {input.LEFT_R(), input.DOWN_R(), input.UP_R(), input.RIGHT_R()};
        // A lane let go while the play was paused, or pressed and let go within one frame, is let
        // go now, so that the recording holds what the play held.
        for (std::size_t lane = 0; lane < 4; ++lane) {
            if (!held[lane] && (holdStart_[lane] || pressed[lane])) released[lane] = true;
        }
        recordFlags(pressed, released);
    }
    judgeLanes(pressed, released);
}

void PlayState::atMoment(double songMs, const std::function<void()>& judgement) {
    const double now = Conductor::songPosition;
    Conductor::songPosition = songMs;
    try {
        judgement();
    } catch (...) {
        Conductor::songPosition = now;
        throw;
    }
    Conductor::songPosition = now;
}

bool PlayState::recordedFramesLeft() const {
    return std::size_t(repPresses) < rep->replay.keyPresses.size() ||
           std::size_t(repReleases) < rep->replay.keyReleases.size();
}

// A recorded frame plays as the live one ran, at its recorded time: the notes that had passed
// the line by then are missed, then its presses and releases are judged; health above 2 is cut
// back and health gone ends the play, as the next live frame did. The two lists are walked each
// to its own end; once both are used up nothing presses or lets go any more (the keyboard never
// drives a playback).
void PlayState::playRecordedFrames() {
    const ReplayData& data = rep->replay;
    constexpr double NONE = std::numeric_limits<double>::infinity();
    for (;;) {
        const double nextPress =
            std::size_t(repPresses) < data.keyPresses.size() ? data.keyPresses[std::size_t(repPresses)].time : NONE;
        const double nextRelease = std::size_t(repReleases) < data.keyReleases.size()
                                       ? data.keyReleases[std::size_t(repReleases)].time
                                       : NONE;
        const double time = std::min(nextPress, nextRelease);
        if (time == NONE || time > Conductor::songPosition) return;

        std::array<bool, 4> pressed{};
        std::array<bool, 4> released{};
        takeEvents(data.keyPresses, repPresses, time, pressed);
        takeEvents(data.keyReleases, repReleases, time, released);
        atMoment(time, [&] {
            passNotes();
            judgeLanes(pressed, released);
        });
        if (health > 2) health = 2;
        if (health <= 0) {
            die();
            return;
        }
    }
}

void PlayState::recordFlags(const std::array<bool, 4>& pressed, const std::array<bool, 4>& released) const {
    for (int lane : RECORD_ORDER) {
        if (pressed[std::size_t(lane)]) rep->replay.keyPresses.push_back({Conductor::songPosition, LANE_NAMES[std::size_t(lane)]});
    }
    for (int lane : RECORD_ORDER) {
        if (released[std::size_t(lane)]) rep->replay.keyReleases.push_back({Conductor::songPosition, LANE_NAMES[std::size_t(lane)]});
    }
}

void PlayState::judgeLanes(const std::array<bool, 4>& pressed, const std::array<bool, 4>& released) {
    const double now = Conductor::songPosition;
    // The pieces that came into reach under the holds open before now were hit as they came: so
    // before this frame's presses, whatever the frame rate. A release ends its hold just before now.
    std::array<bool, 4> endsHold{};
    for (std::size_t lane = 0; lane < 4; ++lane) endsHold[lane] = released[lane] && holdStart_[lane];
    if (generatedMusic) hitHeldPieces(endsHold);

    // A press opens a hold from now; a lane pressed and let go within the frame holds nothing.
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (endsHold[lane]) holdStart_[lane].reset();
        if (pressed[lane] && (!released[lane] || endsHold[lane])) holdStart_[lane] = now;
    }
    if (any(pressed) && !boyfriend->stunned && generatedMusic) pressNotes(pressed);
    if (any(pressed) && generatedMusic) hitHeldPieces({});

    if (loadRep) {
        leftHold = holdStart_[0].has_value();
        downHold = holdStart_[1].has_value();
        upHold = holdStart_[2].has_value();
        rightHold = holdStart_[3].has_value();
    }

    const bool anyHeld = std::ranges::any_of(holdStart_, [](const std::optional<double>& start) { return start.has_value(); });
    if (boyfriend->holdTimer > Conductor::stepCrochet * 4 * 0.001 && !anyHeld) {
        const std::string pose = boyfriend->animation.name();
        if (pose.starts_with("sing") && !pose.ends_with("miss")) boyfriend->playAnim("idle");
    }

    receptors(pressed, released);
}

void PlayState::pressNotes(const std::array<bool, 4>& pressed) {
    if (!loadRep) ++repPresses;
    boyfriend->holdTimer = 0;

    // Reach is taken at this press's own moment, not at the last frame's.
    const double now = Conductor::songPosition;
    notes->forEachAlive([now](const flx::Ref<Note>& daNote) { daNote->updateHitWindow(now); });
    std::vector<flx::Ref<Note>> possibleNotes;
    notes->forEachAlive([&](const flx::Ref<Note>& daNote) {
        if (daNote->canBeHit && daNote->mustPress && !daNote->tooLate) possibleNotes.push_back(daNote);
    });
    std::ranges::stable_sort(possibleNotes, [](const flx::Ref<Note>& a, const flx::Ref<Note>& b) {
        return candidateOrder(*a, *b) < 0;
    });
    if (possibleNotes.empty()) return;

    const flx::Ref<Note> daNote = possibleNotes.front();
    if (possibleNotes.size() == 1) {
        noteCheck(pressed, daNote);
    } else if (possibleNotes[0]->strumTime == possibleNotes[1]->strumTime) {
        for (const flx::Ref<Note>& coolNote : possibleNotes) {
            const int lane = coolNote->noteData;
            if (lane >= 0 && lane < 4 && pressed[std::size_t(lane)]) goodNoteHit(coolNote);
        }
    } else if (possibleNotes[0]->noteData == possibleNotes[1]->noteData) {
        noteCheck(pressed, daNote);
    } else {
        for (const flx::Ref<Note>& coolNote : possibleNotes) noteCheck(pressed, coolNote);
    }

    if (daNote->wasGoodHit) dropNote(daNote);
}

// A hold piece is hit when its lane was held at some moment the piece was in reach: from the
// lane's press up to now, or up to its release in this frame.
void PlayState::hitHeldPieces(const std::array<bool, 4>& endsHold) {
    const double now = Conductor::songPosition;
    const double zone = Conductor::safeZoneOffset;
    const std::vector<flx::Ref<Note>> live = notes->members;
    for (const flx::Ref<Note>& piece : live) {
        if (!piece || !piece->alive || !piece->exists || !piece->mustPress || !piece->isSustainNote) continue;
        const int lane = piece->noteData;
        if (lane < 0 || lane > 3 || !holdStart_[std::size_t(lane)]) continue;
        const double from = *holdStart_[std::size_t(lane)];
        const bool endedBeforeNow = endsHold[std::size_t(lane)];
        const bool inReach = from < piece->strumTime + zone && piece->strumTime - 0.5 * zone < now &&
                             (!endedBeforeNow || from < now);
        if (inReach) goodNoteHit(piece);
    }
}

void PlayState::noteCheck(const std::array<bool, 4>& controlArray, const flx::Ref<Note>& note) {
    note->rating = ratingFor(std::abs(note->strumTime - Conductor::songPosition));
    const int lane = note->noteData;
    if (lane < 0 || lane > 3 || !controlArray[std::size_t(lane)]) return;

    mashing += int(std::ranges::count(controlArray, true));
    const int reachable = getKeyPresses(note);
    if (mashing > reachable || mashViolations >= 2) {
        playerStrums->forEach([](const flx::Ref<flx::Sprite>& strum) { strum->animation.play("static"); });
        health -= 0.2;
        FLX_TRACE("mash {}", mashing);
    } else {
        ++mashViolations;
        goodNoteHit(note, mashing <= reachable);
    }
    mashing = 0;
}

void PlayState::receptors(const std::array<bool, 4>& pressed, const std::array<bool, 4>& released) {
    const bool pixel = CoolUtil::lowerCase(SONG->song()).ends_with("-pixel");
    playerStrums->forEach([&](const flx::Ref<flx::Sprite>& spr) {
        if (spr->ID < 0 || spr->ID > 3) return;
        const std::size_t lane = std::size_t(spr->ID);
        if (!loadRep) {
            if (pressed[lane] && spr->animation.name() != "confirm") {
                spr->animation.play("pressed");
                if (lane == 2) FLX_TRACE("play");
            }
            if (released[lane]) {
                spr->animation.play("static");
                ++repReleases;
            }
        }
        spr->centerOffsets();
        if (spr->animation.name() == "confirm" && !pixel) {
            spr->offset.x -= 13;
            spr->offset.y -= 13;
        }
    });
}
