// The girlfriend keys: gf, gf-bad, gf-christmas, gf-iphone (one animation set), gf-car and
// gf-pixel (the dance only), and the title screen's dancing picture.
#include "characters/Girlfriend.hpp"

#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"
#include "characters/CharacterSheet.hpp"
#include "characters/Poses.hpp"

#include <algorithm>

namespace assetgen::cast {

using namespace style;
using namespace poses;

namespace {

// Speaker size in drawing units for a look 440 high; drawGirlfriend() scales both by look.height /
// 440.
constexpr double SPEAKER_W = 330;
constexpr double SPEAKER_H = 200;
constexpr int DANCE_STEPS = 4;  // drawings per half of the dance

// Draws the box with its bottom centre at the origin, so a thump squashes it towards the floor
// instead of lifting it. At scale 1 it measures 330 by 200 at rest and 336.6 by 194 at full thump.
void speakerBox(cairo_t* cr, double scale, double thump, double line) {
    const double w = SPEAKER_W * scale * (1 + 0.02 * thump), h = SPEAKER_H * scale * (1 - 0.03 * thump);
    roundedRect(cr, -w / 2, -h, w, h, 14 * scale);
    fillOutlined(cr, 0xFF2B2838, line);
    roundedRect(cr, -w / 2 + 10 * scale, -h + 10 * scale, w - 20 * scale, h - 20 * scale, 8 * scale);
    setColor(cr, 0xFF3A3650);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double cx = side * w * 0.24, cy = -h * 0.48;
        // The cones swell while the box gets shorter: at scale 1 the radius goes from 60 at rest
        // to about 61.7 at full thump.
        const double r = h * 0.3 * (1 + 0.06 * thump);
        circle(cr, cx, cy, r);
        fillOutlined(cr, 0xFF55506E, line);
        circle(cr, cx, cy, r * 0.55);
        fillOutlined(cr, 0xFF1A1826, line * 0.7);
        circle(cr, cx - r * 0.15, cy - r * 0.15, r * 0.15);
        setColor(cr, 0x50FFFFFF);
        cairo_fill(cr);
    }
}

} // namespace

Look girlfriendLook() {
    Look look;
    look.skin = 0xFFFFE0C8;
    look.hairColor = 0xFF9E2438;
    look.hair = Hair::Long;
    look.top = 0xFF3CC8A8;
    look.dress = true;
    // The legs take the same colour as the skin, so they look bare under the dress; change the two
    // together.
    look.bottom = 0xFFFFE0C8;
    look.shoes = 0xFF9E2438;
    look.heels = true;
    look.accent = 0xFFFFC640;
    // This is the height at which drawGirlfriend() works at scale 1, so a different value here
    // resizes the speaker along with her.
    look.height = 440;
    look.build = 0.9;
    look.headSize = 1.1;
    look.mic = false;
    look.facing = 0;
    return look;
}

Look girlfriendBadLook() {
    Look look = girlfriendLook();
    look.hairColor = 0xFF4A3050;
    look.top = 0xFF4E4A5E;
    look.skin = 0xFFE2D2D2;
    // Copied after the new skin is set; taken earlier, the legs would keep the skin tone of
    // girlfriendLook().
    look.bottom = look.skin;
    look.shoes = 0xFF2A2030;
    look.eyeColor = 0xFFFF3344;
    return look;
}

// Paints the speaker first so that she covers its top edge, then places the figure's anchor at
// seat height above the origin.
void drawGirlfriend(cairo_t* cr, const Look& look, const Pose& pose, double thump, bool speaker) {
    const double scale = look.height / 440;
    if (speaker)
        speakerBox(cr, scale, thump, look.pixelArt ? 1 : lineWidth(look));
    // Repeats the squash factor of speakerBox() so that she rides the top of the box, sunk 4 units
    // into it. At scale 1 the seat drops from 196 to 190 at full thump; if the two factors
    // differed, she would float or sink on the beat. Without a speaker the seat is 105 units up.
    const double seat = speaker ? SPEAKER_H * scale * (1 - 0.03 * thump) - 4 * scale : 105 * scale;
    drawFigure(cr, 0, -seat, look, pose);
}

int danceDrawing(int frame) {
    // The extra last frame reuses drawing 0; passed on to step(), it would be clamped to the last
    // drawing of the right half.
    if (frame >= 30)
        return 0;
    // Frames 0-3, 4-7, 8-11 and 12-14 give drawings 0 to 3, and the second half gives 4 to 7 in
    // the same rhythm.
    return frame < 15 ? step(frame, 15, DANCE_STEPS) : DANCE_STEPS + step(frame - 15, 15, DANCE_STEPS);
}

Pose danceDrawingPose(int d) {
    const bool right = d >= DANCE_STEPS;
    // The remainder restarts the time for each half, so drawings 4 to 7 run through 0, 1/3, 2/3
    // and 1 just as 0 to 3 do.
    return sway(right, double(d % DANCE_STEPS) / (DANCE_STEPS - 1));
}

// Falls 1, 4/9, 1/9, 0 over each half. This is the same curve as the bob in sway(), so the speaker
// and her body settle together.
double danceThump(int d) {
    const double t = double(d % DANCE_STEPS) / (DANCE_STEPS - 1);
    return (1 - t) * (1 - t);
}

namespace {

// Clears the rise and spread that standing poses such as sing() and hey() set, because her height
// comes from the seat alone.
Pose seated(Pose p) {
    p.sitting = true;
    p.rise = 0;
    p.spread = 0;
    return p;
}

// Facing 0 counts as positive in the pose helpers. For up and down, the fixed tilt below and the
// cleared rise leave the mouth as the sole difference between the two drawings; left and right
// also keep the stronger first lean.
Pose seatedSing(Direction dir, int d) {
    Pose p = seated(sing(dir, d, 0));
    if (dir == style::UP)
        p.lean = 0, p.tilt = -0.15;
    if (dir == style::DOWN)
        p.lean = 0, p.tilt = 0.2, p.bob = 0.8;
    return p;
}

struct Gf {
    Look look;
    bool speaker = true;
    void draw(cairo_t* cr, const Pose& pose, double thump) const { drawGirlfriend(cr, look, pose, thump, speaker); }
};

// The draw closure holds its own copies of gf, pose and thump, so the spec stays usable after the
// caller's locals are gone. An empty thump is tested for, since calling an empty std::function
// throws, and counts as 0.
AnimSpec gfAnim(const Gf& gf, const std::string& prefix, int frames, flx::Point offset, std::function<int(int)> drawingOf,
                std::function<Pose(int)> pose, std::function<double(int)> thump = {}) {
    return {prefix, frames, offset, std::move(drawingOf), [gf, pose, thump](cairo_t* cr, int d) {
                gf.draw(cr, pose(d), thump ? thump(d) : 0);
            }};
}

SheetSpec gfSheet(flx::Point reference, flx::Point anchor, int width, int height) {
    return {.reference = reference, .anchor = anchor, .width = width, .height = height};
}

// From (400, 130) her speaker stands at (799, 878), behind and between the singers. As the
// opponent she stands there in the open, and the frame's middle puts the camera on her whole
// figure.
const SheetSpec SPEAKER_SHEET = gfSheet({0, -9}, {399, 739}, 682, 1216);

// Builds the whole list of animations for one look; keys differ in look, output name and sheet,
// while prefixes, frame counts and offsets are the same for each caller.
void fullSet(Output& out, const std::string& key, const Look& look, const SheetSpec& spec = SPEAKER_SHEET) {
    const Gf gf{look};
    std::vector<AnimSpec> a;
    a.push_back(gfAnim(gf, "GF Dancing Beat", 31, {0, -9}, danceDrawing, danceDrawingPose, danceThump));
    a.push_back(gfAnim(gf, "GF Cheer", 8, {0, 0}, [](int i) { return i < 3 ? 0 : 1; },
                       [](int d) { return seated(hey(d, 0)); }));
    const struct {
        const char* prefix;
        Direction dir;
        flx::Point offset;
    } sings[] = {{"GF left note", style::LEFT, {0, -19}},
                 {"GF Right Note", style::RIGHT, {0, -20}},
                 {"GF Up Note", style::UP, {0, 4}},
                 {"GF Down Note", style::DOWN, {0, -20}}};
    // The closure is stored and runs after the loop, so it copies the direction instead of
    // referring to s.
    for (const auto& s : sings)
        a.push_back(gfAnim(gf, s.prefix, 5, s.offset, singDrawing, [dir = s.dir](int d) { return seatedSing(dir, d); }));
    a.push_back(gfAnim(gf, "gf sad", 13, {-2, -2}, [](int i) { return i < 4 ? 0 : 1; }, [](int d) {
        Pose p = seated(Pose{});
        p.eyes = Eyes::Sad;
        p.mouth = Mouth::Frown;
        p.tilt = d == 0 ? 0.12 : 0.2;
        p.bob = d == 0 ? 0.3 : 0.6;
        p.left = {-0.2, 1.9};
        p.right = {0.2, -1.9};
        return p;
    }));
    // The train's wind blows her hair to the left; then it falls back.
    a.push_back(gfAnim(gf, "GF Dancing Beat Hair blowing", 4, {45, -8}, [](int i) { return i % 2; }, [](int d) {
        // The two drawings alternate every frame, and the small change in wind makes the hair
        // flutter while the body holds still.
        Pose p = seated(Pose{});
        p.hairWind = d == 0 ? -1.0 : -0.85;
        p.lean = -2;
        p.eyes = Eyes::Closed;
        p.mouth = Mouth::Oh;
        p.left = {-0.5, 1.8};
        p.right = {2.6, 0.3};
        return p;
    }));
    a.push_back(gfAnim(gf, "GF Dancing Beat Hair Landing", 12, {0, -9}, [](int i) { return std::min(3, i / 3); },
                       [](int d) {
                           // Starts from drawing 7, the settled end of the right sway. The wind
                           // then fades over four drawings of three frames each: -0.8, -0.53,
                           // -0.27, 0. The last one matches the dance drawing, where sway() has no
                           // wind left either.
                           Pose p = danceDrawingPose(DANCE_STEPS + DANCE_STEPS - 1);
                           p.hairWind = -0.8 * (3 - d) / 3.0;
                           return p;
                       }));
    a.push_back(gfAnim(gf, "GF FEAR", 4, {-2, -17}, [](int i) { return i % 2; },
                       [](int d) { return seated(scared(d, 0)); }));
    writeSheet(out, "shared", key, spec, a);
}

const Registration gf{"char-gf", [](Output& out) { fullSet(out, "GF_assets", girlfriendLook()); }};

const Registration gfBad{"char-gf-bad", [](Output& out) { fullSet(out, "GF_assets_bad", girlfriendBadLook()); }};

const Registration gfChristmas{"char-gf-christmas", [](Output& out) {
    Look look = girlfriendLook();
    look.hat = Hat::Santa;
    look.top = 0xFFD8303A;
    look.scarf = true;
    look.accent = 0xFFF4F4F4;
    // Further right: the festive parents need the left of the mall.
    fullSet(out, "christmas/gfChristmas", look, gfSheet({0, -9}, {600, 742}, 900, 1000));
}};

const Registration gfIphone{"char-gf-iphone", [](Output& out) {
    Look look = girlfriendLook();
    look.top = 0xFF8E5CE0;
    look.hair = Hair::Ponytail;
    look.phone = true;
    fullSet(out, "GF_assets_iphone", look);
}};

// On the limo roof: no speaker, the wind always in her hair.
const Registration gfCar{"char-gf-car", [](Output& out) {
    // With the speaker off, the seat uses the fixed 105 units, and the thump left out below has
    // nothing to move.
    Gf gf{girlfriendLook(), false};
    const std::string prefix = "GF Dancing Beat Hair blowing CAR";
    auto pose = [](int d) {
        Pose p = danceDrawingPose(d);
        // Replaces the wind from sway() with one that switches between -0.5 and -0.62 on even and
        // odd drawings.
        p.hairWind = -0.5 - 0.12 * (d % 2);
        return p;
    };
    std::vector<AnimSpec> a{gfAnim(gf, prefix, 31, {0, 0}, danceDrawing, pose)};
    // Seated on the limo's cabin, behind the singers; the limo in front hides her feet.
    writeSheet(out, "shared", "gfCar", gfSheet({0, 0}, {530, 672}, 800, 700), a);
}};

const Registration gfPixel{"char-gf-pixel", [](Output& out) {
    Look look = girlfriendLook();
    // The scale becomes 64 / 440, about 0.145, which makes the speaker roughly 48 by 29 units,
    // small enough for the 120 by 132 frame.
    look.height = 64;
    look.pixelArt = true;
    const Gf gf{look};
    std::vector<AnimSpec> a{gfAnim(gf, "GF IDLE", 31, {0, 0}, danceDrawing, danceDrawingPose, danceThump)};
    // Enlarged six times about the frame's centre: the speaker lands at (582, 868), between the
    // pixel singers and a step behind them.
    SheetSpec spec = gfSheet({0, 0}, {50, 128}, 120, 132);
    // Set here because gfSheet() fills in just the reference, anchor and size.
    spec.scale = 6;
    spec.pixelArt = true;
    writeSheet(out, "shared", "weeb/gfPixel", spec, a);
}};

const Registration title{"cast-gf-dance-title", [](Output& out) {
    const Gf gf{girlfriendLook()};
    std::vector<AnimSpec> a{gfAnim(gf, "gfDance", 31, {0, 0}, danceDrawing, danceDrawingPose, danceThump)};
    // Unlike the other sheets here, this one goes to "default". The anchor is centred in the 560
    // width with 20 units below the speaker.
    writeSheet(out, "default", "gfDanceTitle", gfSheet({0, 0}, {280, 600}, 560, 620), a);
}};

} // namespace
} // namespace assetgen::cast
