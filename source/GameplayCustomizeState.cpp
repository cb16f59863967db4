/*
 * Shows a mock stage on which the rating pop-up can be dragged, and records where it is dropped.
 * The order in create matters: the HUD camera comes before the sprites assigned to it, and the
 * strum line before the receptors, which copy its height. Each update hands the music's time to
 * the Conductor before the base class runs. beatHit pushes both cameras' zoom up, and update eases
 * them back to 0.9 and 1.
 */
#include "GameplayCustomizeState.hpp"

#include "Conductor.hpp"
#include "Discord.hpp"
#include "Note.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <array>
#include <cmath>
#include <string>

namespace {

// Hit tests and dragging have to use the view of the camera that draws the sprite, since its zoom
// and scroll change which point lies under the pointer.
flx::Mouse::CameraView viewOf(const flx::Camera& camera) {
    return {camera.x, camera.y, camera.width, camera.height, camera.zoom, camera.scroll};
}

}  // namespace

// On a 1280 by 720 game the default position comes to (569, 310): 704 - 135 and 360 - 50.
GameplayCustomizeState::GameplayCustomizeState()
    : defaultX(flx::G::width * 0.55 - 135),
      defaultY(flx::G::height * 0.5 - 50),
      background(flx::make<flx::Sprite>(-600, -200, Paths::image("stageback", "shared"))),
      curt(flx::make<flx::Sprite>(-500, -300, Paths::image("stagecurtains", "shared"))),
      front(flx::make<flx::Sprite>(-650, 600, Paths::image("stagefront", "shared"))),
      sick(flx::make<flx::Sprite>(0, 0, Paths::image("sick", "shared"))),
      bf(flx::make<Boyfriend>(770, 450, "bf")) {}

void GameplayCustomizeState::create() {
    DiscordClient::changePresence("Customizing Gameplay", std::nullopt);
    Conductor::changeBPM(102);
    persistentUpdate = true;
    MusicBeatState::create();

    camHUD = flx::make<flx::Camera>();
    // This camera is added on top of the main one, so its background must be transparent or it
    // would cover the stage.
    camHUD->bgColor = camHUD->bgColor.withAlpha(0);
    flx::G::cameras.add(camHUD);

    background->scrollFactor.set(0.9, 0.9);
    curt->scrollFactor.set(0.9, 0.9);
    front->scrollFactor.set(0.9, 0.9);
    add(background);
    add(front);
    add(curt);

    auto camFollow = flx::make<flx::Object>(0, 0, 1, 1);
    dad = flx::make<Character>(100, 100, "dad");
    const flx::Point dadMidpoint = dad->getGraphicMidpoint();
    camFollow->setPosition(dadMidpoint.x + 400, dadMidpoint.y);

    add(bf);
    add(dad);
    add(sick);
    add(camFollow);

    flx::G::camera->follow(camFollow, flx::Camera::FollowStyle::LOCKON, 0.01);
    flx::G::camera->zoom = 0.9;
    // With a follow factor of 0.01 the view would drift slowly to its target; focusOn puts it
    // there at once.
    flx::G::camera->focusOn({camFollow->x, camFollow->y});

    strumLine = flx::make<flx::Sprite>(0, 25);
    strumLine->makeGraphic(flx::G::width, 10);
    strumLine->scrollFactor.set(0, 0);
    // This must be settled before generateStaticArrows runs, because the receptors read this y
    // only when they are made. On a 720 px high game downscroll puts them at 555 instead of 25.
    if (flx::G::save.getBool("downscroll").value_or(false)) strumLine->y = flx::G::height - 165;

    strumLineNotes = flx::make<flx::Group<flx::Sprite>>();
    add(strumLineNotes);
    // This group is not added to the state: its receptors also join strumLineNotes, which is.
    // Adding both would update the same sprites twice a frame.
    playerStrums = flx::make<flx::Group<flx::Sprite>>();

    sick->cameras = {camHUD};
    strumLine->cameras = {camHUD};
    playerStrums->cameras = {camHUD};

    generateStaticArrows(0);
    generateStaticArrows(1);

    nlohmann::json& saved = flx::G::save.data();
    // Until a position has been chosen, the defaults are stored so that the read below finds
    // numbers. "changedHit" itself is not turned on here.
    if (!flx::G::save.getBool("changedHit").value_or(false)) {
        saved["changedHitX"] = defaultX;
        saved["changedHitY"] = defaultY;
    }
    sick->setPosition(flx::G::save.getNumber("changedHitX").value_or(0), flx::G::save.getNumber("changedHitY").value_or(0));
    sick->updateHitbox();

    flx::G::mouse.visible = true;
}

void GameplayCustomizeState::update(double elapsed) {
    if (flx::G::sound->music) Conductor::songPosition = flx::G::sound->music->time();

    MusicBeatState::update(elapsed);

    // Each frame keeps 95 % of the distance to the resting zoom, so the 0.015 added by a beat
    // shrinks to 0.01425, then to about 0.01354. The step is taken per frame, whatever elapsed is.
    flx::G::camera->zoom = 0.9 + (flx::G::camera->zoom - 0.9) * 0.95;
    camHUD->zoom = 1 + (camHUD->zoom - 1) * 0.95;

    // The pop-up is centred on the pointer each frame the button is held over it. A pointer that
    // moves further than half the pop-up's size between two frames is no longer over it, and the
    // drag stops there.
    if (pointerOverSick() && flx::G::mouse.pressed()) {
        const flx::Point pointer = flx::G::mouse.worldPosition(viewOf(*camHUD));
        sick->x = std::floor(pointer.x) - sick->width * 0.5;
        sick->y = std::floor(pointer.y) - sick->height * 0.5;
    }
    if (pointerOverSick() && flx::G::mouse.justReleased()) {
        // A plain click on the pop-up counts as a choice too. The values are only placed in the
        // save data here; a flush such as the one in Launcher::stop writes them out.
        nlohmann::json& saved = flx::G::save.data();
        saved["changedHitX"] = sick->x;
        saved["changedHitY"] = sick->y;
        saved["changedHit"] = true;
    }

    if (controls()->BACK()) {
        flx::G::mouse.visible = false;
        flx::G::sound->play(Paths::sound("cancelMenu"));
        flx::G::switchState(flx::make<OptionsMenu>());
    }
}

void GameplayCustomizeState::beatHit() {
    MusicBeatState::beatHit();
    bf->playAnim("idle");
    dad->dance();
    flx::G::camera->zoom += 0.015;
    camHUD->zoom += 0.01;
    FLX_TRACE("beat");
}

void GameplayCustomizeState::generateStaticArrows(int player) {
    static const std::array<std::string, 4> directions{"LEFT", "DOWN", "UP", "RIGHT"};
    static const std::array<std::string, 4> lower{"left", "down", "up", "right"};

    for (int i = 0; i < 4; ++i) {
        auto babyArrow = flx::make<flx::Sprite>(0, strumLine->y);
        babyArrow->setFrames(Paths::getSparrowAtlas("NOTE_assets", "shared"));
        babyArrow->animation.addByPrefix("green", "arrowUP");
        babyArrow->animation.addByPrefix("blue", "arrowDOWN");
        babyArrow->animation.addByPrefix("purple", "arrowLEFT");
        babyArrow->animation.addByPrefix("red", "arrowRIGHT");
        babyArrow->antialiasing = true;
        babyArrow->setGraphicSize(flx::Haxe::toInt(babyArrow->width * 0.7));
        babyArrow->x += Note::swagWidth * i;
        babyArrow->animation.addByPrefix("static", "arrow" + directions[std::size_t(i)]);
        babyArrow->animation.addByPrefix("pressed", lower[std::size_t(i)] + " press", 24, false);
        babyArrow->animation.addByPrefix("confirm", lower[std::size_t(i)] + " confirm", 24, false);
        babyArrow->updateHitbox();
        babyArrow->scrollFactor.set(0, 0);
        babyArrow->ID = i;
        if (player == 1) playerStrums->add(babyArrow);
        babyArrow->animation.play("static");
        // Receptor i ends up at 50 + swagWidth * i, plus half the game's width for side 1: at 1280
        // px the player's first one stands at 690.
        babyArrow->x += 50 + flx::G::width / 2.0 * player;
        strumLineNotes->add(babyArrow);
    }
}

bool GameplayCustomizeState::pointerOverSick() const {
    return flx::G::mouse.overlaps({sick->x, sick->y, sick->width, sick->height}, sick->scrollFactor, viewOf(*camHUD));
}
