#pragma once

#include "Alphabet.hpp"
#include "MusicBeatState.hpp"
#include "SongMetadata.hpp"

#include "flx/core/Group.hpp"
#include "flx/text/Text.hpp"

#include <optional>
#include <string>
#include <vector>

// The saved replays of "assets/replays/" under the working folder, one row each, with the details
// of the selected one; Accept plays it back in the play state. A replay file that cannot be read,
// or whose chart cannot be, shows why and the list stays.
class LoadReplayState : public MusicBeatState {
public:
    void create() override;
    void update(double elapsed) override;

    void changeSelection(int change = 0);
    void addSong(const std::string& songName, int weekNum, const std::string& songCharacter);
    // Without characters every song gets "bf"; with more than one, one each in order.
    void addWeek(const std::vector<std::string>& songs, int weekNum,
                 const std::optional<std::vector<std::string>>& songCharacters = std::nullopt);
    // The week of the last entry whose lower-cased name equals the name; 0 when none does.
    int getWeekNumbFromSong(const std::string& songName) const;

    int curSelected = 0;
    std::vector<SongMetadata> songs;
    std::vector<std::string> controlsStrings;
    std::vector<std::string> actualNames;
    flx::Ref<flx::Group<Alphabet>> grpControls;
    flx::Ref<flx::Text> versionShit;
    flx::Ref<flx::Text> poggerDetails;

private:
    void playSelected();
};
