#include "PlayState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/Math.hpp"

#include <algorithm>

namespace {

// Lanes in note order, and the order a frame's events are recorded in.
const std::array<std::string, 4> LANE_NAMES{"left", "down", "up", "right"};
constexpr std::array<int, 4> RECORD_ORDER{2, 3, 1, 0};

bool any(const std::array<bool, 4>& flags) { return std::ranges::any_of(flags, [](bool flag) { return flag; }); }

int candidateOrder(const Note& note1, const Note& note2) { return flx::Haxe::toInt(note1.strumTime - note2.strumTime); }

}  // namespace

void PlayState::keyShit() {
    const Controls& input = *controls();
    std::array<bool, 4> held{input.LEFT(), input.DOWN(), input.UP(), input.RIGHT()};
    std::array<bool, 4> pressed{input.LEFT_P(), input.DOWN_P(), input.UP_P(), input.RIGHT_P()};
    std::array<bool, 4> released{input.LEFT_R(), input.DOWN_R(), input.UP_R(), input.RIGHT_R()};

    appliedPress_.reset();
    if (loadRep) {
        held.fill(false);
        replayFlags(pressed, released);
    } else {
        recordFlags(pressed, released);
    }
    const std::array<bool, 4> holdFields{leftHold, downHold, upHold, rightHold};

    if (any(pressed) && !boyfriend->stunned && generatedMusic) pressNotes(pressed);

    if (generatedMusic && (any(held) || (loadRep && any(holdFields)))) {
        const std::vector<flx::Ref<Note>> live = notes->members;
        for (const flx::Ref<Note>& daNote : live) {
            if (!daNote->alive || !daNote->exists) continue;
            const int lane = daNote->noteData;
            if (daNote->canBeHit && daNote->mustPress && daNote->isSustainNote && lane >= 0 && lane < 4 &&
                (held[std::size_t(lane)] || holdFields[std::size_t(lane)])) {
                goodNoteHit(daNote);
            }
        }
    }

    if (boyfriend->holdTimer > Conductor::stepCrochet * 4 * 0.001 && !any(held)) {
        const std::string pose = boyfriend->animation.name();
        if (pose.starts_with("sing") && !pose.ends_with("miss")) boyfriend->playAnim("idle");
    }

    receptors(pressed, released);
}

// Each list is walked on its own: a press is taken by the press handling, a release as soon as it
// is applied, and a lane counts as held from its press to its release.
void PlayState::replayFlags(std::array<bool, 4>& pressed, std::array<bool, 4>& released) {
    const ReplayData& data = rep->replay;
    const double position = Conductor::songPosition;
    std::array<bool*, 4> holds{&leftHold, &downHold, &upHold, &rightHold};
    if (std::size_t(repPresses) < data.keyPresses.size()) {
        const ReplayKeyEvent& press = data.keyPresses[std::size_t(repPresses)];
        for (std::size_t lane = 0; lane < 4; ++lane) {
            pressed[lane] = position >= press.time + 1 && press.key == LANE_NAMES[lane];
            if (pressed[lane]) *holds[lane] = true;
        }
        if (any(pressed)) appliedPress_ = press;
    }
    if (std::size_t(repReleases) < data.keyReleases.size()) {
        const ReplayKeyEvent& release = data.keyReleases[std::size_t(repReleases)];
        for (std::size_t lane = 0; lane < 4; ++lane) {
            released[lane] = position >= release.time - 1 && release.key == LANE_NAMES[lane];
            if (released[lane]) *holds[lane] = false;
        }
        if (any(released)) ++repReleases;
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

void PlayState::pressNotes(const std::array<bool, 4>& pressed) {
    ++repPresses;
    boyfriend->holdTimer = 0;

    std::vector<flx::Ref<Note>> possibleNotes;
    notes->forEachAlive([&](const flx::Ref<Note>& daNote) {
        if (daNote->canBeHit && daNote->mustPress && !daNote->tooLate) possibleNotes.push_back(daNote);
    });
    std::ranges::stable_sort(possibleNotes, [](const flx::Ref<Note>& a, const flx::Ref<Note>& b) {
        return candidateOrder(*a, *b) < 0;
    });
    if (possibleNotes.empty()) return;

    const flx::Ref<Note> daNote = possibleNotes.front();
    auto judgeFirst = [&] {
        if (loadRep && replayPressMatches(*daNote, 30)) {
            daNote->rating = ratingFor(std::abs(daNote->strumTime - Conductor::songPosition));
            goodNoteHit(daNote);
            FLX_TRACE("force note hit");
        } else {
            noteCheck(pressed, daNote);
        }
    };

    if (possibleNotes.size() == 1) {
        judgeFirst();
    } else if (possibleNotes[0]->strumTime == possibleNotes[1]->strumTime) {
        for (const flx::Ref<Note>& coolNote : possibleNotes) {
            const int lane = coolNote->noteData;
            if (lane >= 0 && lane < 4 && pressed[std::size_t(lane)]) goodNoteHit(coolNote);
        }
    } else if (possibleNotes[0]->noteData == possibleNotes[1]->noteData) {
        judgeFirst();
    } else {
        for (const flx::Ref<Note>& coolNote : possibleNotes) {
            if (!loadRep) {
                noteCheck(pressed, coolNote);
            } else if (replayPressMatches(*coolNote, 30)) {
                coolNote->rating = ratingFor(std::abs(coolNote->strumTime - Conductor::songPosition));
                goodNoteHit(coolNote);
                FLX_TRACE("force note hit");
            } else {
                noteCheck(pressed, daNote);
            }
        }
    }

    if (daNote->wasGoodHit) dropNote(daNote);
}

// Compared with the press this frame applied, the press that is being played back.
bool PlayState::replayPressMatches(const Note& note, double tolerance) const {
    return appliedPress_ && NearlyEquals(note.strumTime, appliedPress_->time, tolerance);
}

void PlayState::noteCheck(const std::array<bool, 4>& controlArray, const flx::Ref<Note>& note) {
    note->rating = ratingFor(std::abs(note->strumTime - Conductor::songPosition));
    const int lane = note->noteData;
    const bool lanePressed = lane >= 0 && lane < 4 && controlArray[std::size_t(lane)];

    if (loadRep) {
        if (lanePressed) {
            goodNoteHit(note);
        } else if (appliedPress_ && std::abs(flx::Math::roundDecimal(note->strumTime, 1) -
                                             flx::Math::roundDecimal(appliedPress_->time, 1)) < 4) {
            goodNoteHit(note);
        }
        return;
    }
    if (!lanePressed) return;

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
