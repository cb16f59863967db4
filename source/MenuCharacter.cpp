/*
 * Loads every character's animation from one shared atlas at construction, then setCharacter()
 * switches between them by key, applying that key's offset, scale and facing.
 */
#include "MenuCharacter.hpp"

#include "Paths.hpp"

#include "flx/platform/Trace.hpp"

// Each key must also name an animation added in the constructor, because setCharacter() plays the
// key itself. "bfConfirm" has no entry here, so it can only be played directly.
const std::map<std::string, CharacterSetting> MenuCharacter::settings{
    {"bf", {0, -20, 1.0, true}},
    {"gf", {50, 80, 1.5, true}},
    {"dad", {-15, 130, 1.0, false}},
    {"spooky", {20, 30, 1.0, false}},
    {"pico", {0, 0, 1.0, true}},
    {"mom", {-30, 140, 0.85, false}},
    {"parents-christmas", {100, 130, 1.8, false}},
    {"senpai", {-40, -45, 1.4, false}},
    {"monster", {0, 100, 1.0, false}},
};

MenuCharacter::MenuCharacter(int x, int y, double scale, bool flipped) : Sprite(x, y), flipped(flipped) {
    antialiasing = true;
    setFrames(Paths::getSparrowAtlas("campaign_menu_UI_characters"));
    animation.addByPrefix("bf", "BF idle dance white", 24);
    animation.addByPrefix("bfConfirm", "BF HEY!!", 24, false);
    animation.addByPrefix("gf", "GF Dancing Beat WHITE", 24);
    animation.addByPrefix("dad", "Dad idle dance BLACK LINE", 24);
    animation.addByPrefix("spooky", "spooky dance idle BLACK LINES", 24);
    animation.addByPrefix("pico", "Pico Idle Dance", 24);
    animation.addByPrefix("mom", "Mom Idle BLACK LINES", 24);
    animation.addByPrefix("parents-christmas", "Parent Christmas Idle", 24);
    animation.addByPrefix("senpai", "SENPAI idle Black Lines", 24);
    animation.addByPrefix("monster", "zmonster idle", 24);
    // The atlas's first frame fixes the hit box every character is later sized from.
    setGraphicSize(int(width * scale));
    updateHitbox();
}

void MenuCharacter::setCharacter(const std::string& character) {
    if (character.empty()) {
        visible = false;
        return;
    }
    auto setting = settings.find(character);
    if (setting == settings.end()) {
        FLX_TRACE("No menu character {}", character);
        // The character shown before stays as it was, including its visibility.
        return;
    }
    const CharacterSetting& s = setting->second;
    visible = true;
    animation.play(character);
    offset.set(s.x, s.y);
    // The hit box is not updated afterwards, so scales do not pile up: a width of 200 at 1.5 gives
    // 300 on every call.
    setGraphicSize(int(width * s.scale));
    // Mirrors only when the two flags differ; a flipped key on a flipped sprite is drawn
    // unmirrored.
    flipX = s.flipped != flipped;
}
