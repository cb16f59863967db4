/*
 * Shows a character's face, taking the sheet and the cells from two key tables. The constructor
 * looks the key up in the extra table, loads the matching sheet and adds an animation for each key
 * of that table alone, because cell numbers mean different pictures on the two sheets.
 */
#include "HealthIcon.hpp"

#include "Paths.hpp"

const std::vector<HealthIcon::IconCells>& HealthIcon::extraSheet() {
    static const std::vector<IconCells> cells{
        {"bf-bad", {0, 1}},
        {"gf-bad", {2}},
        {"monster-iphone", {5, 6}},
        {"pico-bad", {3, 4}},
    };
    return cells;
}

const std::vector<HealthIcon::IconCells>& HealthIcon::mainSheet() {
    // Several keys may share cells, as "mom" and "mom-car" do. An entry with one cell, such as
    // "gf", has no second frame for a losing face.
    static const std::vector<IconCells> cells{
        {"bf", {0, 1}},
        {"bf-car", {0, 1}},
        {"bf-christmas", {0, 1}},
        {"bf-pixel", {0, 1}},
        {"bf-pixel2", {23}},
        {"spooky", {2, 3}},
        {"pico", {4, 5}},
        {"mom", {6, 7}},
        {"mom-car", {6, 7}},
        {"tankman", {8, 9}},
        {"face", {10, 11}},
        {"dad", {12, 13}},
        {"senpai", {21}},
        {"senpai-pixel", {24}},
        {"senpai-angry", {21}},
        {"senpai-angry-pixel", {24}},
        {"spirit", {22}},
        {"spirit-pixel", {25}},
        {"spirit-pixelnew", {25}},
        {"spirit-template", {22}},
        {"bf-old", {14, 15}},
        {"gf", {16}},
        {"parents-christmas", {17}},
        {"monster", {19, 20}},
        {"monster-christmas", {19, 20}},
    };
    return cells;
}

HealthIcon::HealthIcon(const std::string& character, bool isPlayer) : Sprite(0, 0) {
    bool extra = false;
    for (const IconCells& icon : extraSheet()) extra = extra || icon.key == character;
    if (extra) {
        loadGraphic(Paths::image("extra_icons", "week8"), true, 150, 150);
    } else {
        loadGraphic(Paths::image("iconGrid"), true, 150, 150);
    }
    for (const IconCells& icon : extra ? extraSheet() : mainSheet()) {
        // The rate of 0 holds the frame, so the face changes only when other code sets it.
        animation.add(icon.key, icon.cells, 0, false, isPlayer);
    }
    antialiasing = true;
    animation.play(character);
    scrollFactor.set(0, 0);
}

void HealthIcon::update(double elapsed) {
    Sprite::update(elapsed);
    // A tracked sprite at (100, 80) that is 200 px wide puts the icon at (310, 50).
    if (sprTracker) setPosition(sprTracker->x + sprTracker->width + 10, sprTracker->y - 30);
}
