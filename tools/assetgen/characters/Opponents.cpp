// The opponents of weeks 1 to 5: dad, the spooky kids, the monster and its two variants, the
// gunslinger and his bad variant, the mom on the car and the festive parents.
#include "characters/Opponents.hpp"

#include "Output.hpp"
#include "Registry.hpp"
#include "characters/CharacterSheet.hpp"
#include "characters/Poses.hpp"

namespace assetgen::cast {

using namespace poses;

Look dadLook() {
    Look look;
    look.skin = 0xFFF2C8A0;
    look.hairColor = 0xFF2A1E3A;
    look.hair = Hair::Long;
    look.beard = true;
    look.shades = true;
    look.jacket = true;
    look.top = 0xFFB82838;
    look.accent = 0xFF22222E;
    look.bottom = 0xFF3A3A4E;
    look.shoes = 0xFF1A1A22;
    // Used as it stands by drawParents(), which multiplies it by its scale; the char-dad job
    // passes its own size of 580 through sized().
    look.height = 640;
    look.build = 1.3;
    look.legLength = 1.1;
    look.headSize = 0.95;
    return look;
}

Look pumpkinKidLook() {
    Look look;
    look.head = Head::Pumpkin;
    look.accent = 0xFFF08A24;
    look.top = 0xFF3E7A2E;
    look.bottom = 0xFF5A3A22;
    look.shoes = 0xFF2A2030;
    look.skin = 0xFFFFD9B8;
    look.height = 300;
    look.headSize = 1.4;
    // Of the two kids, this one carries the mic; skeletonKidLook() turns it off.
    look.mic = true;
    return look;
}

Look skeletonKidLook() {
    Look look;
    look.head = Head::Skull;
    look.skin = 0xFFF0F0E4;
    look.eyeColor = 0xFF8AF0FF;
    look.top = 0xFF2A2A36;
    look.accent = 0xFFF0F0E4;
    look.emblem = true;
    look.bottom = 0xFF2A2A36;
    look.shoes = 0xFF5A4AA0;
    look.height = 330;
    look.headSize = 1.3;
    look.build = 0.85;
    look.mic = false;
    return look;
}

// Draws both kids from one pose. The skeleton gets a varied copy, so any animation made for the
// pair needs a single pose function, and the face, tint and rise stay common to both.
Painter spookyPainter() {
    return [](cairo_t* cr, const Pose& pose) {
        Pose second = pose;
        second.lean *= 1.2;
        // Tilts the head the other way at half strength with a small constant added, so the heads
        // don't move in step: 0.14 becomes -0.02.
        second.tilt = -pose.tilt * 0.5 + 0.05;
        // Mirrors the arms, which takes both the swap and the change of sign. A right arm of {2.4,
        // -0.4} becomes a left arm of {-2.4, 0.4}; with the swap alone, the arms would point
        // across the body.
        std::swap(second.left, second.right);
        second.left.shoulder = -second.left.shoulder;
        second.left.elbow = -second.left.elbow;
        second.right.shoulder = -second.right.shoulder;
        second.right.elbow = -second.right.elbow;
        // The skeleton is painted first, so the pumpkin kid lies on top wherever they overlap.
        drawFigure(cr, -80, 0, skeletonKidLook(), second);
        drawFigure(cr, 85, 0, pumpkinKidLook(), pose);
    };
}

// Base of all three monster jobs; the christmas and iphone versions override a few fields, so any
// other change here shows up in each of them.
Look monsterLook() {
    Look look;
    look.head = Head::Monster;
    look.skin = 0xFFB4DC8A;
    look.eyeColor = 0xFFE8A010;
    look.hair = Hair::None;
    look.hat = Hat::Horns;
    look.accent = 0xFFE8E0C8;
    look.top = 0xFF4A3A6A;
    look.bottom = 0xFF2A2A3A;
    look.shoes = 0xFF6A4A2A;
    look.height = 620;
    look.legLength = 1.25;
    look.armLength = 1.5;
    look.build = 0.8;
    look.headSize = 1.25;
    return look;
}

Look picoLook() {
    Look look;
    look.skin = 0xFFE8B890;
    look.hairColor = 0xFFF07A2A;
    look.hair = Hair::Spiky;
    look.hat = Hat::Cowboy;
    look.accent = 0xFF8A5A32;
    look.top = 0xFF2A9A8A;
    look.bottom = 0xFF5A4A3A;
    look.shoes = 0xFF6A3A1E;
    look.gun = true;
    look.scarf = true;
    look.height = 420;
    look.build = 0.9;
    look.headSize = 1.05;
    // The pico jobs also pass -1 to actAnims(), which places the arms; keep the look and the poses
    // on the same facing.
    look.facing = -1;
    return look;
}

Look monsterIphoneLook() {
    Look look = monsterLook();
    look.skin = 0xFFC8A8E8;
    look.eyeColor = 0xFFFF3344;
    look.top = 0xFF7A2A3A;
    look.accent = 0xFF5A5060;
    return look;
}

Look picoBadLook() {
    Look look = picoLook();
    look.top = 0xFF3A3048;
    look.accent = 0xFF2A2230;
    look.hairColor = 0xFF8A8AA0;
    look.skin = 0xFFD0C0B8;
    look.eyeColor = 0xFFFF3344;
    return look;
}

Look momLook() {
    Look look;
    look.skin = 0xFFFFD6C0;
    look.hairColor = 0xFFF6E08A;
    look.hair = Hair::Curls;
    look.dress = true;
    look.top = 0xFFE0408A;
    look.accent = 0xFFFFD040;
    look.emblem = true;
    // Same colour as the skin, for bare legs under the dress.
    look.bottom = 0xFFFFD6C0;
    look.shoes = 0xFF1E1A2A;
    look.heels = true;
    look.height = 560;
    look.build = 0.9;
    look.legLength = 1.15;
    return look;
}

// Both parents share one origin. The scale applies to the heights and the sideways offsets alike,
// so their spacing stays in proportion: at 0.9 dad is 576 high at x -135, and mom is 478.8 high at
// x 171.
void drawParents(cairo_t* cr, const Pose& dadPose, const Pose& momPose, double scale) {
    Look dad = dadLook();
    dad.hat = Hat::Santa;
    dad.top = 0xFF2E7A4E;
    dad.accent = 0xFFF4F4F4;
    dad.shades = false;
    dad.height *= scale;
    Look mom = momLook();
    mom.top = 0xFFC8203A;
    mom.scarf = true;
    mom.accent = 0xFFF4F4F4;
    mom.hat = Hat::Beanie;
    mom.height *= 0.95 * scale;
    // Mom is painted before dad, so he is in front where they overlap.
    drawFigure(cr, 190 * scale, 0, mom, momPose);
    drawFigure(cr, -150 * scale, 0, dad, dadPose);
}

namespace {

// The camera looks at the opponent 150 px right of and 100 px above the frame's middle, so the
// frame is sized to show the player on the right as well, with the floor under everyone.
SheetSpec sheet(flx::Point anchor, int width, int height, bool mirrored = false) {
    // Leaves the reference at the default of SheetSpec, unlike the girlfriend and hero sheets,
    // which set one.
    return {.mirrored = mirrored, .anchor = anchor, .width = width, .height = height};
}

const Registration dad{"char-dad", [](Output& out) {
    writeSheet(out, "shared", "DADDY_DEAREST", sheet({418, 857}, 924, 1292),
               actAnims(vectorPainter(sized(dadLook(), 580)), 1,
                        {{"Dad idle dance", Act::Idle, {0, 0}},
                         {"Dad Sing Note UP", Act::Up, {-6, 50}},
                         {"Dad Sing Note RIGHT", Act::Right, {0, 27}},
                         {"Dad Sing Note DOWN", Act::Down, {0, -30}},
                         {"Dad Sing Note LEFT", Act::Left, {-10, 10}}}));
}};

const Registration spooky{"char-spooky", [](Output& out) {
    const Painter paint = spookyPainter();
    std::vector<AnimSpec> a;
    // The dance takes frames 0, 2, 6 to the left and 8, 10, 12, 14 to the right, at 12 fps.
    a.push_back({"spooky dance idle", 15, {0, 0}, [](int i) { return i < 8 ? std::min(2, (i + 1) / 3) : 3 + std::min(3, (i - 8) / 2); },
                 [paint](cairo_t* cr, int d) {
                     // Drawings 0 to 2 are the left half and 3 to 6 the right. Frames 0-1, 2-4 and
                     // 5-7 give the left ones, then two frames each give 3, 4 and 5, and frame 14
                     // gives 6. The time t runs from 0 to 1 within each half, over two steps on
                     // the left and three on the right.
                     const bool right = d >= 3;
                     const double t = right ? (d - 3) / 3.0 : d / 2.0;
                     // Borrows the face and bob of the idle at a matching moment; the left half
                     // has one drawing fewer and uses idle drawings 0, 1 and 3.
                     Pose p = idle(int(t * 3), 4, 1);
                     // The lean grows from 3 to 6 units towards the side of the step, while the
                     // arms set below sink from 2.4 to 2.1. They must be set after idle(), which
                     // raises one hand for the mic.
                     p.lean = (right ? 1 : -1) * (3 + 3 * t);
                     p.bodyTilt = (right ? 1 : -1) * 0.05;
                     p.left = {-2.4 + 0.3 * t, 0.4};
                     p.right = {2.4 - 0.3 * t, -0.4};
                     paint(cr, p);
                 }});
    // These rows use the same painter as the dance, so spookyPainter() varies the skeleton's pose
    // here too. None is an idle or a miss, so actAnim() gives each 5 frames.
    for (const Row& row : {Row{"spooky UP NOTE", Act::Up, {-20, 26}}, Row{"spooky DOWN note", Act::Down, {-50, -130}},
                           Row{"note sing left", Act::Left, {130, -10}}, Row{"spooky sing right", Act::Right, {-130, -14}}})
        a.push_back(actAnim(paint, 1, row));
    writeSheet(out, "shared", "spooky_kids_assets", sheet({405, 671}, 968, 990), a);
}};

// The monster stands 100 px lower than the kids, on the same floor.
const SheetSpec HOUSE_SHEET = sheet({405, 771}, 968, 1190);

// The down offset is a parameter because it differs between keys: {-30, -40} on the house sheet
// and {-40, -94} in the mall. The other offsets are the same for all callers.
void monster(Output& out, const std::string& key, const Look& look, flx::Point down, const SheetSpec& spec) {
    writeSheet(out, "shared", key, spec,
               actAnims(vectorPainter(sized(look, 540)), 1,
                        {{"monster idle", Act::Idle, {0, 0}},
                         {"monster up note", Act::Up, {-20, 50}},
                         {"monster down", Act::Down, down},
                         {"Monster left note", Act::Left, {-30, 0}},
                         {"Monster Right note", Act::Right, {-51, 0}}}));
}

const Registration monsterJob{"char-monster", [](Output& out) { monster(out, "Monster_Assets", monsterLook(), {-30, -40}, HOUSE_SHEET); }};

const Registration monsterChristmas{"char-monster-christmas", [](Output& out) {
    // Skin, eyes and proportions stay those of monsterLook(); the hat replaces the horns.
    Look look = monsterLook();
    look.hat = Hat::Santa;
    look.scarf = true;
    look.accent = 0xFFE0303C;
    look.top = 0xFF2E7A4E;
    // The evil mall puts the player far right: a wide frame swings the camera over to him.
    monster(out, "christmas/monsterChristmas", look, {-40, -94}, sheet({687, 821}, 1608, 1290));
}};

const Registration monsterIphone{"char-monster-iphone", [](Output& out) {
    monster(out, "Monster_No_iphone", monsterIphoneLook(), {-30, -40}, HOUSE_SHEET);
}};

// Shown mirrored as the opponent, so "Note Right" is drawn pointing right and shows left.
void pico(Output& out, const std::string& key, const Look& look) {
    // The list below also has four misses, which actAnim() makes 4 frames long against 5 for the
    // sung notes.
    writeSheet(out, "shared", key, sheet({563, 571}, 968, 790, true),
               actAnims(vectorPainter(look), -1,
                        {{"Pico Idle Dance", Act::Idle, {0, 0}},
                         {"pico Up note0", Act::Up, {-29, 27}},
                         {"Pico Down Note0", Act::Down, {200, -70}},
                         {"Pico Note Right0", Act::Right, {65, 9}},
                         {"Pico NOTE LEFT0", Act::Left, {-68, -7}},
                         {"Pico NOTE LEFT miss", Act::MissLeft, {-60, 41}},
                         {"Pico Note Right Miss", Act::MissRight, {62, 64}},
                         {"pico Up note miss", Act::MissUp, {-19, 67}},
                         {"Pico Down Note MISS", Act::MissDown, {210, -28}}}));
}

const Registration picoJob{"char-pico", [](Output& out) { pico(out, "Pico_QVX_assetss", picoLook()); }};

const Registration picoBad{"char-pico-bad", [](Output& out) { pico(out, "Pico_bad", picoBadLook()); }};

const Registration momCar{"char-mom-car", [](Output& out) {
    // On the limo roof, feet at (585, 800); her down pose sits 160 px higher in the frame.
    writeSheet(out, "shared", "momCar", sheet({485, 700}, 1204, 1088),
               actAnims(vectorPainter(sized(momLook(), 520)), 1,
                        {{"Mom Idle", Act::Idle, {0, 0}},
                         {"Mom Up Pose", Act::Up, {14, 71}},
                         {"MOM DOWN POSE", Act::Down, {20, -160}},
                         {"Mom Left Pose", Act::Left, {250, -23}},
                         {"Mom Pose Left", Act::Right, {10, -60}}}));
}};

constexpr double PARENTS_SCALE = 0.9;

const Registration parents{"char-parents-christmas", [](Output& out) {
    std::vector<AnimSpec> a;
    // The mom flag tells who sings the row; it has no effect on the idle, where both parents move.
    const struct {
        const char* prefix;
        Act act;
        flx::Point offset;
        bool mom;
    } rows[] = {{"Parent Christmas Idle", Act::Idle, {0, 0}, false},
                {"Parent Up Note Dad", Act::Up, {-47, 24}, false},
                {"Parent Down Note Dad", Act::Down, {-31, -29}, false},
                {"Parent Left Note Dad", Act::Left, {-30, 16}, false},
                {"Parent Right Note Dad", Act::Right, {-1, -23}, false},
                {"Parent Up Note Mom", Act::Up, {-47, 24}, true},
                {"Parent Down Note Mom", Act::Down, {-30, -27}, true},
                {"Parent Left Note Mom", Act::Left, {-30, 15}, true},
                {"Parent Right Note Mom", Act::Right, {-1, -24}, true}};
    for (const auto& r : rows) {
        // Used for the prefix, frame count, offset and frame-to-drawing map. The painter passed is
        // empty and calling it would throw, so draw must be replaced before the spec is stored.
        AnimSpec spec = actAnim({}, 1, {r.prefix, r.act, r.offset});
        const Act act = r.act;
        const bool mom = r.mom;
        // Captures copies of act and mom, because the closure is kept in the list beyond this pass
        // of the loop.
        spec.draw = [act, mom](cairo_t* cr, int d) {
            const Pose singer = actPose(act, d, 1);
            // Drawing 3 of 4 is the settled end of the idle, with a bob of 0, so the silent parent
            // holds still while the other one sings.
            const Pose rest = idle(act == Act::Idle ? d : 3, 4, 1);
            if (act == Act::Idle)
                drawParents(cr, singer, singer, PARENTS_SCALE);
            else
                drawParents(cr, mom ? rest : singer, mom ? singer : rest, PARENTS_SCALE);
        };
        a.push_back(spec);
    }
    writeSheet(out, "shared", "christmas/mom_dad_christmas_assets", sheet({868, 855}, 2086, 1260), a);
}};

} // namespace
} // namespace assetgen::cast
