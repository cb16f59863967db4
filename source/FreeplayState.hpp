#pragma once

#include "Alphabet.hpp"
#include "ErrorBanner.hpp"
#include "HealthIcon.hpp"
#include "MusicBeatState.hpp"
#include "SongMetadata.hpp"

#include "flx/core/Group.hpp"
#include "flx/text/Text.hpp"

#include <string>
#include <vector>

// The freeplay menu: any song of the song list at a chosen difficulty, with its personal best
// and a preview of its instrumental.
class FreeplayState : public MusicBeatState {
public:
    std::vector<SongMetadata> songs;
    int curSelected = 0;
    int curDifficulty = 1;
    flx::Ref<flx::Text> scoreText;
    flx::Ref<flx::Text> diffText;
    int lerpScore = 0;
    int intendedScore = 0;
    flx::Ref<flx::Group<Alphabet>> grpSongs;
    std::vector<flx::Ref<HealthIcon>> iconArray;
    // Why the last chosen song could not start.
    flx::Ref<ErrorBanner> chartError;

    void create() override;
    void update(double elapsed) override;

    void changeSelection(int change = 0);
    void changeDiff(int change = 0);

    void addSong(const std::string& songName, int weekNum, const std::string& songCharacter);
    void addWeek(const std::vector<std::string>& songs, int weekNum,
                 const std::vector<std::string>& songCharacters = {"bf"});

    // One line of the song list, "song:character:week"; a missing week reads as 0.
    static SongMetadata fromListLine(const std::string& line);
};
