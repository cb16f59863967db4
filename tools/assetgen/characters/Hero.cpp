// The player's hero and his variants: the shared "BF" animation set of every bf key.
#include "characters/Hero.hpp"

#include "Output.hpp"
#include "Registry.hpp"
#include "characters/CharacterSheet.hpp"
#include "characters/Poses.hpp"

namespace assetgen::cast {

using namespace poses;

Look heroLook() {
    Look look;
    look.skin = 0xFFFFD9B8;
    look.hairColor = 0xFF3FD0E0;
    look.hair = Hair::Spiky;
    look.hat = Hat::Cap;
    look.accent = 0xFFE8403A;
    look.top = 0xFFF4F4F4;
    look.emblem = true;
    look.bottom = 0xFF3050A0;
    look.shoes = 0xFFE8403A;
    look.height = 400;
    look.headSize = 1.15;
    look.facing = -1;
    return look;
}

Look heroBadLook() {
    Look look = heroLook();
    look.skin = 0xFFD9C9C9;
    look.hairColor = 0xFF6E6A88;
    look.accent = 0xFF8A1830;
    look.top = 0xFF3A3048;
    look.bottom = 0xFF22222E;
    look.shoes = 0xFF8A1830;
    look.eyeColor = 0xFFFF3344;
    return look;
}

namespace {

constexpr int IDLE_FRAMES = 14;

}  // namespace

Pose heroDeathPose(int d) {
    Pose p;
    switch (d) {
    case 0:  // struck
        p.eyes = Eyes::Wide;
        p.mouth = Mouth::Shout;
        p.tint = FLASH_TINT;
        p.bodyTilt = 0.08;
        arms(p, -1, {1.6, 0.4}, {1.4, 0.6});
        break;
    case 1:
        p.eyes = Eyes::Wide;
        p.mouth = Mouth::Oh;
        p.bodyTilt = 0.12;
        p.rise = -6;
        arms(p, -1, {1.2, 0.6}, {1.0, 0.8});
        break;
    case 2:
        p.eyes = Eyes::Dead;
        p.mouth = Mouth::Wavy;
        p.rise = -14;
        p.bodyTilt = 0.06;
        p.tilt = -0.3;
        arms(p, -1, {0.3, 0.2}, {0.2, 0.2});
        break;
    default:  // slumped on his knees
        p.eyes = Eyes::Dead;
        p.mouth = Mouth::Frown;
        p.rise = -18;
        p.tilt = -0.45;
        p.lean = -3;
        arms(p, -1, {0.1, 0.1}, {0.05, 0.1});
        break;
    }
    return p;
}

namespace {

Pose deadLoop(int d) {
    Pose p = heroDeathPose(3);
    p.rise = d == 0 ? -18 : -17;
    p.tilt = d == 0 ? -0.45 : -0.4;
    return p;
}

Pose confirm(int d) {
    if (d == 0) {
        Pose p = heroDeathPose(3);
        p.tint = FLASH_TINT;
        return p;
    }
    Pose p = hey(1, -1);
    p.tint = d == 1 ? Color(0x60FFFFFF) : Color(0);
    return p;
}

AnimSpec anim(const std::string& prefix, int frames, flx::Point offset, std::function<int(int)> drawingOf,
              std::function<Pose(int)> pose, const Painter& paint) {
    return {prefix, frames, offset, std::move(drawingOf), [pose, paint](cairo_t* cr, int d) { paint(cr, pose(d)); }};
}

} // namespace

std::vector<AnimSpec> heroAnims(const Painter& paint, int rows) {
    const int f = -1;
    std::vector<AnimSpec> a;
    a.push_back(anim("BF idle dance", IDLE_FRAMES, {-5, 0}, [](int i) { return step(i, IDLE_FRAMES, 5); },
                     [](int d) { return idle(d, 5, -1); }, paint));
    const struct {
        const char* prefix;
        Direction dir;
        flx::Point offset;
    } sings[] = {{"BF NOTE UP0", style::UP, {-29, 27}},
                 {"BF NOTE LEFT0", style::LEFT, {12, -6}},
                 {"BF NOTE RIGHT0", style::RIGHT, {-38, -7}},
                 {"BF NOTE DOWN0", style::DOWN, {-10, -50}}};
    for (const auto& s : sings)
        a.push_back(anim(s.prefix, 5, s.offset, singDrawing, [dir = s.dir, f](int d) { return sing(dir, d, f); }, paint));
    const struct {
        const char* prefix;
        Direction dir;
        flx::Point offset;
    } misses[] = {{"BF NOTE UP MISS", style::UP, {-29, 27}},
                  {"BF NOTE LEFT MISS", style::LEFT, {12, 24}},
                  {"BF NOTE RIGHT MISS", style::RIGHT, {-30, 21}},
                  {"BF NOTE DOWN MISS", style::DOWN, {-11, -19}}};
    for (const auto& m : misses)
        a.push_back(anim(m.prefix, 4, m.offset, [](int i) { return i < 2 ? 0 : 1; },
                         [dir = m.dir, f](int d) { return miss(dir, d, f); }, paint));
    if (rows >= 10)
        a.push_back(anim("BF HEY", 6, {7, 4}, [](int i) { return i < 2 ? 0 : 1; }, [f](int d) { return hey(d, f); },
                         paint));
    if (rows >= 14) {
        a.push_back(anim("BF dies", 14, {37, 11}, [](int i) { return std::min(3, i / 2); }, heroDeathPose, paint));
        a.push_back(anim("BF Dead Loop", 16, {37, 5}, [](int i) { return i < 8 ? 0 : 1; }, deadLoop, paint));
        a.push_back(anim("BF Dead confirm", 12, {37, 69}, [](int i) { return i < 2 ? 0 : (i < 6 ? 1 : 2); }, confirm,
                         paint));
        a.push_back(anim("BF idle shaking", 4, {-4, 0}, [](int i) { return i % 2; }, [f](int d) { return scared(d, f); },
                         paint));
    }
    return a;
}

SheetSpec heroSheet(flx::Point anchor, int width, int height) {
    return {.reference = {-5, 0}, .anchor = anchor, .width = width, .height = height};
}

namespace {

// The player stands at (770, 450) on most stages: feet at (1105, 980), on the floor the stages
// draw there. The camera looks 100 px left of and above the frame's middle, which shows him a
// little right of the screen's centre with the floor below him.
SheetSpec playerSheet() { return heroSheet({330, 530}, 600, 740); }

void hero(Output& out, const std::string& key, const Look& look, int rows, const SheetSpec& spec) {
    writeSheet(out, "shared", key, spec, heroAnims(vectorPainter(look), rows));
}

const Registration bf{"char-bf", [](Output& out) { hero(out, "BOYFRIEND", heroLook(), 14, playerSheet()); }};

const Registration bfBad{"char-bf-bad", [](Output& out) { hero(out, "BOYFRIENDbad", heroBadLook(), 9, playerSheet()); }};

// On the limo roof: feet at (1285, 800), and the camera (300 px left of the middle here) keeps
// the limo's flank in view below him.
const Registration bfCar{"char-bf-car", [](Output& out) {
    Look look = heroLook();
    look.jacket = true;
    look.top = 0xFFF08A24;
    look.accent = 0xFF30C0B0;
    look.emblem = false;
    look.scarf = true;
    look.hat = Hat::None;
    look.hair = Hair::Windswept;
    hero(out, "bfCar", look, 9, heroSheet({250, 570}, 754, 828));
}};

// In the mall the camera looks 200 px above the middle instead of 100: the frame of the other
// stages serves both malls.
const Registration bfChristmas{"char-bf-christmas", [](Output& out) {
    Look look = heroLook();
    look.hat = Hat::Beanie;
    look.accent = 0xFF2E9E4E;
    look.top = 0xFFD8303A;
    look.scarf = true;
    look.bottom = 0xFF3A2E5A;
    hero(out, "christmas/bfChristmas", look, 10, playerSheet());
}};

// Shown at its size in the school songs, from (770, 540): feet at (1105, 1070) on the street.
const Registration bfPixel{"char-bf-pixel", [](Output& out) {
    Look look = heroLook();
    look.height = 66;
    writeSheet(out, "shared", "weeb/BOYFRIENDgreymiss", heroSheet({330, 530}, 766, 888),
               heroAnims(pixelPainter(look, 6), 14));
}};

} // namespace
} // namespace assetgen::cast
