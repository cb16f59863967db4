#pragma once

#include "PlayState.hpp"
#include "Replay.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace bench {

// Plays back a replay of every player note pressed on its time and held over its hold; gives the
// time the last note ends.
inline double hitEveryNote(PlayState& play) {
    static const std::array<std::string, 4> lanes{"left", "down", "up", "right"};
    PlayState::loadRep = true;
    PlayState::rep = std::make_shared<Replay>("bench");
    ReplayData& replay = PlayState::rep->replay;
    double lastNote = 0;
    for (const flx::Ref<Note>& note : play.unspawnNotes) {
        if (!note->mustPress || note->isSustainNote) continue;
        replay.keyPresses.push_back({note->strumTime - 1, lanes[std::size_t(note->noteData)]});
        replay.keyReleases.push_back({note->strumTime + note->sustainLength + 5, lanes[std::size_t(note->noteData)]});
        lastNote = std::max(lastNote, note->strumTime + note->sustainLength);
    }
    std::ranges::stable_sort(replay.keyReleases, {}, &ReplayKeyEvent::time);
    return lastNote;
}

}  // namespace bench
