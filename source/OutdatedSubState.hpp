#pragma once

#include "MusicBeatState.hpp"

#include <string>

// The notice of a newer engine version, with the way to its release page. The version check
// writes its statics; nothing opens the notice.
class OutdatedSubState : public MusicBeatState {
public:
    // The newest version as received, untrimmed.
    static inline std::string needVer = "IDFK LOL";
    // Once the notice is left with Back, the check no longer reports an outdated engine.
    static inline bool leftState = false;
    // The build's release page address; empty opens nothing.
    static inline std::string releasePage = MORV_RELEASE_PAGE_URL;

    void create() override;
    void update(double elapsed) override;
};
