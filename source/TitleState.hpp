#pragma once

#include "MusicBeatState.hpp"

#include "flx/core/Group.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/platform/HttpsClient.hpp"

#include <string>
#include <vector>

// The first screen. Its creation finishes the start-up; a second later it builds the title
// picture under a black cover and plays the beat-timed intro to the menu music. Enter ends the
// intro, then confirms, and the version check leads on to the main menu.
class TitleState : public MusicBeatState {
public:
    // Set by the first startIntro of the run: later title screens skip their intro.
    static inline bool initialized = false;

    // The version check's settings: the build's version file address (empty: the check fails
    // without touching the network) and the client's options.
    static inline std::string versionFile = MORV_VERSION_URL;
    static inline flx::HttpsOptions versionCheckOptions;

    flx::Ref<flx::Sprite> blackScreen;
    // On screen while the intro runs: the cover and every intro row.
    flx::Ref<flx::Group<flx::Sprite>> credGroup;
    // Never on screen: the rows shown now (also in credGroup); its size places the next row.
    flx::Ref<flx::Group<flx::Sprite>> textGroup;
    std::vector<std::string> curWacky;
    flx::Ref<flx::Sprite> logoBl;
    flx::Ref<flx::Sprite> gfDance;
    bool danceLeft = false;
    flx::Ref<flx::Sprite> titleText;
    bool transitioning = false;
    bool skippedIntro = false;

    void create() override;
    void startIntro();
    // Every line of the intro text, cut at "--"; nothing is trimmed.
    static std::vector<std::vector<std::string>> getIntroTextShit();
    void beatHit() override;
    void update(double elapsed) override;
    void skipIntro();
    void createCoolText(const std::vector<std::string>& textArray);
    void addMoreText(const std::string& text);
    void deleteCoolText();

    // Asks the version file for the newest version and goes on to the main menu whatever the
    // answer. Blocks until the client has answered or failed.
    static void checkVersion();

private:
    void addRow(const std::string& text, std::size_t row);

    static inline bool presenceStarted = false;
};
