#pragma once

#include "BackgroundDancer.hpp"
#include "BackgroundGirls.hpp"
#include "Boyfriend.hpp"
#include "Character.hpp"
#include "HealthIcon.hpp"
#include "MusicBeatState.hpp"
#include "Note.hpp"
#include "Replay.hpp"
#include "SongData.hpp"
#include "WiggleEffect.hpp"

#include "flx/audio/Sound.hpp"
#include "flx/core/Group.hpp"
#include "flx/core/Object.hpp"
#include "flx/core/Ref.hpp"
#include "flx/core/State.hpp"
#include "flx/display/Bar.hpp"
#include "flx/display/Camera.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/text/Text.hpp"
#include "flx/tween/Timer.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The play screen: one chart from its intro to its end. Its statics carry the selection a menu
// makes into the next play, and the few values that outlive one song; its fields are one play's.
class DialogueBox;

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
    static flx::Ref<flx::Bar> songPosBar;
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
    // The lowest health and the highest combo that any judgement of this play left: a play's
    // figures alike at any frame rate, where the health at a frame's end is not.
    double lowestHealth = 1;
    int highestCombo = 0;
    double accuracy = 0;
    double totalNotesHit = 0;
    int totalPlayed = 0;
    bool ss = false;
    flx::Ref<flx::Sprite> healthBarBG;
    flx::Ref<flx::Bar> healthBar;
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
    flx::Ref<flx::Group<BackgroundDancer>> grpLimoDancers;
    flx::Ref<flx::Sprite> fastCar;
    flx::Ref<flx::Text> songName;
    flx::Ref<flx::Sprite> upperBoppers;
    flx::Ref<flx::Sprite> bottomBoppers;
    flx::Ref<flx::Sprite> santa;
    bool fc = true;
    flx::Ref<BackgroundGirls> bgGirls;
    WiggleEffect wiggleShit;
    bool talking = true;
    int songScore = 0;
    flx::Ref<flx::Text> scoreTxt;
    flx::Ref<flx::Text> replayTxt;
    double defaultCamZoom = 1.05;
    flx::Ref<flx::Sprite> funneEffect;
    bool inCutscene = false;

    PlayState();
    void create() override;
    // A new play of the same selection (the pause menu's restart).
    flx::Ref<flx::State> makeFresh() const override;
    void destroy() override;

    // The school cut-scene: the black (or, for thorns, the red) screen and the spirit's death,
    // then the dialogue box, or without a box the countdown.
    void schoolIntro(const flx::Ref<DialogueBox>& dialogueBox);
    flx::Ref<flx::Timer> startTimer;
    bool perfectMode = false;
    void startCountdown();
    int previousFrameTime = 0;
    int lastReportedPlayheadPosition = 0;
    double songTime = 0;
    void startSong();
    int debugNum = 0;

    // Turns SONG into the time-ordered notes with their hold pieces, and makes the vocal track.
    // The name is not used.
    void generateSong(const std::string& dataPath);
    // Ascending by note time.
    static int sortByShit(const flx::Ref<Note>& obj1, const flx::Ref<Note>& obj2);
    // The four receptors of a side (0 opponent, 1 player) on strumLine's height, into
    // strumLineNotes, and the player's also into playerStrums.
    void generateStaticArrows(int player);
    void tweenCamIn();
    void openSubState(flx::Ref<flx::SubState> subState) override;
    void closeSubState() override;
    void resyncVocals();

    bool paused = false;
    bool startedCountdown = false;
    bool canPause = true;

    // Rounds half up to `precision` decimals.
    static double truncateFloat(double number, int precision);
    // The full-combo label and the letter grade of the counters and the accuracy.
    std::string generateRanking() const;
    void update(double elapsed) override;
    // The instrumental's completion: stores what the song produced and leaves for the next screen.
    void endSong();

    bool endingSong = false;
    std::vector<double> hits;
    double offsetTest = 0;
    int timeShown = 0;
    flx::Ref<flx::Text> currentTimingShown;
    void popUpScore(const flx::Ref<Note>& daNote);

    // Both rounded to one decimal, strictly closer than the tolerance.
    static bool NearlyEquals(double value1, double value2, double unimportantDifference = 10);

    bool upHold = false;
    bool downHold = false;
    bool rightHold = false;
    bool leftHold = false;
    void keyShit();
    void noteMiss(int direction, const flx::Ref<Note>& daNote);
    void updateAccuracy();
    // The notes the player can hit now; one counts as two (a note tolerates two lanes pressed).
    int getKeyPresses(const flx::Ref<Note>& note) const;
    int mashing = 0;
    int mashViolations = 0;
    int etternaModeScore = 0;
    // Judges one candidate against the lanes pressed this frame (the anti-mash rule in live play).
    void noteCheck(const std::array<bool, 4>& controlArray, const flx::Ref<Note>& note);
    int nps = 0;
    void goodNoteHit(const flx::Ref<Note>& note, bool resetMashViolation = true);
    bool fastCarCanDrive = true;
    void resetFastCar();
    void fastCarDrive();
    void lightningStrikeShit();
    // Starts a train pass: the sound first, the train once the sound is far enough in.
    void trainStart();
    // One step of a train pass.
    void updateTrainPos();
    void trainReset();
    bool trainMoving = false;
    double trainFrameTiming = 0;
    int trainCars = 8;
    bool trainFinishing = false;
    int trainCooldown = 0;
    bool startedMoving = false;
    void stepHit() override;
    int lightningStrikeBeat = 0;
    int lightningOffset = 8;
    void beatHit() override;
    int curLight = 0;

    // The rating of a hit d ms off its note's time: "sick", "good", "bad" or "shit".
    static std::string ratingFor(double noteDiff);
    // Time scale of the timing curve: 1 with the saved "etternaMode", else 1.7.
    static double timeScale();
    // The large images the selected chart's screen shows (its stage, its three characters, its
    // arrows and icons), known before the screen is built so they can decode while the menu
    // fades out.
    static std::vector<std::string> stageImages();

private:
    // Stage props and the three characters; returns the camera start point.
    flx::Point buildStage();
    void buildInterface();
    void chooseIntro(const flx::Ref<DialogueBox>& doof);
    void lightsOnIntro();
    // The beat's actions of the stage's actors.
    void stageBeat();
    void countdownTick(int swagCounter);
    void buildSongPositionBar(double max);
    void scoreLine();
    void placeIcons();
    void advanceSongClock();
    void followSinger();
    void songCues();
    void die();
    // Visibility, the opponent singing its notes, scrolling, and the miss of a note gone past.
    void notePass(const flx::Ref<Note>& daNote);
    // Takes a note out of the play for good.
    void dropNote(const flx::Ref<Note>& daNote);
    // The section the step falls in, or none before the first and past the last.
    std::optional<SectionData> sectionAt(int index) const;
    static bool option(std::string_view key);
    // prefix + the song, its difficulty and the ranking, as the presence shows them.
    std::string songDetails(const std::string& prefix) const;
    void presence(const std::string& details, const std::string& state, bool timed, double endTime = 0) const;
    // The presence state line, after the lead some presences start it with.
    std::string accuracyLine(const std::string& lead = "") const;
    // The per-note pass of the frame update, with the song clock where it stands.
    void passNotes();
    // Runs the judgement with the song clock at that moment, then puts the clock back.
    void atMoment(double songMs, const std::function<void()>& judgement);
    // Plays back the recorded frames that are due, each at its own recorded time.
    void playRecordedFrames();
    bool recordedFramesLeft() const;
    void recordFlags(const std::array<bool, 4>& pressed, const std::array<bool, 4>& released) const;
    // One frame's presses and releases, live or recorded, judged at the song clock.
    void judgeLanes(const std::array<bool, 4>& pressed, const std::array<bool, 4>& released);
    void pressNotes(const std::array<bool, 4>& pressed);
    void hitHeldPieces(const std::array<bool, 4>& endsHold);
    void receptors(const std::array<bool, 4>& pressed, const std::array<bool, 4>& released);
    // Removes a pop-up piece from the screen and frees it.
    void dropSprite(const flx::Ref<flx::Sprite>& sprite);
    void showCombo(const flx::Ref<flx::Sprite>& rating, bool pixel);

    // The song time of each lane's press while the lane is held. Live and played back alike, a
    // lane is held from its recorded press to its recorded release.
    std::array<std::optional<double>, 4> holdStart_;
    // The clock stands until the music, resynced behind it, reaches it.
    bool waitsForMusic_ = false;
};
