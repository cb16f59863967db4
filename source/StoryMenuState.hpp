#pragma once

#include "ErrorBanner.hpp"
#include "MenuCharacter.hpp"
#include "MenuItem.hpp"
#include "MusicBeatState.hpp"

#include "flx/core/Group.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/text/Text.hpp"

#include <string>
#include <vector>

// The story menu: a week and a difficulty are chosen, and the week's songs start in story mode.
class StoryMenuState : public MusicBeatState {
public:
    // A chart error handed in (a story week whose next song could not be read) shows at once.
    explicit StoryMenuState(std::string chartError = "");

    // One entry per week, all true at start; an index past the end counts as locked. The title
    // screen patches it at start, the play state unlocks the next week at the end of a week.
    static inline std::vector<bool> weekUnlocked = std::vector<bool>(9, true);

    flx::Ref<flx::Text> scoreText;
    std::vector<std::vector<std::string>> weekData;
    int curDifficulty = 1;
    std::vector<std::vector<std::string>> weekCharacters;
    std::vector<std::string> weekNames;
    flx::Ref<flx::Text> txtWeekTitle;
    int curWeek = 0;
    flx::Ref<flx::Text> txtTracklist;
    flx::Ref<flx::Group<MenuItem>> grpWeekText;
    flx::Ref<flx::Group<MenuCharacter>> grpWeekCharacters;
    flx::Ref<flx::Group<flx::Sprite>> grpLocks;
    flx::Ref<flx::Group<flx::Sprite>> difficultySelectors;
    flx::Ref<flx::Sprite> sprDifficulty;
    flx::Ref<flx::Sprite> leftArrow;
    flx::Ref<flx::Sprite> rightArrow;
    bool movedBack = false;
    bool selectedWeek = false;
    bool stopspamming = false;
    int lerpScore = 0;
    int intendedScore = 0;
    // Why the last chosen week could not start.
    flx::Ref<ErrorBanner> chartError;

    void create() override;
    void update(double elapsed) override;

    void changeWeek(int change = 0);
    void changeDifficulty(int change = 0);
    void selectWeek();
    void updateText();

private:
    static bool isWeekUnlocked(int week);

    std::string pendingError_;
};
