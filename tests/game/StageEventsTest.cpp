#include "BackgroundDancer.hpp"
#include "BackgroundGirls.hpp"
#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "DrawnFrame.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"
#include "WiggleEffect.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 120;

// A play whose beat handler a test calls on the beat it chooses, with no frame in between.
class BeatProbe : public PlayState {
public:
    void beat(int beat) {
        curStep = beat * 4;
        curBeat = beat;
        beatHit();
    }
};

// A chart without notes at 100 beats a minute: one section per entry of mustHit (true for the
// player's), with the tempo changes given by section.
std::shared_ptr<SongData> fixtureChart(const std::string& song, const std::string& player2,
                                       const std::vector<bool>& mustHit, const std::map<int, int>& bpmChanges = {}) {
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < mustHit.size(); ++i) {
        const auto change = bpmChanges.find(int(i));
        sections.push_back({{"lengthInSteps", 16},
                            {"bpm", change == bpmChanges.end() ? 100 : change->second},
                            {"changeBPM", change != bpmChanges.end()},
                            {"mustHitSection", bool(mustHit[i])},
                            {"sectionNotes", nlohmann::ordered_json::array()},
                            {"typeOfSection", 0}});
    }
    return std::make_shared<SongData>(nlohmann::ordered_json{{"song", song},
                                                             {"notes", sections},
                                                             {"bpm", 100},
                                                             {"needsVoices", true},
                                                             {"player1", "bf"},
                                                             {"player2", player2},
                                                             {"speed", 1},
                                                             {"validScore", true}});
}

class StageEvents : public ::testing::Test {
protected:
    void TearDown() override {
        flx::G::random.seed(1);  // drops what a test injected and did not use
        PlayState::storyWeek = 0;
    }

    BeatProbe& start(std::shared_ptr<SongData> chart, int week) {
        PlayState::SONG = std::move(chart);
        PlayState::isStoryMode = false;
        PlayState::storyWeek = week;
        play = flx::make<BeatProbe>();
        game.enter(LoadingState::getNextState(play));
        return *play;
    }

    void frames(int count, double ms = FRAME_MS) {
        for (int i = 0; i < count; ++i) game.harness->frame(ms);
    }

    testsupport::StartedGame game;
    flx::Ref<BeatProbe> play;
};

}  // namespace

// Each beat set up from a known state: the poses and zooms before it, what it leaves.
TEST_F(StageEvents, BeatTableOverAFixtureSong) {
    // Sections: opponent, player, opponent at 150 beats a minute, player; beats 16 on have none.
    BeatProbe& ps = start(fixtureChart("Bopeebo", "dad", {false, true, false, true}, {{2, 150}}), 1);
    ASSERT_EQ(ps.wiggleShit.shader->uTime.value, std::vector<double>{0});
    ps.camZooming = true;

    struct Row {
        int beat;
        int gfSpeed;
        double zoomBefore;
        bool opponentDances;
        int bpm;
        double zoomAfter;
        bool gfDances;
        std::string bfAfter;  // before the beat the player strikes "hey" on even beats, misses on odd
    };
    const std::vector<Row> rows{
        {1, 1, 1, false, 100, 1, true, "singDOWNmiss"},
        {2, 1, 1, false, 100, 1, true, "idle"},
        {3, 1, 1, false, 100, 1, true, "singDOWNmiss"},
        {4, 1, 1, true, 100, 1.015, true, "idle"},
        {5, 1, 1, true, 100, 1, true, "singDOWNmiss"},
        {7, 1, 1, true, 100, 1, true, "hey"},
        {8, 1, 1.35, false, 150, 1.35, true, "idle"},  // at the cap: no bump
        {9, 2, 1, false, 150, 1, false, "singDOWNmiss"},
        {10, 2, 1, false, 150, 1, true, "idle"},
        {12, 2, 1.349, true, 150, 1.364, true, "idle"},  // below it: the bump may pass it
        {15, 2, 1, true, 150, 1, false, "hey"},
        {16, 1, 1, false, 150, 1.015, true, "idle"},  // past the last section
        {23, 1, 1, false, 150, 1, true, "hey"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.beat);
        ps.gfSpeed = row.gfSpeed;
        flx::G::camera->zoom = row.zoomBefore;
        ps.camHUD->zoom = 1;
        ps.dad->playAnim("singLEFT", true);
        ps.boyfriend->playAnim(row.beat % 2 == 0 ? "hey" : "singDOWNmiss", true);
        const bool gfBefore = ps.gf->danced;
        const double iconWidth = ps.iconP1->width;

        ps.beat(row.beat);

        EXPECT_EQ(ps.dad->animation.name(), row.opponentDances ? "idle" : "singLEFT");
        EXPECT_EQ(Conductor::bpm, row.bpm);
        EXPECT_NEAR(flx::G::camera->zoom, row.zoomAfter, 1e-9);
        EXPECT_NEAR(ps.camHUD->zoom, row.zoomAfter == row.zoomBefore ? 1 : 1.03, 1e-9);
        EXPECT_EQ(ps.gf->danced != gfBefore, row.gfDances);
        EXPECT_EQ(ps.boyfriend->animation.name(), row.bfAfter);
        EXPECT_EQ(ps.iconP1->width, std::trunc(iconWidth + 30));
    }
    // The effect's time grew by one beat length on every beat: 600 ms before the tempo change.
    const double wiggleTime = 6 * 600 + 7 * 400;
    EXPECT_NEAR(ps.wiggleShit.shader->uTime.value->at(0), wiggleTime, 1e-6);

    ps.camZooming = false;
    flx::G::camera->zoom = 1;
    ps.beat(20);
    EXPECT_EQ(flx::G::camera->zoom, 1);

    // The cues are keyed to the exact song name.
    ps.curSong = "bopeebo";
    ps.boyfriend->playAnim("singUP", true);
    ps.beat(31);
    EXPECT_EQ(ps.boyfriend->animation.name(), "singUP");

    // "milf" bumps every beat from 168 to 199, twice on the multiples of 4.
    ps.curSong = "Milf";
    ps.camZooming = true;
    for (const auto& [beat, before, after] : std::vector<std::tuple<int, double, double>>{
             {167, 1, 1}, {168, 1, 1.03}, {169, 1, 1.015}, {172, 1.34, 1.355}, {199, 1, 1.015}, {200, 1, 1.015}}) {
        flx::G::camera->zoom = before;
        ps.beat(beat);
        EXPECT_NEAR(flx::G::camera->zoom, after, 1e-9) << beat;
    }
}

TEST_F(StageEvents, TutorialCheersOnBeats31And47WithGirlfriendOpposite) {
    BeatProbe& ps = start(fixtureChart("Tutorial", "gf", {false, false, false, false}), 0);
    for (const auto& [beat, cheers] : std::vector<std::pair<int, bool>>{{15, false}, {31, true}, {47, true}, {63, false}}) {
        ps.boyfriend->playAnim("singUP", true);
        ps.dad->playAnim("singUP", true);
        ps.beat(beat);
        EXPECT_EQ(ps.boyfriend->animation.name(), cheers ? "hey" : "singUP") << beat;
        EXPECT_EQ(ps.dad->animation.name() == "cheer", cheers) << beat;
    }
}

TEST_F(StageEvents, LightningWaitsItsOffsetAfterEachStrike) {
    BeatProbe& ps = start(fixtureChart("Spookeez", "spooky", {false}), 2);
    // Every chance taken: one draw a beat, and on a strike the thunder and the next offset.
    flx::G::random.inject(std::vector<double>(8 + 3, 0.0));
    for (int beat = 1; beat <= 8; ++beat) ps.beat(beat);
    EXPECT_EQ(ps.lightningStrikeBeat, 0);
    EXPECT_EQ(ps.halloweenBG->animation.name(), "idle");
    ps.beat(9);
    EXPECT_EQ(ps.lightningStrikeBeat, 9);
    EXPECT_EQ(ps.lightningOffset, 8);
    EXPECT_EQ(ps.halloweenBG->animation.name(), "lightning");
    EXPECT_EQ(ps.boyfriend->animation.name(), "scared");
    EXPECT_EQ(ps.gf->animation.name(), "scared");

    flx::G::random.seed(20260101);
    std::vector<int> strikes{9};
    int offset = ps.lightningOffset;
    for (int beat = 10; beat <= 600; ++beat) {
        ps.beat(beat);
        if (ps.lightningStrikeBeat != strikes.back()) {
            EXPECT_GT(beat - strikes.back(), offset) << beat;
            EXPECT_GE(ps.lightningOffset, 8);
            EXPECT_LE(ps.lightningOffset, 24);
            strikes.push_back(beat);
            offset = ps.lightningOffset;
        }
    }
    EXPECT_GT(strikes.size(), 5u);
}

// Beats on the philly stage with every chance taken: the window lights and the earliest train.
TEST_F(StageEvents, CityLightsAndTheEarliestTrain) {
    BeatProbe& ps = start(fixtureChart("Pico", "pico", {false}), 3);
    // Lights on beats 4, 8 and 12; the train's chance on 4 and 12, and its cooldown on 12.
    flx::G::random.inject(std::vector<double>(6, 0.0));
    for (int beat = 1; beat <= 11; ++beat) ps.beat(beat);
    EXPECT_FALSE(ps.trainMoving);
    EXPECT_EQ(ps.trainCooldown, 11);
    ps.beat(12);
    EXPECT_TRUE(ps.trainMoving);
    EXPECT_EQ(ps.trainCooldown, -4);
    EXPECT_TRUE(ps.trainSound->playing());

    flx::G::random.inject({0.99});
    ps.beat(16);
    EXPECT_EQ(ps.curLight, 4);
    std::vector<bool> lit;
    for (const flx::Ref<flx::Sprite>& light : ps.phillyCityLights->members) lit.push_back(light->visible);
    EXPECT_EQ(lit, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(ps.trainCooldown, -4) << "no count while the train runs";
}

// What the play screen shows of where the play stands: the train comes only after more than eight
// beats of cooldown, the player's icon shows its losing face below 20 % health (the opponent's
// above 80 %), and the camera looks a little inward of the section's singer.
TEST_F(StageEvents, TrainCooldownIconFacesAndCameraTarget) {
    BeatProbe& ps = start(fixtureChart("Pico", "pico", {false, true}), 3);
    struct Cooldown {
        int before;
        bool starts;
    };
    for (const Cooldown& c : {Cooldown{7, false}, Cooldown{8, true}}) {
        ps.trainCooldown = c.before;
        // The light, the train's chance, its next cooldown.
        flx::G::random.inject({0.0, 0.0, 0.0});
        ps.beat(12);
        EXPECT_EQ(ps.trainMoving, c.starts) << c.before;
    }

    struct Faces {
        double health;
        int player;
        int opponent;
    };
    for (const Faces& f : {Faces{1, 0, 0}, Faces{0.41, 0, 0}, Faces{0.39, 1, 0}, Faces{1.59, 0, 0}, Faces{1.61, 0, 1}}) {
        ps.health = f.health;
        frames(1);
        EXPECT_EQ(ps.iconP1->animation.curAnim()->curFrame(), f.player) << f.health;
        EXPECT_EQ(ps.iconP2->animation.curAnim()->curFrame(), f.opponent) << f.health;
    }

    struct Target {
        double songMs;
        const Character* singer;
        flx::Point offset;
    };
    for (const Target& t : {Target{300, ps.dad.get(), {150, -100}}, Target{2700, ps.boyfriend.get(), {-100, -100}}}) {
        while (Conductor::songPosition < t.songMs) frames(1);
        const flx::Point mid = t.singer->getGraphicMidpoint();
        EXPECT_EQ(flx::Point(ps.camFollow->x - mid.x, ps.camFollow->y - mid.y), t.offset) << t.songMs;
    }
}

// A pass from the sound's 4.7 s mark: one step per 1/24 s gathered, at most one a frame, eight
// cars round, then back off screen to the right.
TEST_F(StageEvents, TrainPassStepsWithTheFrameRate) {
    struct Case {
        std::string song;
        int week;
        double frameMs;
        int framesPerStep;
        bool hair;
    };
    for (const Case& c : {Case{"Pico", 3, 1000.0 / 120, 5, true}, Case{"Bad-Pico", 8, 1000.0 / 60, 3, false},
                          Case{"Pico", 3, 1000.0 / 12, 1, true}}) {
        SCOPED_TRACE(c.song + " " + std::to_string(c.frameMs));
        BeatProbe& ps = start(fixtureChart(c.song, "pico", {false}), c.week);
        ps.trainStart();
        ps.trainSound->setTime(4700);
        std::vector<int> stepFrames;
        std::vector<double> positions;
        std::set<std::string> gfPoses;
        for (int i = 1; ps.trainMoving && i < 400; ++i) {
            const double x = ps.phillyTrain->x;
            frames(1, c.frameMs);
            if (ps.phillyTrain->x != x) {
                stepFrames.push_back(i);
                positions.push_back(ps.phillyTrain->x);
            }
            gfPoses.insert(ps.gf->animation.name());
        }
        ASSERT_FALSE(ps.trainMoving);
        // 11 steps to the first re-entry, 3 for each of the other seven, 8 to leave.
        ASSERT_EQ(stepFrames.size(), 40u);
        for (std::size_t i = 0; i < stepFrames.size(); ++i) {
            EXPECT_EQ(stepFrames[i], int(i + 1) * c.framesPerStep) << i;
        }
        EXPECT_EQ(positions[0], 1600);
        EXPECT_EQ(positions[10], -1150);
        EXPECT_EQ(positions.back(), flx::G::width + 200);
        EXPECT_EQ(ps.trainCars, 8);
        EXPECT_FALSE(ps.trainFinishing);
        EXPECT_FALSE(ps.startedMoving);
        EXPECT_EQ(gfPoses.contains("hairBlow"), c.hair);
        EXPECT_EQ(ps.gf->animation.name() == "hairFall", c.hair);
    }
}

// The car leaves at a speed set by the frame it starts in, held to the engine's 10 000 px/s, and
// is parked again 2 s later.
TEST_F(StageEvents, CarCrossingAtTheVelocityCap) {
    BeatProbe& ps = start(fixtureChart("High", "mom-car", {false}), 4);
    EXPECT_EQ(ps.fastCar->x, -12600);
    flx::G::random.inject({0.0, 0.0, 0.0});  // the chance, the sound, the slowest start
    ps.beat(1);
    EXPECT_FALSE(ps.fastCarCanDrive);
    EXPECT_EQ(ps.fastCar->velocity.x, 170 / (FRAME_MS / 1000) * 3);
    for (const flx::Ref<BackgroundDancer>& dancer : ps.grpLimoDancers->members) {
        EXPECT_EQ(dancer->animation.name(), "danceRight");
    }
    flx::G::random.inject({0.0});
    ps.beat(2);
    EXPECT_EQ(ps.grpLimoDancers->members[0]->animation.name(), "danceLeft");
    EXPECT_EQ(ps.fastCar->velocity.x, 170 / (FRAME_MS / 1000) * 3) << "no second car while one drives";

    flx::G::random.seed(7);
    int framesToStage = 0;
    while (ps.fastCar->x < 0 && framesToStage < 1000) {
        frames(1);
        ++framesToStage;
    }
    // The uncapped speed would be there in 25 frames.
    EXPECT_NEAR(framesToStage * FRAME_MS, 1240, 10);
    EXPECT_EQ(ps.fastCar->velocity.x, 10000);
    const double x = ps.fastCar->x;
    frames(1);
    EXPECT_NEAR(ps.fastCar->x - x, 10000 * FRAME_MS / 1000, 1e-6);

    int framesDriven = framesToStage + 1;
    while (ps.fastCar->velocity.x != 0 && framesDriven < 1000) {
        frames(1);
        ++framesDriven;
    }
    EXPECT_NEAR(framesDriven, 240, 1);
    EXPECT_TRUE(ps.fastCarCanDrive);
    EXPECT_EQ(ps.fastCar->x, -12600);
}

TEST_F(StageEvents, MallCrowdsAndTheSchoolCrowdOnTheBeat) {
    BeatProbe& mall = start(fixtureChart("Cocoa", "parents-christmas", {false}), 5);
    mall.beat(1);
    EXPECT_EQ(mall.upperBoppers->animation.name(), "bop");
    EXPECT_EQ(mall.bottomBoppers->animation.name(), "bop");
    EXPECT_EQ(mall.santa->animation.name(), "idle");
    frames(6);
    ASSERT_GT(mall.santa->animation.curAnim()->curFrame(), 0);
    mall.beat(2);
    EXPECT_EQ(mall.santa->animation.curAnim()->curFrame(), 0) << "restarted on every beat";

    // The calm crowd, then the crowd scared for good: each beat swaps the phase.
    for (const auto& [song, prefix, first] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"Senpai", "BG girls group", "danceLeft"},
                                                                        {"Roses", "BG fangirls dissuaded", "danceRight"}}) {
        SCOPED_TRACE(song);
        BeatProbe& school = start(fixtureChart(song, "senpai", {false}), 6);
        EXPECT_EQ(school.bgGirls->animation.name(), first);
        std::vector<std::string> phases;
        for (int beat = 1; beat <= 3; ++beat) {
            school.beat(beat);
            phases.push_back(school.bgGirls->animation.name());
            ASSERT_TRUE(school.bgGirls->animation.frame());
            EXPECT_TRUE(school.bgGirls->animation.frame()->name.starts_with(prefix));
        }
        const std::vector<std::string> rightFirst{"danceRight", "danceLeft", "danceRight"};
        const std::vector<std::string> leftFirst{"danceLeft", "danceRight", "danceLeft"};
        EXPECT_EQ(phases, first == "danceLeft" ? rightFirst : leftFirst);
    }
}

TEST(WiggleEffect, CountsTimeAndPushesEachParameterOnItsSetter) {
    WiggleEffect effect;
    EXPECT_EQ(effect.effectType(), WiggleEffectType::DREAMY);
    EXPECT_EQ(effect.shader->uTime.value, std::vector<double>{0});
    EXPECT_FALSE(effect.shader->effectType.value);
    EXPECT_FALSE(effect.shader->uSpeed.value);
    for (int i = 0; i < 4; ++i) effect.update(500);
    EXPECT_EQ(effect.shader->uTime.value, std::vector<double>{2000});
    effect.shader->uTime.value = std::vector<double>{};
    effect.update(0.25);
    EXPECT_EQ(effect.shader->uTime.value, std::vector<double>{0.25});

    EXPECT_EQ(effect.set_effectType(WiggleEffectType::FLAG), WiggleEffectType::FLAG);
    EXPECT_EQ(effect.shader->effectType.value, std::vector<int>{4});
    effect.set_effectType(WiggleEffectType::WAVY);
    EXPECT_EQ(effect.shader->effectType.value, std::vector<int>{1});
    effect.set_effectType(WiggleEffectType(9));
    EXPECT_EQ(effect.shader->effectType.value, std::vector<int>{-1});

    EXPECT_EQ(effect.set_waveSpeed(2), 2);
    EXPECT_EQ(effect.set_waveFrequency(5), 5);
    EXPECT_EQ(effect.set_waveAmplitude(0.1), 0.1);
    EXPECT_EQ(effect.waveSpeed(), 2);
    EXPECT_EQ(effect.waveFrequency(), 5);
    EXPECT_EQ(effect.waveAmplitude(), 0.1);
    EXPECT_EQ(effect.shader->uSpeed.value, std::vector<double>{2});
    EXPECT_EQ(effect.shader->uFrequency.value, std::vector<double>{5});
    EXPECT_EQ(effect.shader->uWaveAmplitude.value, std::vector<double>{0.1});

    EXPECT_TRUE(effect.shader->glFragmentSource().starts_with(flx::GraphicsShader::fragmentHeader));
    EXPECT_NE(effect.shader->glFragmentSource().find("const int EFFECT_TYPE_FLAG = 4;"), std::string::npos);
}

TEST(WiggleEffectType, NamesInDeclarationOrder) {
    EXPECT_EQ(toString(WiggleEffectType::HEAT_WAVE_VERTICAL), "WiggleEffectType.HEAT_WAVE_VERTICAL");
    EXPECT_EQ(wiggleEffectTypeNamed("HEAT_WAVE_HORIZONTAL"), WiggleEffectType::HEAT_WAVE_HORIZONTAL);
    EXPECT_EQ(wiggleEffectTypeNamed("dreamy"), std::nullopt);
    EXPECT_EQ(wiggleEffectTypeIndex(WiggleEffectType::DREAMY), 0);
}

namespace {

const flx::Point SKY(0.1, 0.1);

// A prop of a stage by its image, where it stands and how it follows the camera; the size factor,
// when given, is its width against its frame's. A prop that moves during the song has no place;
// one out of the camera's view is not drawn.
struct Prop {
    std::string image;
    std::optional<flx::Point> at;
    flx::Point scroll = {1, 1};
    double size = 0;
    bool inView = true;
};

struct StageCase {
    std::string song;
    int week;
    int firstBeat;
    int secondBeat;
    std::vector<Prop> props;  // back to front
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.song; }

class StagePictures : public StageEvents, public ::testing::WithParamInterface<StageCase> {
protected:
    // The play's own member drawn from the image.
    flx::Ref<flx::Sprite> member(const std::string& image) const {
        for (const auto& basic : play->members) {
            auto sprite = std::dynamic_pointer_cast<flx::Sprite>(basic);
            if (sprite && sprite->frames() && sprite->frames()->graphic()->key().ends_with("images/" + image + ".png")) {
                return sprite;
            }
        }
        return nullptr;
    }
};

}  // namespace

// One song of the stage played to two beats, with the stage's chance event brought about between
// them (the limo's car in sight, the philly train passing, a spooky strike): then every prop
// stands where the stage puts it and is drawn back to front behind the characters.
TEST_P(StagePictures, TwoBeatsOfItsSong) {
    const StageCase& c = GetParam();
    flx::G::random.seed(3);
    BeatProbe& ps = start(std::make_shared<SongData>(
                              Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(c.song), 1), c.song)),
                          c.week);
    auto advanceTo = [&](double songMs) {
        while (Conductor::songPosition < songMs && !ps.paused) {
            game.harness->frame(std::min(1000.0 / 60, songMs - Conductor::songPosition));
        }
    };
    const double crochet = Conductor::crochet;
    const std::string picture = "stage-" + PlayState::curStage + "-beat";
    advanceTo(c.firstBeat * crochet + 1);
    if (auto path = testsupport::picturePath(picture + std::to_string(c.firstBeat) + ".png")) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }

    const double second = c.secondBeat * crochet + 1;
    std::string secondPicture = picture + std::to_string(c.secondBeat) + ".png";
    if (PlayState::curStage == "limo") {
        // The car in sight, more than a second after it sets off. Its speed comes from the last
        // frame's length: a whole one.
        game.harness->frame(1000.0 / 60);
        ps.fastCarDrive();
        while (ps.fastCar->x < 200) game.harness->frame(1000.0 / 60);
        secondPicture = "stage-limo-car.png";
    } else {
        if (PlayState::curStage == "philly") {
            advanceTo(second - 300);
            ps.trainStart();
            ps.trainSound->setTime(4700);
        }
        advanceTo(second);
        // A strike as on the beat it falls on, shown a frame later.
        if (PlayState::curStage == "spooky") {
            ps.lightningStrikeShit();
            game.harness->frame(1000.0 / 60);
        }
    }
    EXPECT_FALSE(ps.paused);
    const testsupport::DrawnFrame frame(*game.harness);

    std::vector<const flx::Sprite*> order;
    for (const Prop& prop : c.props) {
        SCOPED_TRACE(prop.image);
        const auto sprite = member(prop.image);
        ASSERT_NE(sprite, nullptr);
        if (prop.at) {
            EXPECT_EQ(flx::Point(sprite->x, sprite->y), *prop.at);
        }
        EXPECT_EQ(sprite->scrollFactor, prop.scroll);
        if (prop.size) {
            EXPECT_EQ(sprite->width, int(sprite->frameWidth() * prop.size));
        }
        EXPECT_EQ(frame.first(*sprite) >= 0, prop.inView) << "drawn";
        if (prop.inView) order.push_back(sprite.get());
    }
    if (ps.grpLimoDancers) {
        ASSERT_EQ(ps.grpLimoDancers->length(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            const BackgroundDancer& dancer = *ps.grpLimoDancers->members[i];
            EXPECT_EQ(flx::Point(dancer.x, dancer.y), flx::Point(130 + 370 * double(i), 80)) << i;
            EXPECT_EQ(dancer.scrollFactor, flx::Point(0.4, 0.4)) << i;
        }
        // Behind the car and the girlfriend, in front of the background limo.
        order.insert(order.begin() + 2, ps.grpLimoDancers->members[0].get());
        order.push_back(ps.fastCar.get());
    }
    if (ps.bgGirls) {
        EXPECT_EQ(flx::Point(ps.bgGirls->x, ps.bgGirls->y), flx::Point(-100, 190));
        EXPECT_EQ(ps.bgGirls->scrollFactor, flx::Point(0.9, 0.9));
        order.push_back(ps.bgGirls.get());
    }
    order.push_back(ps.gf.get());
    if (ps.limo) order.push_back(ps.limo.get());
    // The trail of the evil school draws the opponent's picture behind the girlfriend.
    if (PlayState::curStage != "schoolEvil") order.push_back(ps.dad.get());
    order.push_back(ps.boyfriend.get());
    EXPECT_TRUE(frame.inOrder(order)) << "the props back to front, then the characters";

    if (auto path = testsupport::picturePath(secondPicture)) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStage, StagePictures,
    ::testing::Values(
        StageCase{"Bopeebo", 1, 2, 3,
                  {{"stageback", flx::Point(-600, -200), {0.9, 0.9}},
                   {"stagefront", flx::Point(-650, 600), {0.9, 0.9}, 1.1},
                   {"stagecurtains", flx::Point(-500, -300), {1.3, 1.3}, 0.9}}},
        StageCase{"Spookeez", 2, 2, 3, {{"halloween_bg", flx::Point(-200, -100)}}},
        StageCase{"Pico", 3, 4, 8,
                  {{"philly/sky", flx::Point(-100, 0), SKY},
                   {"philly/city", flx::Point(-10, 0), {0.3, 0.3}, 0.85},
                   {"philly/behindTrain", flx::Point(-40, 50)},
                   {"philly/train", std::nullopt},
                   {"philly/street", flx::Point(-40, 50)}}},
        StageCase{"High", 4, 2, 3,
                  {{"limo/limoSunset", flx::Point(-120, -50), SKY},
                   {"limo/bgLimo", flx::Point(-200, 480), {0.4, 0.4}}}},
        StageCase{"Cocoa", 5, 2, 3,
                  {{"christmas/bgWalls", flx::Point(-1000, -500), {0.2, 0.2}, 0.8},
                   {"christmas/upperBop", flx::Point(-240, -90), {0.33, 0.33}, 0.85},
                   {"christmas/bgEscalator", flx::Point(-1100, -600), {0.3, 0.3}, 0.9},
                   {"christmas/christmasTree", flx::Point(370, -250), {0.4, 0.4}},
                   {"christmas/bottomBop", flx::Point(-300, 140), {0.9, 0.9}, 1},
                   {"christmas/fgSnow", flx::Point(-600, 700)},
                   // Left of the view while the camera is on the opponent.
                   {"christmas/santa", flx::Point(-840, 150), {1, 1}, 0, false}}},
        StageCase{"Winter-Horrorland", 5, 2, 3,
                  {{"christmas/evilBG", flx::Point(-400, -500), {0.2, 0.2}, 0.8},
                   {"christmas/evilTree", flx::Point(300, -300), {0.2, 0.2}},
                   {"christmas/evilSnow", flx::Point(-200, 700)}}},
        StageCase{"Senpai", 6, 2, 3,
                  {{"weeb/weebSky", flx::Point(0, 0), SKY},
                   {"weeb/weebSchool", flx::Point(-200, 0), {0.6, 0.9}},
                   {"weeb/weebStreet", flx::Point(-200, 0), {0.95, 0.95}},
                   {"weeb/weebTreesBack", flx::Point(-30, 130), {0.9, 0.9}},
                   {"weeb/weebTrees", flx::Point(-580, -800), {0.85, 0.85}},
                   {"weeb/petals", flx::Point(-200, -40), {0.85, 0.85}}}},
        StageCase{"Thorns", 6, 2, 3, {{"weeb/animatedEvilSchool", flx::Point(400, 200), {0.8, 0.9}}}}),
    [](const ::testing::TestParamInfo<StageCase>& info) {
        std::string name = info.param.song;
        std::erase(name, '-');
        return name;
    });
