#pragma once

#include "Boyfriend.hpp"
#include "Character.hpp"
#include "HealthIcon.hpp"
#include "MusicBeatState.hpp"
#include "Note.hpp"
#include "Replay.hpp"
#include "SongData.hpp"

#include "flx/audio/Sound.hpp"
#include "flx/core/Group.hpp"
#include "flx/core/Object.hpp"
#include "flx/core/Ref.hpp"
#include "flx/core/State.hpp"
#include "flx/display/Camera.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/tween/Timer.hpp"

#include <memory>
#include <string>
#include <vector>

// The play screen: one chart from its intro to its end. Its statics carry the selection a menu
// makes into the next play, and the few values that outlive one song; its fields are one play's.
class PlayState : public MusicBeatState {
public:
    static std::string curStage;
    static std::shared_ptr<SongData> SONG;
    static bool isStoryMode;
    static int storyWeek;
    static std::vector<std::string> storyPlaylist;
    static int storyDifficulty;
    static int shits;
    static int bads;
    static int goods;
    static int sicks;
    static flx::Ref<flx::Sprite> songPosBG;
    static std::shared_ptr<Replay> rep;
    static bool loadRep;
    // Handed from one story song to the next, so it outlives the state that made it.
    static flx::Ref<flx::Object> prevCamFollow;
    static int misses;
    static bool offsetTesting;
    static int campaignScore;
    static double daPixelZoom;
    static bool theFunne;
    static int repPresses;
    static int repReleases;

    // The pause menu's restart: the same selection starts again.
    flx::Ref<flx::State> makeFresh() const override { return flx::make<PlayState>(); }

    bool halloweenLevel = false;
    double songLength = 0;
    std::string storyDifficultyText;
    std::string iconRPC;
    std::string detailsText;
    std::string detailsPausedText;
    flx::Ref<flx::Sound> vocals;
    flx::Ref<Character> dad;
    flx::Ref<Character> gf;
    flx::Ref<Boyfriend> boyfriend;
    flx::Ref<flx::Group<Note>> notes;
    // Every note of the chart not yet on screen, in time order.
    std::vector<flx::Ref<Note>> unspawnNotes;
    flx::Ref<flx::Sprite> strumLine;
    int curSection = 0;
    flx::Ref<flx::Object> camFollow;
    flx::Ref<flx::Group<flx::Sprite>> strumLineNotes;
    flx::Ref<flx::Group<flx::Sprite>> playerStrums;
    bool camZooming = false;
    std::string curSong;
    int gfSpeed = 1;
    double health = 1;
    int combo = 0;
    double accuracy = 0;
    double totalNotesHit = 0;
    int totalPlayed = 0;
    bool ss = false;
    flx::Ref<flx::Sprite> healthBarBG;
    double songPositionBar = 0;
    bool generatedMusic = false;
    bool startingSong = false;
    flx::Ref<HealthIcon> iconP1;
    flx::Ref<HealthIcon> iconP2;
    flx::Ref<flx::Camera> camHUD;
    flx::Ref<flx::Camera> camGame;
    // Wall-clock milliseconds of the recent hits.
    std::vector<double> notesHitArray;
    int currentFrames = 0;
    std::vector<std::string> dialogue{"blah blah blah", "coolswag"};
    flx::Ref<flx::Sprite> halloweenBG;
    bool isHalloween = false;
    flx::Ref<flx::Group<flx::Sprite>> phillyCityLights;
    flx::Ref<flx::Sprite> phillyTrain;
    flx::Ref<flx::Sound> trainSound;
    flx::Ref<flx::Sprite> limo;
    flx::Ref<flx::Sprite> fastCar;
    flx::Ref<flx::Sprite> upperBoppers;
    flx::Ref<flx::Sprite> bottomBoppers;
    flx::Ref<flx::Sprite> santa;
    bool fc = true;
    bool talking = true;
    int songScore = 0;
    double defaultCamZoom = 1.05;
    flx::Ref<flx::Sprite> funneEffect;
    bool inCutscene = false;
    flx::Ref<flx::Timer> startTimer;
    bool perfectMode = false;
    int previousFrameTime = 0;
    int lastReportedPlayheadPosition = 0;
    double songTime = 0;
    int debugNum = 0;

    // Turns SONG into the time-ordered notes with their hold pieces, and makes the vocal track.
    // The name is not used.
    void generateSong(const std::string& dataPath);
    // Ascending by note time.
    static int sortByShit(const flx::Ref<Note>& obj1, const flx::Ref<Note>& obj2);
    // The four receptors of a side (0 opponent, 1 player) on strumLine's height, into
    // strumLineNotes, and the player's also into playerStrums.
    void generateStaticArrows(int player);

    bool paused = false;
    bool startedCountdown = false;
    bool canPause = true;

    // Rounds half up to `precision` decimals.
    static double truncateFloat(double number, int precision);

    bool endingSong = false;
    std::vector<double> hits;
    double offsetTest = 0;
    int timeShown = 0;

    // Both rounded to one decimal, strictly closer than the tolerance.
    static bool NearlyEquals(double value1, double value2, double unimportantDifference = 10);

    bool upHold = false;
    bool downHold = false;
    bool rightHold = false;
    bool leftHold = false;
    int mashing = 0;
    int mashViolations = 0;
    int etternaModeScore = 0;
    int nps = 0;
    bool fastCarCanDrive = true;
    bool trainMoving = false;
    double trainFrameTiming = 0;
    int trainCars = 8;
    bool trainFinishing = false;
    int trainCooldown = 0;
    bool startedMoving = false;
    int lightningStrikeBeat = 0;
    int lightningOffset = 8;
    int curLight = 0;
};
