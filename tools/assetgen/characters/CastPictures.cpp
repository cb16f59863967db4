// Pictures of the cast outside play: the health-icon sheets, the story menu's characters and the
// alternate pause screen's dancing hero.
#include "Atlas.hpp"
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "characters/Girlfriend.hpp"
#include "characters/Hero.hpp"
#include "characters/Opponents.hpp"
#include "characters/Poses.hpp"
#include "characters/School.hpp"

#include <functional>

namespace assetgen::cast {

using namespace poses;

namespace {

// Side of one square icon cell in pixels; the face placements below are fractions of it or tuned
// to it.
constexpr int CELL = 150;

// An icon face: the head facing right, smiling or (losing) frowning.
using Face = std::function<void(cairo_t*, bool losing)>;

// Only these four fields depend on losing; the rest of the pose keeps its defaults.
Pose facePose(bool losing) {
    Pose p;
    p.eyes = losing ? Eyes::Sad : Eyes::Open;
    p.mouth = losing ? Mouth::Frown : Mouth::Smile;
    p.tilt = losing ? 0.12 : 0;
    p.gazeY = losing ? 0.6 : 0;
    return p;
}

// The look is taken by value and captured by copy, so the returned face stays valid after this
// call and the forced facing never reaches the caller's look.
Face head(Look look) {
    look.facing = 1;
    return [look](cairo_t* cr, bool losing) { drawHead(cr, CELL / 2.0, CELL * 0.58, 42, look, facePose(losing)); };
}

Face pixelHead(Look look) {
    look.facing = 1;
    look.pixelArt = true;
    look.height = 60;
    return [look](cairo_t* cr, bool losing) {
        cairo_save(cr);
        // Puts the origin at (75, 120) in the cell, and the head is then drawn relative to it.
        cairo_translate(cr, CELL / 2.0, CELL * 0.8);
        // 25 times 6 is 150, the cell's side, so these numbers must change together with CELL. The
        // inner lambda borrows look and losing by reference and is only good during this call.
        pixelated(cr, 25, 25, 6, [&](cairo_t* c) { drawHead(c, 0, -9, 8, look, facePose(losing)); });
        cairo_restore(cr);
    };
}

// Combines two faces into one that fits a single cell. The second is smaller and painted later, so
// it covers the first where they overlap. Pairs can be nested, since the result is a Face like its
// parts.
Face pair(Face a, Face b) {
    return [a, b](cairo_t* cr, bool losing) {
        cairo_save(cr);
        // The shift applies after the scaling: a head centred at (75, 87) ends up at about (33.5,
        // 77) here, and at (109, 85) with the second face's numbers.
        cairo_translate(cr, -28, 6);
        cairo_scale(cr, 0.82, 0.82);
        a(cr, losing);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 55, 22);
        cairo_scale(cr, 0.72, 0.72);
        b(cr, losing);
        cairo_restore(cr);
    };
}

struct Cell {
    // Counted from 0 at the top left, row by row.
    int index;
    Face face;
    bool losing;
};

// Draws each listed cell at its place in the grid; indexes missing from the list get no drawing.
// An index must be below columns * rows to land on the sheet.
Canvas iconSheet(int columns, int rows, const std::vector<Cell>& cells) {
    Canvas sheet(columns * CELL, rows * CELL);
    for (const Cell& c : cells) {
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        // With 10 columns, index 12 is column 2, row 1, so its corner is (300, 150). The clip is
        // set in sheet coordinates, before the translation, and keeps a large hat or hair out of
        // the neighbouring cells. The restore undoes both for the next cell.
        cairo_rectangle(cr, (c.index % columns) * CELL, (c.index / columns) * CELL, CELL, CELL);
        cairo_clip(cr);
        cairo_translate(cr, (c.index % columns) * CELL, (c.index / columns) * CELL);
        c.face(cr, c.losing);
        cairo_restore(cr);
    }
    return sheet;
}

// Both faces of a character at cells n and n + 1.
void both(std::vector<Cell>& cells, int n, const Face& face) {
    // The normal face comes first and the losing one directly after it, so n + 1 must be free.
    cells.push_back({n, face, false});
    cells.push_back({n + 1, face, true});
}

// The spare soldier and the neutral face have no character of their own.
Look soldierLook() {
    Look look;
    look.skin = 0xFFE8C0A0;
    look.hair = Hair::None;
    look.hat = Hat::Beanie;
    look.accent = 0xFF5A6A3A;
    look.shades = true;
    return look;
}

Look plainLook() {
    Look look;
    look.skin = 0xFFD8D8E0;
    look.hair = Hair::None;
    return look;
}

Look oldHeroLook() {
    // Starts from the current hero, so any other change to his look carries over to this icon.
    Look look = heroLook();
    look.hairColor = 0xFF7A4A2A;
    look.accent = 0xFF3070D0;
    return look;
}

Look parentDadLook() {
    Look look = dadLook();
    look.hat = Hat::Santa;
    look.shades = false;
    return look;
}

Look parentMomLook() {
    Look look = momLook();
    look.hat = Hat::Beanie;
    look.accent = 0xFFF4F4F4;
    return look;
}

// The indexes are fixed positions in a 1500 x 450 sheet, so a new face must take a free index and
// not shift the others. Characters added with both fill two cells; the single entries have no
// losing face.
const Registration iconGrid{"cast-icon-grid", [](Output& out) {
    std::vector<Cell> cells;
    both(cells, 0, head(heroLook()));
    both(cells, 2, pair(head(skeletonKidLook()), head(pumpkinKidLook())));
    both(cells, 4, head(picoLook()));
    both(cells, 6, head(momLook()));
    both(cells, 8, head(soldierLook()));
    both(cells, 10, head(plainLook()));
    both(cells, 12, head(dadLook()));
    both(cells, 14, head(oldHeroLook()));
    cells.push_back({16, head(girlfriendLook()), false});
    // Two heads share this one cell; index 18 stays undrawn and the next character starts at 19.
    cells.push_back({17, pair(head(parentDadLook()), head(parentMomLook())), false});
    both(cells, 19, head(monsterLook()));
    cells.push_back({21, head(senpaiLook()), false});
    cells.push_back({22, head(spiritLook()), false});
    cells.push_back({23, pixelHead(heroLook()), false});
    cells.push_back({24, pixelHead(senpaiLook()), false});
    cells.push_back({25, pixelHead(spiritLook()), false});
    out.image("default", "iconGrid", iconSheet(10, 3, cells));
}};

const Registration extraIcons{"cast-extra-icons", [](Output& out) {
    std::vector<Cell> cells;
    both(cells, 0, head(heroBadLook()));
    cells.push_back({2, head(girlfriendBadLook()), false});
    both(cells, 3, head(picoBadLook()));
    both(cells, 5, head(monsterIphoneLook()));
    // Eight cells of 600 x 300 in total; the faces fill 0 to 6 and the last one stays undrawn.
    out.image("week8", "extra_icons", iconSheet(4, 2, cells));
}};

// Story menu: every character in a 500 x 500 frame, feet on the same line; the menu sizes them
// all from the first frame's width. The hero stands higher in his frame: the menu draws him
// larger and lower than the others, and his feet would reach the week titles under the band.
constexpr int MENU = 500;
constexpr int HERO_LIFT = 80;

// Renders one animation into the atlas, a fresh canvas for each frame. drawingOf maps the frame
// number to a drawing number, so several frames can show the same drawing, and draw paints it with
// the origin at the feet.
void menuFrames(Atlas& atlas, const std::string& prefix, int frames, double scale, std::function<int(int)> drawingOf,
                std::function<void(cairo_t*, int)> draw, int lift = 0) {
    for (int i = 0; i < frames; ++i) {
        Canvas canvas(MENU, MENU);
        // The feet go to (250, 480), or (250, 400) with the hero's lift. Translating before
        // scaling keeps that point, and the lift, in frame pixels whatever the scale.
        cairo_translate(canvas.cr(), MENU / 2.0, MENU - 20 - lift);
        cairo_scale(canvas.cr(), scale, scale);
        draw(canvas.cr(), drawingOf(i));
        atlas.addFrame(frameName(prefix, i), std::move(canvas));
    }
}

const Registration menuCharacters{"cast-menu-characters", [](Output& out) {
    Atlas atlas;
    // Wraps a painter as a draw callback; paint and facing are captured by copy because the
    // callback outlives this call.
    auto idler = [](const Painter& paint, int facing) {
        return [paint, facing](cairo_t* cr, int d) { paint(cr, idle(d, 4, facing)); };
    };
    // The 12 must equal the frame count passed to menuFrames, and the 4 the drawing count given to
    // idle.
    auto idleStep = [](int i) { return step(i, 12, 4); };
    menuFrames(atlas, "BF idle dance white", 12, 0.95, idleStep, idler(vectorPainter(heroLook()), -1), HERO_LIFT);
    // Frames 0 and 1 show the first drawing, and frames 2 to 5 hold the second.
    menuFrames(atlas, "BF HEY!!", 6, 0.95, [](int i) { return i < 2 ? 0 : 1; },
               [](cairo_t* cr, int d) { drawFigure(cr, 0, 0, heroLook(), hey(d, -1)); }, HERO_LIFT);
    // Pose and thump come from the same drawing number, which keeps them in step with each other.
    menuFrames(atlas, "GF Dancing Beat WHITE", 15, 0.72, [](int i) { return danceDrawing(i); }, [](cairo_t* cr, int d) {
        drawGirlfriend(cr, girlfriendLook(), danceDrawingPose(d), danceThump(d));
    });
    menuFrames(atlas, "Dad idle dance BLACK LINE", 12, 0.68, idleStep, idler(vectorPainter(dadLook()), 1));
    menuFrames(atlas, "spooky dance idle BLACK LINES", 12, 1.0, idleStep, idler(spookyPainter(), 1));
    menuFrames(atlas, "Pico Idle Dance", 12, 0.95, idleStep, idler(vectorPainter(picoLook()), -1));
    menuFrames(atlas, "Mom Idle BLACK LINES", 12, 0.75, idleStep, idler(vectorPainter(momLook()), 1));
    // Both parents get the same idle pose, so they move together.
    menuFrames(atlas, "Parent Christmas Idle", 12, 0.6, idleStep,
               [](cairo_t* cr, int d) { drawParents(cr, idle(d, 4, 1), idle(d, 4, 1)); });
    menuFrames(atlas, "SENPAI idle Black Lines", 12, 0.8, idleStep, idler(vectorPainter(senpaiLook()), 1));
    menuFrames(atlas, "zmonster idle", 12, 0.68, idleStep, idler(vectorPainter(monsterLook()), 1));
    out.sparrow("default", "campaign_menu_UI_characters", atlas);
}};

// The alternate pause screen: the hero goofing about.
const Registration funnyThing{"cast-pause-dancer", [](Output& out) {
    Atlas atlas;
    const Look look = heroLook();
    atlas.addFrames("funnyThing", 8, 520, 560, [&](cairo_t* cr, int i) {
        // Eight frames in two rounds of four: hey, left, up, right. i / 4 picks hey drawing 0 in
        // the first round and 1 in the second.
        Pose p = i % 4 == 0 ? hey(i / 4, -1) : sing(i % 4 == 1 ? style::LEFT : i % 4 == 2 ? style::UP : style::RIGHT, 0, -1);
        // Set after the pose is chosen, so this face replaces whatever hey or sing gave.
        p.eyes = Eyes::Closed;
        p.mouth = Mouth::Grin;
        drawFigure(cr, 260, 530, look, p);
    });
    out.sparrow("shared", "pauseAlt/bfLol", atlas);
}};

} // namespace
} // namespace assetgen::cast
