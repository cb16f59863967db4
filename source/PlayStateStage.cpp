/*
 * Builds the scenery and characters for the song in SONG and keeps the stage moving on each beat.
 * The song name picks the stage, the stage name in curStage picks the props, and the two together
 * pick the girlfriend. stageImages uses the same choices to list the pictures beforehand, so the
 * two paths have to be kept in step. buildStage must run before stageBeat and the car, train and
 * lightning methods, which use the sprites it creates. Things are drawn in the order they are
 * added, so the order of the add calls is the depth of the scene.
 */
#include "PlayState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Note.hpp"
#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/display/Trail.hpp"
#include "flx/tween/Ease.hpp"
#include "flx/util/Haxe.hpp"

#include <map>

namespace {

// Describes a still picture; fields left out keep the defaults, which place it at the origin,
// scrolling fully with the camera at its own size.
struct Prop {
    std::string image;
    double x = 0;
    double y = 0;
    double scrollX = 1;
    double scrollY = 1;
    double size = 0;  // a factor of the loaded width; 0 keeps it
    bool smooth = false;
    // An inactive sprite is still drawn but gets no updates, which suits scenery that neither
    // moves nor animates.
    bool inactive = false;
};

flx::Ref<flx::Sprite> makeProp(const Prop& prop) {
    auto sprite = flx::make<flx::Sprite>(prop.x, prop.y);
    sprite->loadGraphic(Paths::image(prop.image));
    sprite->scrollFactor.set(prop.scrollX, prop.scrollY);
    if (prop.size > 0) {
        // The width sets the scale: a picture 1000 wide with a size of 1.1 becomes 1100. The
        // hitbox is refreshed so that x and y still mark the top left corner.
        sprite->setGraphicSize(flx::Haxe::toInt(sprite->width * prop.size));
        sprite->updateHitbox();
    }
    sprite->antialiasing = prop.smooth;
    sprite->active = !prop.inactive;
    return sprite;
}

// Only loads the frames and sets one scroll factor for both axes; the caller has to add and play
// the animations.
flx::Ref<flx::Sprite> makeAtlasProp(const std::string& key, double x, double y, double scroll) {
    auto sprite = flx::make<flx::Sprite>(x, y);
    sprite->setFrames(Paths::getSparrowAtlas(key));
    sprite->scrollFactor.set(scroll, scroll);
    return sprite;
}

// Expects the name in lower case. A song not listed gets "stage", so new songs work without an
// entry here.
std::string stageOf(const std::string& song) {
    if (song == "cocoa" || song == "eggnog") return "mall";
    if (song == "spookeez" || song == "south" || song == "monster" || song == "no-iphone") return "spooky";
    if (song == "pico" || song == "philly" || song == "blammed" || song == "bad-pico") return "philly";
    if (song == "satin-panties" || song == "high" || song == "milf") return "limo";
    if (song == "senpai" || song == "senpai-pixel" || song == "roses" || song == "roses-pixel") return "school";
    if (song == "thorns" || song == "thorns-pixel") return "schoolEvil";
    if (song == "winter-horrorland") return "mallEvil";
    return "stage";
}

// Later tests overrule earlier ones, so their order is the priority. "senpai" stays "gf", while
// "senpai-pixel" ends as "gf-pixel"; the limo stage has the last word.
std::string girlfriendOf(const std::string& stage, const std::string& song) {
    std::string gfVersion = "gf";
    if (stage == "limo") gfVersion = "gf-car";
    if (stage == "mall" || stage == "mallEvil") gfVersion = "gf-christmas";
    if (song.ends_with("-pixel")) gfVersion = "gf-pixel";
    if (song == "no-iphone") gfVersion = "gf-iphone";
    if (song == "bad-pico") gfVersion = "gf-bad";
    if (stage == "limo") gfVersion = "gf-car";
    return gfVersion;
}

// The images each stage's props are made of, for decoding ahead.
const std::map<std::string, std::vector<std::string>>& propImages() {
    static const std::map<std::string, std::vector<std::string>> images{
        {"stage", {"stageback", "stagefront", "stagecurtains"}},
        {"spooky", {"halloween_bg"}},
        {"philly",
         {"philly/sky", "philly/city", "philly/win0", "philly/win1", "philly/win2", "philly/win3", "philly/win4",
          "philly/behindTrain", "philly/train", "philly/street"}},
        {"limo", {"limo/limoSunset", "limo/bgLimo", "limo/limoDancer", "limo/limoDrive", "limo/fastCarLol"}},
        {"mall",
         {"christmas/bgWalls", "christmas/upperBop", "christmas/bgEscalator", "christmas/christmasTree",
          "christmas/bottomBop", "christmas/fgSnow", "christmas/santa"}},
        {"mallEvil", {"christmas/evilBG", "christmas/evilTree", "christmas/evilSnow"}},
        {"school",
         {"weeb/weebSky", "weeb/weebSchool", "weeb/weebStreet", "weeb/weebTreesBack", "weeb/weebTrees", "weeb/petals",
          "weeb/bgFreaks"}},
        {"schoolEvil", {"weeb/animatedEvilSchool"}},
    };
    return images;
}

}  // namespace

std::vector<std::string> PlayState::stageImages() {
    const std::string song = CoolUtil::lowerCase(SONG->song());
    const std::string stage = stageOf(song);
    std::vector<std::string> images;
    // at() throws for a stage without an entry, so each name stageOf can return needs one in
    // propImages.
    for (const std::string& key : propImages().at(stage)) images.push_back(Paths::image(key));
    // Works from SONG and not from curStage or the sprites, so it does not need buildStage to have
    // run. A character without a known image is left out.
    for (const std::string& character : {girlfriendOf(stage, song), SONG->player2(), SONG->player1()}) {
        if (auto image = Character::imageOf(character)) images.push_back(*image);
    }
    const Note::Skin skin = Note::skinOf(song);
    images.push_back(Paths::image(skin == Note::Skin::Pixel ? "weeb/arrow_pixel" : Note::atlasKey(skin)));
    images.push_back(Paths::image("iconGrid"));
    return images;
}

flx::Point PlayState::buildStage() {
    const std::string song = CoolUtil::lowerCase(SONG->song());
    curStage = stageOf(song);
    // Other stages leave defaultCamZoom at the value it already has.
    if (curStage == "mall") defaultCamZoom = 0.8;
    if (curStage == "limo" || curStage == "stage") defaultCamZoom = 0.9;

    if (curStage == "stage") {
        add(makeProp({.image = "stageback", .x = -600, .y = -200, .scrollX = 0.9, .scrollY = 0.9, .smooth = true,
                      .inactive = true}));
        add(makeProp({.image = "stagefront", .x = -650, .y = 600, .scrollX = 0.9, .scrollY = 0.9, .size = 1.1,
                      .smooth = true, .inactive = true}));
        add(makeProp({.image = "stagecurtains", .x = -500, .y = -300, .scrollX = 1.3, .scrollY = 1.3, .size = 0.9,
                      .smooth = true, .inactive = true}));
    } else if (curStage == "spooky") {
        halloweenLevel = true;
        // Kept in a field because lightningStrikeShit plays its "lightning" animation later.
        halloweenBG = makeAtlasProp("halloween_bg", -200, -100, 1);
        halloweenBG->animation.addByPrefix("idle", "halloweem bg0");
        halloweenBG->animation.addByPrefix("lightning", "halloweem bg lightning strike", 24, false);
        halloweenBG->animation.play("idle");
        halloweenBG->antialiasing = true;
        add(halloweenBG);
        isHalloween = true;
    } else if (curStage == "philly") {
        add(makeProp({.image = "philly/sky", .x = -100, .scrollX = 0.1, .scrollY = 0.1}));
        auto city = add(makeProp({.image = "philly/city", .x = -10, .scrollX = 0.3, .scrollY = 0.3, .size = 0.85}));
        phillyCityLights = flx::make<flx::Group<flx::Sprite>>();
        add(phillyCityLights);
        for (int i = 0; i < 5; ++i) {
            // The windows share the city's x, scroll factor and size, so they stay lined up with
            // it as the camera moves. All start hidden; stageBeat lights one at a time.
            auto light = makeProp({.image = "philly/win" + std::to_string(i), .x = city->x, .scrollX = 0.3,
                                   .scrollY = 0.3, .size = 0.85, .smooth = true});
            light->visible = false;
            phillyCityLights->add(light);
        }
        auto streetBehind = add(makeProp({.image = "philly/behindTrain", .x = -40, .y = 50}));
        // Added between the two street layers, so the train passes behind the front one. It waits
        // at 2000 until updateTrainPos moves it.
        phillyTrain = add(makeProp({.image = "philly/train", .x = 2000, .y = 360}));
        // Held as an object of its own because updateTrainPos reads its time to decide when the
        // train sets off.
        trainSound = flx::make<flx::Sound>(flx::G::sound->mixer());
        trainSound->loadEmbedded(Paths::sound("train_passes"));
        flx::G::sound->list.push_back(trainSound);
        add(makeProp({.image = "philly/street", .x = -40, .y = streetBehind->y}));
    } else if (curStage == "limo") {
        add(makeProp({.image = "limo/limoSunset", .x = -120, .y = -50, .scrollX = 0.1, .scrollY = 0.1}));
        auto bgLimo = add(makeAtlasProp("limo/bgLimo", -200, 480, 0.4));
        bgLimo->animation.addByPrefix("drive", "background limo pink", 24);
        bgLimo->animation.play("drive");
        grpLimoDancers = flx::make<flx::Group<BackgroundDancer>>();
        add(grpLimoDancers);
        for (int i = 0; i < 5; ++i) {
            // The dancers stand 370 apart, at 130, 500, 870, 1240 and 1610, and 400 above the limo
            // behind. Their scroll factor equals that limo's, so they stay on its roof.
            auto dancer = flx::make<BackgroundDancer>(130 + 370 * i, bgLimo->y - 400);
            dancer->scrollFactor.set(0.4, 0.4);
            grpLimoDancers->add(dancer);
        }
        // Only created here: it is added further down, between the girlfriend and the opponent, to
        // be drawn over her and under the others.
        limo = makeAtlasProp("limo/limoDrive", -120, 550, 1);
        limo->animation.addByPrefix("drive", "Limo stage", 24);
        limo->animation.play("drive");
        limo->antialiasing = true;
        // Its position here is temporary, as resetFastCar parks it before it is added.
        fastCar = makeProp({.image = "limo/fastCarLol", .x = -300, .y = 160});
    } else if (curStage == "mall") {
        add(makeProp({.image = "christmas/bgWalls", .x = -1000, .y = -500, .scrollX = 0.2, .scrollY = 0.2,
                      .size = 0.8, .smooth = true, .inactive = true}));
        upperBoppers = makeAtlasProp("christmas/upperBop", -240, -90, 0.33);
        // This animation does not loop; stageBeat restarts it on each beat, as it does for the
        // lower crowd and santa.
        upperBoppers->animation.addByPrefix("bop", "Upper Crowd Bob", 24, false);
        upperBoppers->antialiasing = true;
        upperBoppers->setGraphicSize(flx::Haxe::toInt(upperBoppers->width * 0.85));
        upperBoppers->updateHitbox();
        add(upperBoppers);
        add(makeProp({.image = "christmas/bgEscalator", .x = -1100, .y = -600, .scrollX = 0.3, .scrollY = 0.3,
                      .size = 0.9, .smooth = true, .inactive = true}));
        add(makeProp({.image = "christmas/christmasTree", .x = 370, .y = -250, .scrollX = 0.4, .scrollY = 0.4,
                      .smooth = true}));
        bottomBoppers = makeAtlasProp("christmas/bottomBop", -300, 140, 0.9);
        bottomBoppers->animation.addByPrefix("bop", "Bottom Level Boppers", 24, false);
        bottomBoppers->antialiasing = true;
        bottomBoppers->setGraphicSize(flx::Haxe::toInt(bottomBoppers->width * 1));
        bottomBoppers->updateHitbox();
        add(bottomBoppers);
        add(makeProp({.image = "christmas/fgSnow", .x = -600, .y = 700, .smooth = true, .inactive = true}));
        santa = makeAtlasProp("christmas/santa", -840, 150, 1);
        santa->animation.addByPrefix("idle", "santa idle in fear", 24, false);
        santa->antialiasing = true;
        add(santa);
    } else if (curStage == "mallEvil") {
        add(makeProp({.image = "christmas/evilBG", .x = -400, .y = -500, .scrollX = 0.2, .scrollY = 0.2, .size = 0.8,
                      .smooth = true, .inactive = true}));
        add(makeProp({.image = "christmas/evilTree", .x = 300, .y = -300, .scrollX = 0.2, .scrollY = 0.2,
                      .smooth = true}));
        add(makeProp({.image = "christmas/evilSnow", .x = -200, .y = 700, .smooth = true}));
    } else if (curStage == "school") {
        auto bgSky = add(makeProp({.image = "weeb/weebSky", .scrollX = 0.1, .scrollY = 0.1}));
        auto bgSchool = add(makeProp({.image = "weeb/weebSchool", .x = -200, .scrollX = 0.6, .scrollY = 0.9}));
        auto bgStreet = add(makeProp({.image = "weeb/weebStreet", .x = -200, .scrollX = 0.95, .scrollY = 0.95}));
        auto fgTrees = add(makeProp({.image = "weeb/weebTreesBack", .x = -30, .y = 130, .scrollX = 0.9,
                                     .scrollY = 0.9}));
        auto bgTrees = add(flx::make<flx::Sprite>(-580, -800));
        bgTrees->setFrames(Paths::getPackerAtlas("weeb/weebTrees"));
        bgTrees->animation.add("treeLoop", CoolUtil::numberArray(19), 12);
        bgTrees->animation.play("treeLoop");
        bgTrees->scrollFactor.set(0.85, 0.85);
        auto treeLeaves = add(makeAtlasProp("weeb/petals", -200, -40, 0.85));
        treeLeaves->animation.addByPrefix("leaves", "PETALS ALL", 24);
        treeLeaves->animation.play("leaves");

        // The sky sets the scale for the whole set. If it is 300 wide, the sky, school, street and
        // petals become 1800, the looping trees 2520 and the back trees 1440.
        const int widShit = flx::Haxe::toInt(bgSky->width * 6);
        for (const auto& piece : {bgSky, bgSchool, bgStreet, treeLeaves}) piece->setGraphicSize(widShit);
        bgTrees->setGraphicSize(flx::Haxe::toInt(widShit * 1.4));
        fgTrees->setGraphicSize(flx::Haxe::toInt(widShit * 0.8));
        // Needed after the resizing, so that the positions given above hold for the enlarged
        // pictures.
        for (const auto& piece : {bgSky, bgSchool, bgStreet, fgTrees, bgTrees, treeLeaves}) piece->updateHitbox();

        bgGirls = flx::make<BackgroundGirls>(-100, 190);
        bgGirls->scrollFactor.set(0.9, 0.9);
        if (song == "roses" || song == "roses-pixel") bgGirls->getScared();
        bgGirls->setGraphicSize(flx::Haxe::toInt(bgGirls->width * daPixelZoom));
        bgGirls->updateHitbox();
        add(bgGirls);
    } else if (curStage == "schoolEvil") {
        auto bg = add(makeAtlasProp("weeb/animatedEvilSchool", 400, 200, 1));
        bg->animation.addByPrefix("idle", "background 2", 24);
        bg->animation.play("idle");
        // Replaces the equal factors makeAtlasProp has just set, as this backdrop scrolls
        // differently on each axis.
        bg->scrollFactor.set(0.8, 0.9);
        bg->scale.set(6, 6);
    }

    // Made before the opponent, because an opponent who is the girlfriend takes over her position
    // below.
    gf = flx::make<Character>(400, 130, girlfriendOf(curStage, song));
    gf->scrollFactor.set(0.95, 0.95);

    dad = flx::make<Character>(100, 100, SONG->player2());
    // Taken before the opponent is shifted. The branches below that move dad without calling
    // schoolCamera therefore leave the camera point where it was.
    flx::Point camPos = dad->getGraphicMidpoint();
    const std::string opponent = SONG->player2();
    // Reads dad's midpoint again, so it must be called after dad has been moved.
    auto schoolCamera = [&] { camPos = {dad->getGraphicMidpoint().x + 300, dad->getGraphicMidpoint().y}; };
    if (opponent == "dad") {
        camPos.x += 400;
    } else if (opponent == "gf" || opponent == "gf-bad") {
        // The opponent stands in for the girlfriend: dad takes her place and the separate sprite
        // is hidden.
        dad->setPosition(gf->x, gf->y);
        gf->visible = false;
        if (isStoryMode) {
            camPos.x += 600;
            tweenCamIn();
        }
    } else if (opponent == "monster" || opponent == "monster-iphone") {
        dad->y += 100;
    } else if (opponent == "monster-christmas") {
        dad->y += 130;
    } else if (opponent == "parents-christmas") {
        dad->x -= 500;
    } else if (opponent == "pico" || opponent == "pico-bad") {
        camPos.x += 600;
        dad->y += 300;
    } else if (opponent == "senpai" || opponent == "senpai-angry") {
        dad->x -= 150;
        dad->y += 50;
        schoolCamera();
    } else if (opponent == "senpai-pixel" || opponent == "senpai-angry-pixel") {
        dad->x += 150;
        dad->y += 360;
        schoolCamera();
    } else if (opponent == "spirit-pixel") {
        dad->x -= 150;
        dad->y += 100;
        schoolCamera();
    } else if (opponent == "spirit-pixelnew") {
        dad->y += 100;
        schoolCamera();
    } else if (opponent == "spirit" || opponent == "spirit-template") {
        dad->x -= 150;
        dad->y += 30;
        schoolCamera();
    } else if (opponent == "spooky") {
        dad->y += 200;
    }

    boyfriend = flx::make<Boyfriend>(770, 450, SONG->player1());

    // Stage shifts add to those made for the opponent: on "mallEvil", "monster-christmas" goes
    // from 100 to 230 and then back up to 150.
    if (curStage == "limo") {
        boyfriend->y -= 220;
        boyfriend->x += 260;
        // fastCar exists only on this stage. It is added before the characters, so it passes
        // behind them.
        resetFastCar();
        add(fastCar);
    } else if (curStage == "mall") {
        boyfriend->x += 200;
    } else if (curStage == "mallEvil") {
        boyfriend->x += 320;
        dad->y -= 80;
    }

    // Added before dad, so the trail is drawn behind him.
    if (song == "thorns" || song == "thorns-pixel") add(flx::make<flx::Trail>(dad, nullptr, 4, 24, 0.3, 0.069));
    // The plain and pixel versions of a song need different offsets. They touch only boyfriend and
    // gf, so camPos stays valid.
    if (song == "roses" || song == "senpai" || song == "thorns") {
        boyfriend->y += 90;
        gf->x -= 40;
        gf->y += 50;
    } else if (song == "roses-pixel" || song == "senpai-pixel" || song == "thorns-pixel") {
        boyfriend->x += 200;
        boyfriend->y += 220;
        gf->x += 180;
        gf->y += 300;
    }

    add(gf);
    // The limo goes over the girlfriend and under the two singers, who stand on it.
    if (curStage == "limo") add(limo);
    add(dad);
    add(boyfriend);
    return camPos;
}

// Parks the car far off to the left at a random height and allows the next drive.
void PlayState::resetFastCar() {
    fastCar->x = -12600;
    fastCar->y = flx::G::random.integer(140, 250);
    fastCar->velocity.x = 0;
    fastCarCanDrive = true;
}

void PlayState::fastCarDrive() {
    flx::G::sound->play(Paths::soundRandom("carPass", 0, 1), 0.7);
    // The car's speed follows the length of the step it starts in; a step of 0 drives it as one
    // of the engine's update rate.
    const double elapsed = flx::G::elapsed > 0 ? flx::G::elapsed : 1.0 / flx::G::updateFramerate;
    // Dividing by the step length makes the distance per step the same at any frame rate: a draw
    // of 200 moves the car 600 pixels in a step as long as this one.
    fastCar->velocity.x = flx::G::random.integer(170, 220) / elapsed * 3;
    // Blocks another drive until the timer below has parked the car again.
    fastCarCanDrive = false;
    flx::G::timers.start(2, [this](flx::Timer&) { resetFastCar(); });
}

void PlayState::tweenCamIn() {
    // Zooms in over four steps; stepCrochet is in milliseconds, so 125 gives half a second.
    flx::G::tweens.tween(flx::G::camera, {{&flx::Camera::zoom, 1.3}}, Conductor::stepCrochet * 4 / 1000,
                         {.ease = flx::Ease::elasticInOut});
}

// Meant to run once per beat, after buildStage: each branch uses sprites that only its own stage
// creates.
void PlayState::stageBeat() {
    if (curStage == "limo") {
        grpLimoDancers->forEach([](const flx::Ref<BackgroundDancer>& dancer) { dancer->dance(); });
        if (flx::G::random.boolean(10) && fastCarCanDrive) fastCarDrive();
    } else if (curStage == "mall") {
        upperBoppers->animation.play("bop", true);
        bottomBoppers->animation.play("bop", true);
        santa->animation.play("idle", true);
    } else if (curStage == "philly") {
        // Counts only the beats on which no train is running, so the pause starts once the last
        // one has gone.
        if (!trainMoving) ++trainCooldown;
        if (curBeat % 4 == 0) {
            phillyCityLights->forEach([](const flx::Ref<flx::Sprite>& light) { light->visible = false; });
            // All lights are put out first, so exactly one is lit; the draw may pick the same
            // window again. The group must not be empty, or the upper bound would be -1.
            curLight = flx::G::random.integer(0, int(phillyCityLights->members.size()) - 1);
            phillyCityLights->members[std::size_t(curLight)]->visible = true;
        }
        // Possible on beats 4, 12, 20 and so on, with a 30 percent chance.
        if (curBeat % 8 == 4 && flx::G::random.boolean(30) && !trainMoving && trainCooldown > 8) {
            // A start from -4 needs 13 idle beats to pass 8, and one from 0 needs 9.
            trainCooldown = flx::G::random.integer(-4, 0);
            trainStart();
        }
    } else if (curStage == "school") {
        bgGirls->dance();
    }

    // After a strike on beat 20 with an offset of 8, beat 29 is the first that can bring another.
    // isHalloween also ensures that halloweenBG exists.
    if (isHalloween && flx::G::random.boolean(10) && curBeat > lightningStrikeBeat + lightningOffset) {
        lightningStrikeShit();
    }
}

void PlayState::lightningStrikeShit() {
    flx::G::sound->play(Paths::soundRandom("thunder_", 1, 2));
    halloweenBG->animation.play("lightning");
    lightningStrikeBeat = curBeat;
    // Drawn anew at each strike, so the shortest gap between strikes varies.
    lightningOffset = flx::G::random.integer(8, 24);
    boyfriend->playAnim("scared", true);
    gf->playAnim("scared", true);
}

// Only starts the sound and marks the train as running; the sprite stays put until updateTrainPos
// sees the sound far enough along.
void PlayState::trainStart() {
    trainMoving = true;
    if (!trainSound->playing()) trainSound->play(true);
}

// The train sets off 4.7 s into its sound; each car but the last comes round again.
void PlayState::updateTrainPos() {
    // This song's girlfriend gets neither of the hair animations.
    const bool hair = CoolUtil::lowerCase(SONG->song()) != "bad-pico";
    if (trainSound->time() >= 4700) {
        startedMoving = true;
        if (hair) gf->playAnim("hairBlow");
    }
    if (!startedMoving) return;
    // A fixed distance per call, so the train's speed depends on how often this runs.
    phillyTrain->x -= 400;
    if (phillyTrain->x < -2000 && !trainFinishing) {
        // Jumping back to -1150 while passing makes one sprite look like a long train. From there,
        // three calls reach -2350 and trigger the next jump.
        phillyTrain->x = -1150;
        trainCars -= 1;
        if (trainCars <= 0) trainFinishing = true;
    }
    // The last car is not sent back but runs on until it is past -4000.
    if (phillyTrain->x < -4000 && trainFinishing) trainReset();
}

void PlayState::trainReset() {
    if (CoolUtil::lowerCase(SONG->song()) != "bad-pico") gf->playAnim("hairFall");
    // Back beyond the right edge of the screen, ready for the next pass.
    phillyTrain->x = flx::G::width + 200;
    trainMoving = false;
    trainCars = 8;
    trainFinishing = false;
    // Without this the next train would move at once instead of waiting for its sound.
    startedMoving = false;
}
