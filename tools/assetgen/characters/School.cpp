// The school weeks' cast: senpai (calm and angry) and the spirit in smooth and pixel art, the pixel
// hero (playing and dying), the dialogue portraits and the spirit's death scene.
#include "characters/School.hpp"

#include "Output.hpp"
#include "Registry.hpp"
#include "characters/CharacterSheet.hpp"
#include "characters/Hero.hpp"
#include "characters/Poses.hpp"

#include <algorithm>

namespace assetgen::cast {

using namespace poses;

// Built by changing fields of a default Look, so whatever isn't set here, such as the mic in hand,
// comes from Rig.hpp. The height of 520 is a starting value: the sheets below replace it, with 480
// for the smooth art and 70 for the pixel art.
Look senpaiLook() {
    Look look;
    look.skin = 0xFFFFE0C8;
    look.hairColor = 0xFFF8D060;
    look.hair = Hair::Swept;
    look.jacket = true;
    look.top = 0xFF2A3A6A;
    look.accent = 0xFFF4F4F4;
    look.bottom = 0xFF4A4A5A;
    look.shoes = 0xFF6A3A1E;
    look.height = 520;
    look.headSize = 1.1;
    return look;
}

Look senpaiAngryLook() {
    // Starts from the calm look so that a change to his clothes or hair reaches both moods; the
    // eye colour is the one difference.
    Look look = senpaiLook();
    look.eyeColor = 0xFFC02030;
    return look;
}

Look spiritLook() {
    Look look;
    look.skin = 0xFFE8D8F8;
    look.hairColor = 0xFF5A2A7A;
    look.hair = Hair::Long;
    // The alpha byte below FF lets the background through: D0 is about 82% opaque for the top, B0
    // about 69% for the lower body.
    look.top = 0xD09060D0;
    look.bottom = 0xB07A48B8;
    look.eyeColor = 0xFFFF3050;
    look.ghost = true;
    look.mic = false;
    look.height = 560;
    look.headSize = 1.15;
    return look;
}

// The pose comes in by value, so the caller's copy stays as it was. Smile is the default mouth of
// a Pose and counts here as "nothing chosen": a singing mouth set by the act survives, as does the
// Shout the portraits pass in.
Pose angry(Pose p) {
    p.eyes = Eyes::Angry;
    if (p.mouth == Mouth::Smile)
        p.mouth = Mouth::Frown;
    return p;
}

Pose haunting(Pose p) {
    p.eyes = Eyes::Hollow;
    if (p.mouth == Mouth::Smile)
        p.mouth = Mouth::Oh;
    // Overwrites the wind with one that follows the lean, so the hair trails the body: a lean of 5
    // units gives 0.2. It reads the lean at the moment of the call; a lean set afterwards leaves
    // the hair where it was.
    p.hairWind = p.lean * 0.04;
    return p;
}

namespace {

// Sets the height together with the thin-outline flag. The height is in art pixels, before the
// sixfold enlargement: 70 here comes to 420 on screen.
Look pixelLook(Look look, double height) {
    look.height = height;
    look.pixelArt = true;
    return look;
}

// Smooth senpai-style sheets: the spirit names with the given offsets and scale.
void spiritStyle(Output& out, const std::string& key, const Look& look, double scale,
                 std::initializer_list<flx::Point> offsets, Pose (*mood)(Pose), flx::Point anchor, int width,
                 int height) {
    // Read by index below, so the list must hold five offsets, in the order of acts: idle, up,
    // right, left, down. Note that right comes before left. A shorter list would be read past its
    // end.
    const flx::Point* o = offsets.begin();
    const Painter paint = vectorPainter(look);
    const Act acts[] = {Act::Idle, Act::Up, Act::Right, Act::Left, Act::Down};
    const char* prefixes[] = {"idle spirit", "up", "right", "left", "spirit down"};
    std::vector<AnimSpec> anims;
    for (int i = 0; i < 5; ++i) {
        AnimSpec a = actAnim(paint, 1, {prefixes[i], acts[i], o[i]});
        const Act act = acts[i];
        // Replaces the drawing function from actAnim so that the mood goes over the act's pose
        // before it is painted; the rest of what actAnim set up is kept. The captures are copies
        // because the function is stored in anims and called after this pass of the loop has
        // ended.
        a.draw = [paint, act, mood](cairo_t* cr, int d) { paint(cr, mood(actPose(act, d, 1))); };
        anims.push_back(a);
    }
    const SheetSpec spec{.scale = scale, .anchor = anchor, .width = width, .height = height};
    writeSheet(out, "shared", key, spec, anims);
}

// Leaves the pose alone. The sheet builders call their mood without a null check, so a character
// without a mood still has to pass a function.
Pose calm(Pose p) { return p; }

// The school's street is where the player's feet are, at y 1070, and the camera looks 230 px
// (the spirit: 150 px) right of the frame's middle: the frames are sized to show the player too.
const Registration senpaiJob{"char-senpai", [](Output& out) {
    spiritStyle(out, "weeb/senpai", sized(senpaiLook(), 480), 1.13, {{0, 0}, {0, 0}, {-32, 1}, {-13, 5}, {4, 8}}, calm,
                {555, 887}, 1108, 1470);
}};

const Registration senpaiAngry{"char-senpai-angry", [](Output& out) {
    spiritStyle(out, "weeb/senpai_angry", sized(senpaiAngryLook(), 480), 1.12,
                {{0, 0}, {5, -2}, {-26, -2}, {-14, 3}, {5, 8}}, angry, {555, 889}, 1108, 1470);
}};

const Registration spiritJob{"char-spirit", [](Output& out) {
    spiritStyle(out, "weeb/spirit", sized(spiritLook(), 500), 1.1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, haunting,
                {562, 912}, 1268, 1510);
}};

// The template: the spirit's shape in plain greys, a stand-in to paint over.
const Registration spiritTemplate{"char-spirit-template", [](Output& out) {
    // Changes colours and nothing else. The alpha bytes D0 and B0 stay those of the spirit, and so
    // do the height, scale, anchor and frame size below: keep them in step with char-spirit, or
    // the template no longer matches its shape.
    Look look = spiritLook();
    look.skin = 0xFFE0E0E0;
    look.hairColor = 0xFF707070;
    look.top = 0xD0A0A0A0;
    look.bottom = 0xB0909090;
    look.eyeColor = 0xFF404040;
    spiritStyle(out, "weeb/spirit_template", sized(look, 500), 1.1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, haunting,
                {562, 912}, 1268, 1510);
}};

// Pixel sheets are enlarged six times about the frame's centre, so a frame far bigger than the
// figure moves the camera without moving the figure much.
SheetSpec pixelSheet(flx::Point reference, flx::Point anchor, int width, int height) {
    return {.scale = 6, .pixelArt = true, .reference = reference, .anchor = anchor, .width = width, .height = height};
}

// The pixel songs stand further back on the street than the others: the player's feet at
// (910, 980), the opponent's at (281, 971).
const SheetSpec PIXEL_HERO = pixelSheet({0, 0}, {40, 245}, 120, 464);
// The reference repeats the offset of the idle row in both sheets that use this spec. Change one
// and the other has to follow.
const SheetSpec PIXEL_SPIRIT = pixelSheet({-220, -280}, {344, 574}, 782, 1180);

// Does for the pixel sheets what spiritStyle does for the smooth ones, but each row brings its own
// name, act and offset, so a sheet can have as many rows as it needs. The facing comes from the
// look instead of being fixed at 1.
std::vector<AnimSpec> pixelRows(const Look& look, Pose (*mood)(Pose), std::initializer_list<Row> rows) {
    const Painter paint = vectorPainter(look);
    std::vector<AnimSpec> anims;
    for (const Row& row : rows) {
        AnimSpec a = actAnim(paint, look.facing, row);
        const Act act = row.act;
        const int facing = look.facing;
        a.draw = [paint, act, mood, facing](cairo_t* cr, int d) { paint(cr, mood(actPose(act, d, facing))); };
        anims.push_back(a);
    }
    return anims;
}

const Registration senpaiPixel{"char-senpai-pixel", [](Output& out) {
    const Look calmLook = pixelLook(senpaiLook(), 70);
    const Look angryLook = pixelLook(senpaiAngryLook(), 70);
    // Both moods share one sheet: five calm rows first, then five angry ones with the same acts
    // and offsets, so he doesn't shift when his mood changes.
    std::vector<AnimSpec> anims = pixelRows(calmLook, calm,
                                            {{"Senpai Idle", Act::Idle, {0, 0}},
                                             {"SENPAI UP NOTE", Act::Up, {5, 37}},
                                             {"SENPAI LEFT NOTE", Act::Left, {40, 0}},
                                             {"SENPAI RIGHT NOTE", Act::Right, {0, 0}},
                                             {"SENPAI DOWN NOTE", Act::Down, {14, 0}}});
    // The loop keeps the temporary vector alive until it ends, which is why its elements can be
    // moved out one by one.
    for (AnimSpec& a : pixelRows(angryLook, angry,
                                 {{"Angry Senpai Idle", Act::Idle, {0, 0}},
                                  {"Angry Senpai UP NOTE", Act::Up, {5, 37}},
                                  {"Angry Senpai LEFT NOTE", Act::Left, {40, 0}},
                                  {"Angry Senpai RIGHT NOTE", Act::Right, {0, 0}},
                                  {"Angry Senpai DOWN NOTE", Act::Down, {14, 0}}}))
        anims.push_back(std::move(a));
    writeSheet(out, "shared", "weeb/senpai_pixel", pixelSheet({0, 0}, {289, 635}, 682, 1320), anims);
}};

// Packer text: frames are stored untrimmed, so this sheet keeps few drawings in its big frames.
const Registration spiritPixel{"char-spirit-pixel", [](Output& out) {
    std::vector<AnimSpec> anims = pixelRows(pixelLook(spiritLook(), 72), haunting,
                                            {{"idle spirit_", Act::Idle, {-220, -280}},
                                             {"up_", Act::Up, {-220, -240}},
                                             {"left_", Act::Left, {-200, -280}},
                                             {"right_", Act::Right, {-220, -280}},
                                             {"spirit down_", Act::Down, {170, 110}}});
    // Maps a frame number to the drawing it shows. Idle uses two drawings, 0 for the first six
    // frames and 3 from then on; the loop below holds each of the other four rows on drawing 0.
    // That makes six different drawings for the whole sheet.
    anims[0].drawingOf = [](int i) { return i < 6 ? 0 : 3; };
    for (std::size_t i = 1; i < anims.size(); ++i)
        anims[i].drawingOf = [](int) { return 0; };
    writeSheet(out, "shared", "weeb/spirit_pixel", PIXEL_SPIRIT, anims, true);
}};

const Registration spiritPixelNew{"char-spirit-pixelnew", [](Output& out) {
    // The pixel spirit with other hair and top colours. The row names and most offsets differ from
    // the sheet above, so the two row lists can't be merged.
    Look look = pixelLook(spiritLook(), 72);
    look.hairColor = 0xFF7A2A5A;
    look.top = 0xD0B05090;
    writeSheet(out, "shared", "weeb/spirit-pixelnew", PIXEL_SPIRIT,
               pixelRows(look, haunting,
                         {{"IDLE", Act::Idle, {-220, -280}},
                          {"UP", Act::Up, {-230, -200}},
                          {"RIGHT", Act::Right, {-270, -290}},
                          {"LEFT", Act::Left, {-180, -310}},
                          {"DOWN", Act::Down, {-250, -390}}}));
}};

Pose same(Pose p) { return p; }

const Registration bfPixel2{"char-bf-pixel2", [](Output& out) {
    writeSheet(out, "shared", "weeb/bfPixel", PIXEL_HERO,
               pixelRows(pixelLook(heroLook(), 64), same,
                         {{"BF IDLE", Act::Idle, {0, 0}},
                          {"BF UP NOTE", Act::Up, {0, 0}},
                          {"BF LEFT NOTE", Act::Left, {0, 0}},
                          {"BF RIGHT NOTE", Act::Right, {0, 0}},
                          {"BF DOWN NOTE", Act::Down, {0, 0}},
                          {"BF UP MISS", Act::MissUp, {0, 0}},
                          {"BF LEFT MISS", Act::MissLeft, {0, 0}},
                          {"BF RIGHT MISS", Act::MissRight, {0, 0}},
                          {"BF DOWN MISS", Act::MissDown, {0, 0}}}));
}};

// A small heart that beats over the fallen hero: press to try again.
void heart(cairo_t* cr, double x, double y, int size, Color color) {
    // The unit all blocks are measured in. The heart is 7 units wide and 6 high, running from x -
    // 3s to x + 4s and from y - 2s to y + 4s, so size 2 covers 14 by 12 px. The column from x to x
    // + s is the middle: the gap between the lobes above and the tip below.
    const int s = size;
    style::block(cr, int(x) - 2 * s, int(y) - 2 * s, 2 * s, s, color);
    style::block(cr, int(x) + s, int(y) - 2 * s, 2 * s, s, color);
    style::block(cr, int(x) - 3 * s, int(y) - s, 7 * s, 2 * s, color);
    style::block(cr, int(x) - 2 * s, int(y) + s, 5 * s, s, color);
    style::block(cr, int(x) - s, int(y) + 2 * s, 3 * s, s, color);
    style::block(cr, int(x), int(y) + 3 * s, s, s, color);
}

const Registration bfPixelDead{"char-bf-pixel-dead", [](Output& out) {
    const Look look = pixelLook(heroLook(), 64);
    std::vector<AnimSpec> anims;
    // Two frames for each drawing, then a hold: frames 0 to 5 show poses 0, 0, 1, 1, 2, 2 and
    // frames 6 to 13 stay on pose 3.
    anims.push_back({"BF Dies pixel", 14, {0, 0}, [](int i) { return std::min(3, i / 2); },
                     [look](cairo_t* cr, int d) { drawFigure(cr, 0, 0, look, heroDeathPose(d)); }});
    // Keeps the last pose of the fall, so the body doesn't jump when the loop takes over. Only the
    // heart moves: size 2 for eight frames, size 1 for the next eight.
    anims.push_back({"Retry Loop", 16, {-37, 0}, [](int i) { return i < 8 ? 0 : 1; }, [look](cairo_t* cr, int d) {
                         drawFigure(cr, 0, 0, look, heroDeathPose(3));
                         heart(cr, 0, -72, d == 0 ? 2 : 1, 0xFFE8403A);
                     }});
    // The answer to the key press: a white heart of size 3 for four frames, then a pink one of
    // size 2 for the remaining eight. The offset equals that of the loop, so the body stays put.
    anims.push_back({"RETRY CONFIRM", 12, {-37, 0}, [](int i) { return i < 4 ? 0 : 1; }, [look](cairo_t* cr, int d) {
                         drawFigure(cr, 0, 0, look, heroDeathPose(3));
                         heart(cr, 0, -72, d == 0 ? 3 : 2, d == 0 ? Color(0xFFFFFFFF) : Color(0xFFFF8A9A));
                     }});
    // Falls where the pixel hero stood.
    writeSheet(out, "shared", "weeb/bf_pixel_dead", PIXEL_HERO, anims);
}};

// Portraits: a bust, sliding up into place over three frames. The left speaker stands in the
// middle of the frame, the hero to the right.
constexpr int PORTRAIT_W = 1200, PORTRAIT_H = 600;

void bust(cairo_t* cr, double cx, double bottom, double radius, const Look& look, const Pose& pose) {
    const double line = look.pixelArt ? 1 : style::OUTLINE;
    // The body reaches half a radius below `bottom`, which hides its lower rounded corners past
    // the frame's edge. With radius 150 and bottom 600 it runs from 435 to 675 in a frame 600
    // high.
    style::roundedRect(cr, cx - radius * 1.7, bottom - radius * 1.1, radius * 3.4, radius * 1.6, radius * 0.5);
    style::fillOutlined(cr, look.jacket ? look.top : look.top, line);
    if (look.jacket) {
        cairo_move_to(cr, cx - radius * 0.4, bottom - radius * 1.1);
        cairo_line_to(cr, cx, bottom - radius * 0.3);
        cairo_line_to(cr, cx + radius * 0.4, bottom - radius * 1.1);
        cairo_close_path(cr);
        style::fillOutlined(cr, look.accent, line);
    }
    // Drawn last so that it lies over the collar. Its centre is 2.1 radii up and the shoulders
    // start at 1.1, so a head of one radius just touches them.
    drawHead(cr, cx, bottom - radius * 2.1, radius, look, pose);
}

void portraits(Output& out, const std::string& key, int scaleDown) {
    Atlas atlas;
    // A divisor of 1 gives the smooth 1200 by 600 frames. With 6 they shrink to 200 by 100 and the
    // art turns to pixel style.
    const bool pixel = scaleDown > 1;
    const int w = PORTRAIT_W / scaleDown, h = PORTRAIT_H / scaleDown;
    Look hero = heroLook();
    // He stands right of the middle, at 0.78 of the width, so he is turned to look left at the
    // other speaker.
    hero.facing = -1;
    const struct {
        const char* prefix;
        Look look;
        Pose pose;
        double x;
    } sitters[] = {{"senpai instance 1", senpaiLook(), Pose{.mouth = Mouth::Smile}, 0.5},
                   {"senpaiangry instance 1", senpaiAngryLook(), angry(Pose{.mouth = Mouth::Shout}), 0.5},
                   {"spirit instance 1", spiritLook(), haunting(Pose{.mouth = Mouth::Grin}), 0.5},
                   {"bf instance 1", hero, Pose{.mouth = Mouth::Open}, 0.78}};
    for (const auto& s : sitters) {
        Look look = s.look;
        look.pixelArt = pixel;
        atlas.addFrames(s.prefix, 4, w, h, [&](cairo_t* cr, int i) {
            // Added to the bottom edge, so a larger value sits lower: 54, 36, 18 and 0 px over the
            // four frames, or 9, 6, 3 and 0 at a sixth of the size. The last frame is the resting
            // place.
            const double rise = (3 - std::min(i, 3)) * 18.0 / scaleDown;
            bust(cr, w * s.x, h + rise, h * 0.25, look, s.pose);
        }, pixel);
    }
    out.sparrow("shared", key, atlas);
}

const Registration portraitsSmooth{"cast-portraits", [](Output& out) { portraits(out, "weeb/Portraits", 1); }};
const Registration portraitsPixel{"cast-portraits-pixel", [](Output& out) { portraits(out, "weeb/Portraits-pixel", 6); }};

// The spirit trembles, burns red and bursts into light.
void preExplosion(Output& out, const std::string& key, double height, bool pixel) {
    Look look = spiritLook();
    look.height = height;
    look.pixelArt = pixel;
    const int w = int(height * 1.3), h = int(height * 1.25);
    Atlas atlas;
    atlas.addFrames("Senpai Pre Explosion", 28, w, h, [&](cairo_t* cr, int i) {
        // Four frames for each step: 28 frames give steps 0 to 6. Everything below is chosen by d,
        // so the frames of one step look the same.
        const int d = std::min(6, i / 4);
        Pose p = haunting(idle(3, 4, 1));
        p.mouth = d < 3 ? Mouth::Grin : Mouth::Shout;
        // Throws the body to the other side at each step and further each time: -1.5 at step 0,
        // 1.95 at step 1, -4.2 at step 6. It is set after haunting, so the hair keeps the wind of
        // the idle pose.
        p.lean = (d % 2 ? 1.5 : -1.5) * (1 + d * 0.3);
        p.left = {-2.2, 0.3};
        p.right = {2.2, -0.3};
        // The red grows by 40 in alpha with each step, from 0 (no tint) to 200 at step 5. Step 6
        // swaps it for the flash tint.
        p.tint = Color::fromRGB(255, 40, 60, std::min(220, d * 40));
        if (d == 6)
            p.tint = poses::FLASH_TINT;
        cairo_save(cr);
        if (d >= 5)
            cairo_push_group(cr);
        // The figure goes into a group from step 5 on and is faded as one picture; fading part by
        // part would let overlapping limbs show through each other. The push above and the pop
        // below must keep the same condition, or cairo's group stack goes out of balance.
        drawFigure(cr, w / 2.0, h - height * 0.08, look, p);
        if (d >= 5) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, d == 5 ? 0.8 : 0.45);
        }
        cairo_restore(cr);
        if (d >= 4) {
            // Seeded with the step, so the four frames of a step repeat the same sparks and the
            // scatter changes with the next. The sparks come after the restore and outside the
            // group, so they stay bright while the body fades.
            style::Dice dice{unsigned(d)};
            for (int k = 0; k < 14 + d * 4; ++k) {
                const double px = dice.range(0.1, 0.9) * w, py = dice.range(0.1, 0.9) * h;
                // The last factor is 1, 2 and 3 for steps 4, 5 and 6. At height 600 the range is 6
                // to 18 px at first and 18 to 54 at the end, while the count goes from 30 to 38.
                const double r = height * dice.range(0.01, 0.03) * (d - 3);
                if (pixel)
                    style::block(cr, int(px), int(py), std::max(1, int(r)), std::max(1, int(r)), 0xFFFFE0F0);
                else {
                    style::star(cr, px, py, r * 2, r, 4);
                    style::fillOutlined(cr, 0xFFFFE0F0, style::THIN);
                }
            }
        }
    }, pixel);
    out.sparrow("shared", key, atlas);
}

const Registration crazy{"cast-senpai-crazy", [](Output& out) { preExplosion(out, "weeb/senpaiCrazy", 600, false); }};
const Registration crazyPixel{"cast-senpai-crazy-pixel", [](Output& out) {
    preExplosion(out, "weeb/senpaiCrazy_pixel", 100, true);
}};

} // namespace
} // namespace assetgen::cast
