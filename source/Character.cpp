/*
 * Builds characters from a table of definitions and runs their animations. The constructor finds
 * the row for a key, loads its atlas, adds the animations, stores the offsets and only then runs
 * the row's finish step, which relies on all of these. Later, update times the sing poses and
 * calls dance, dance chooses the resting animation, and playAnim plays it and applies its offset.
 * The danced flag links the last two, as it remembers which side was shown last.
 */
#include "Character.hpp"

#include "Conductor.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr bool ONCE = false;
constexpr bool LOOP = true;

// One animation of a key. Without indices it takes every frame of the prefix. A player-side
// prefix, when given, replaces the prefix for a character built on the player's side.
struct AnimDef {
    AnimDef(std::string name, std::string prefix, bool looped, std::optional<flx::Point> offset,
            std::vector<int> indices = {}, double frameRate = 24, std::string playerPrefix = {})
        : name(std::move(name)), prefix(std::move(prefix)), looped(looped), offset(offset),
          indices(std::move(indices)), frameRate(frameRate), playerPrefix(std::move(playerPrefix)) {}

    std::string name;
    std::string prefix;
    bool looped;
    // When empty, no entry goes into animOffsets and playAnim falls back to 0, 0.
    std::optional<flx::Point> offset;
    std::vector<int> indices;
    double frameRate;
    std::string playerPrefix;
};

// One row of the character table. The constructor calls finish without a check, so each row must
// supply it: calling an empty std::function throws.
struct CharacterDef {
    std::string key;
    std::string image;
    Paths::Library library;
    bool packer = false;
    std::vector<AnimDef> anims;
    // Played on the animation controller right after the animations are added.
    std::string playAtOnce;
    // The steps after the offsets.
    std::function<void(Character&)> finish;
};

// Both ends are included, so range(15, 29) gives 15 numbers; a from above to gives none.
std::vector<int> range(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(i);
    return numbers;
}

std::vector<int> danceLeftFrames() {
    // The left swing opens with frame 30, the one after the right swing's last frame, and then
    // runs from 0 to 14.
    std::vector<int> frames{30};
    for (int i : range(0, 14)) frames.push_back(i);
    return frames;
}

// setGraphicSize takes a width in pixels, so the factor is applied to the current width and the
// fraction cut off: 150 by 1.13 becomes 169. Calling this again after updateHitbox would scale the
// already scaled width.
void scaleBy(Character& c, double factor) { c.setGraphicSize(flx::Haxe::toInt(factor * c.width)); }

std::function<void(Character&)> play(const std::string& name, bool flip = false) {
    // Captures by value because the returned step is kept in the static table long after the
    // arguments are gone.
    return [name, flip](Character& c) {
        c.playAnim(name);
        if (flip) c.flipX = true;
    };
}

std::function<void(Character&)> playThenScale(double factor, bool pixel) {
    return [factor, pixel](Character& c) {
        c.playAnim("idle");
        scaleBy(c, factor);
        // Follows the scaling so that the hitbox takes on the new size. The constructor's later
        // dance call plays idle again and with it sets the idle offset anew.
        c.updateHitbox();
        if (pixel) c.antialiasing = false;
    };
}

std::function<void(Character&)> scaleThenPlay(double factor) {
    return [factor](Character& c) {
        scaleBy(c, factor);
        c.updateHitbox();
        // Played after the hitbox is refitted, so the last offset written in this step is the one
        // stored for idle.
        c.playAnim("idle");
        c.antialiasing = false;
    };
}

// Returns the first rows entries, so the order of the list matters: 9 ends with the miss poses, 10
// adds "hey", and 14 adds the death animations and "scared". More than 14 would move the erase
// start past the end of the vector. An entry put in the middle would change what the shorter sets
// contain.
std::vector<AnimDef> bfAnims(std::size_t rows) {
    // The 0 at the end of prefixes such as "BF NOTE UP0" keeps them from also matching the "BF
    // NOTE UP MISS" frames.
    std::vector<AnimDef> all{
        {"idle", "BF idle dance", ONCE, flx::Point{-5, 0}},
        {"singUP", "BF NOTE UP0", ONCE, flx::Point{-29, 27}},
        {"singLEFT", "BF NOTE LEFT0", ONCE, flx::Point{12, -6}},
        {"singRIGHT", "BF NOTE RIGHT0", ONCE, flx::Point{-38, -7}},
        {"singDOWN", "BF NOTE DOWN0", ONCE, flx::Point{-10, -50}},
        {"singUPmiss", "BF NOTE UP MISS", ONCE, flx::Point{-29, 27}},
        {"singLEFTmiss", "BF NOTE LEFT MISS", ONCE, flx::Point{12, 24}},
        {"singRIGHTmiss", "BF NOTE RIGHT MISS", ONCE, flx::Point{-30, 21}},
        {"singDOWNmiss", "BF NOTE DOWN MISS", ONCE, flx::Point{-11, -19}},
        {"hey", "BF HEY", ONCE, flx::Point{7, 4}},
        {"firstDeath", "BF dies", ONCE, flx::Point{37, 11}},
        {"deathLoop", "BF Dead Loop", LOOP, flx::Point{37, 5}},
        {"deathConfirm", "BF Dead confirm", ONCE, flx::Point{37, 69}},
        {"scared", "BF idle shaking", LOOP, flx::Point{-4, 0}},
    };
    all.erase(all.begin() + std::ptrdiff_t(rows), all.end());
    return all;
}

std::vector<AnimDef> bfPixel2Anims() {
    std::vector<AnimDef> anims;
    for (const auto& [name, prefix] : std::vector<std::pair<std::string, std::string>>{
             {"idle", "BF IDLE"},
             {"singUP", "BF UP NOTE"},
             {"singLEFT", "BF LEFT NOTE"},
             {"singRIGHT", "BF RIGHT NOTE"},
             {"singDOWN", "BF DOWN NOTE"},
             {"singUPmiss", "BF UP MISS"},
             {"singLEFTmiss", "BF LEFT MISS"},
             {"singRIGHTmiss", "BF RIGHT MISS"},
             {"singDOWNmiss", "BF DOWN MISS"},
         }) {
        // All of these animations share a zero offset, so the list above needs only names and
        // prefixes.
        anims.push_back({name, prefix, ONCE, flx::Point{0, 0}});
    }
    return anims;
}

std::vector<AnimDef> bfPixelDeadAnims() {
    // singUP reuses the frames of firstDeath but has no offset of its own. The set has no idle,
    // which is why its table row starts firstDeath directly.
    return {
        {"singUP", "BF Dies pixel", ONCE, std::nullopt},
        {"firstDeath", "BF Dies pixel", ONCE, flx::Point{0, 0}},
        {"deathLoop", "Retry Loop", LOOP, flx::Point{-37, 0}},
        {"deathConfirm", "RETRY CONFIRM", ONCE, flx::Point{-37, 0}},
    };
}

std::vector<AnimDef> dadAnims() {
    // Every animation loops, so a sing pose keeps moving until update sends the character back to
    // idle after 6.1 steps.
    return {
        {"idle", "Dad idle dance", LOOP, flx::Point{0, 0}},
        {"singUP", "Dad Sing Note UP", LOOP, flx::Point{-6, 50}},
        {"singRIGHT", "Dad Sing Note RIGHT", LOOP, flx::Point{0, 27}},
        {"singDOWN", "Dad Sing Note DOWN", LOOP, flx::Point{0, -30}},
        {"singLEFT", "Dad Sing Note LEFT", LOOP, flx::Point{-10, 10}},
    };
}

std::vector<AnimDef> gfAnims() {
    // The two dances split one sheet between them, frames 30 and 0 to 14 on the left and 15 to 29
    // on the right. The names hairBlow and hairFall matter beyond this list: dance leaves alone
    // whatever starts with "hair", and update waits for hairFall to finish.
    return {
        {"cheer", "GF Cheer", ONCE, flx::Point{0, 0}},
        {"singLEFT", "GF left note", ONCE, flx::Point{0, -19}},
        {"singRIGHT", "GF Right Note", ONCE, flx::Point{0, -20}},
        {"singUP", "GF Up Note", ONCE, flx::Point{0, 4}},
        {"singDOWN", "GF Down Note", ONCE, flx::Point{0, -20}},
        {"sad", "gf sad", ONCE, flx::Point{-2, -2}, range(0, 12)},
        {"danceLeft", "GF Dancing Beat", ONCE, flx::Point{0, -9}, danceLeftFrames()},
        {"danceRight", "GF Dancing Beat", ONCE, flx::Point{0, -9}, range(15, 29)},
        {"hairBlow", "GF Dancing Beat Hair blowing", LOOP, flx::Point{45, -8}, range(0, 3)},
        {"hairFall", "GF Dancing Beat Hair Landing", ONCE, flx::Point{0, -9}, range(0, 11)},
        {"scared", "GF FEAR", LOOP, flx::Point{-2, -17}},
    };
}

// "gf-car" and "gf-pixel": one prefix, every animation by indices.
std::vector<AnimDef> gfSingleSheetAnims(const std::string& prefix, int singUpFrame) {
    // singUP is a single still frame, 0 for gf-car and 2 for gf-pixel, and the only sing pose in
    // this set.
    return {
        {"singUP", prefix, ONCE, std::nullopt, {singUpFrame}},
        {"danceLeft", prefix, ONCE, flx::Point{0, 0}, danceLeftFrames()},
        {"danceRight", prefix, ONCE, flx::Point{0, 0}, range(15, 29)},
    };
}

std::vector<AnimDef> momCarAnims() {
    return {
        {"idle", "Mom Idle", ONCE, flx::Point{0, 0}},
        {"singUP", "Mom Up Pose", ONCE, flx::Point{14, 71}},
        {"singDOWN", "MOM DOWN POSE", ONCE, flx::Point{20, -160}},
        {"singLEFT", "Mom Left Pose", ONCE, flx::Point{250, -23}},
        {"singRIGHT", "Mom Pose Left", ONCE, flx::Point{10, -60}},
    };
}

// The monster sheets share prefixes and offsets except for singDOWN, so only that offset is passed
// in.
std::vector<AnimDef> monsterAnims(flx::Point singDown) {
    return {
        {"idle", "monster idle", ONCE, flx::Point{0, 0}},
        {"singUP", "monster up note", ONCE, flx::Point{-20, 50}},
        {"singDOWN", "monster down", ONCE, singDown},
        {"singLEFT", "Monster left note", ONCE, flx::Point{-30, 0}},
        {"singRIGHT", "Monster Right note", ONCE, flx::Point{-51, 0}},
    };
}

std::vector<AnimDef> parentsAnims() {
    // The "-alt" names hold a second set of sing poses. They still begin with "sing", so update
    // counts their hold time like that of the plain ones.
    return {
        {"idle", "Parent Christmas Idle", ONCE, flx::Point{0, 0}},
        {"singUP", "Parent Up Note Dad", ONCE, flx::Point{-47, 24}},
        {"singDOWN", "Parent Down Note Dad", ONCE, flx::Point{-31, -29}},
        {"singLEFT", "Parent Left Note Dad", ONCE, flx::Point{-30, 16}},
        {"singRIGHT", "Parent Right Note Dad", ONCE, flx::Point{-1, -23}},
        {"singUP-alt", "Parent Up Note Mom", ONCE, flx::Point{-47, 24}},
        {"singDOWN-alt", "Parent Down Note Mom", ONCE, flx::Point{-30, -27}},
        {"singLEFT-alt", "Parent Left Note Mom", ONCE, flx::Point{-30, 15}},
        {"singRIGHT-alt", "Parent Right Note Mom", ONCE, flx::Point{-1, -24}},
    };
}

// On the player's side singLEFT is first built from "Pico NOTE LEFT0" and singRIGHT from "Pico
// Note Right0". The constructor then swaps the frames of the two, which leaves singLEFT with "Pico
// Note Right0", just as on the opponent's side. The miss poses go the same way, so the two sides
// differ in flipX and not in which frames a name shows.
std::vector<AnimDef> picoAnims() {
    return {
        {"idle", "Pico Idle Dance", LOOP, flx::Point{0, 0}},
        {"singUP", "pico Up note0", ONCE, flx::Point{-29, 27}},
        {"singDOWN", "Pico Down Note0", ONCE, flx::Point{200, -70}},
        {"singLEFT", "Pico Note Right0", ONCE, flx::Point{65, 9}, {}, 24, "Pico NOTE LEFT0"},
        {"singRIGHT", "Pico NOTE LEFT0", ONCE, flx::Point{-68, -7}, {}, 24, "Pico Note Right0"},
        {"singRIGHTmiss", "Pico NOTE LEFT miss", ONCE, flx::Point{-60, 41}, {}, 24, "Pico Note Right Miss"},
        {"singLEFTmiss", "Pico Note Right Miss", ONCE, flx::Point{62, 64}, {}, 24, "Pico NOTE LEFT miss"},
        {"singUPmiss", "pico Up note miss", LOOP, flx::Point{-19, 67}},
        {"singDOWNmiss", "Pico Down Note MISS", LOOP, flx::Point{210, -28}},
    };
}

// Offsets of idle, singUP, singRIGHT, singLEFT and singDOWN.
std::vector<AnimDef> senpaiAnims(const std::array<flx::Point, 5>& offsets) {
    // Four characters use these same prefixes, each with its own atlas, so only the offsets are
    // passed in.
    return {
        {"idle", "idle spirit", ONCE, offsets[0]},
        {"singUP", "up", ONCE, offsets[1]},
        {"singRIGHT", "right", ONCE, offsets[2]},
        {"singLEFT", "left", ONCE, offsets[3]},
        {"singDOWN", "spirit down", ONCE, offsets[4]},
    };
}

// Two moods share one atlas and are told apart by lead: "SENPAI" gives "SENPAI UP NOTE". The idle
// prefix is passed whole because its spelling does not follow lead, as in "Senpai Idle".
std::vector<AnimDef> senpaiPixelAnims(const std::string& lead, const std::string& idle) {
    return {
        {"idle", idle, ONCE, flx::Point{0, 0}},
        {"singUP", lead + " UP NOTE", ONCE, flx::Point{5, 37}},
        {"singLEFT", lead + " LEFT NOTE", ONCE, flx::Point{40, 0}},
        {"singRIGHT", lead + " RIGHT NOTE", ONCE, flx::Point{0, 0}},
        {"singDOWN", lead + " DOWN NOTE", ONCE, flx::Point{14, 0}},
    };
}

std::vector<AnimDef> spiritPixelAnims() {
    return {
        {"idle", "idle spirit_", ONCE, flx::Point{-220, -280}},
        {"singUP", "up_", ONCE, flx::Point{-220, -240}},
        {"singLEFT", "left_", ONCE, flx::Point{-200, -280}},
        {"singRIGHT", "right_", ONCE, flx::Point{-220, -280}},
        {"singDOWN", "spirit down_", ONCE, flx::Point{170, 110}},
    };
}

std::vector<AnimDef> spiritPixelNewAnims() {
    return {
        {"idle", "IDLE", ONCE, flx::Point{-220, -280}},
        {"singUP", "UP", ONCE, flx::Point{-230, -200}},
        {"singRIGHT", "RIGHT", ONCE, flx::Point{-270, -290}},
        {"singLEFT", "LEFT", ONCE, flx::Point{-180, -310}},
        {"singDOWN", "DOWN", ONCE, flx::Point{-250, -390}},
    };
}

std::vector<AnimDef> spookyAnims() {
    // There is no idle here: the two dances pick single frames of one prefix and run at 12 frames
    // per second instead of 24. dance names this key explicitly for that reason.
    return {
        {"singUP", "spooky UP NOTE", ONCE, flx::Point{-20, 26}},
        {"singDOWN", "spooky DOWN note", ONCE, flx::Point{-50, -130}},
        {"singLEFT", "note sing left", ONCE, flx::Point{130, -10}},
        {"singRIGHT", "spooky sing right", ONCE, flx::Point{-130, -14}},
        {"danceLeft", "spooky dance idle", ONCE, flx::Point{0, 0}, {0, 2, 6}, 12},
        {"danceRight", "spooky dance idle", ONCE, flx::Point{0, 0}, {8, 10, 12, 14}, 12},
    };
}

const std::vector<CharacterDef>& table() {
    // Built on the first call and never changed afterwards, so the row pointers that find hands
    // out stay valid.
    static const std::vector<CharacterDef> rows = [] {
        const std::array<flx::Point, 5> still{};
        const auto pixelDance = [](Character& c) {
            c.playAnim("danceRight");
            // Read when a character is built, not when the table is.
            scaleBy(c, PlayState::daPixelZoom);
            c.updateHitbox();
            c.antialiasing = false;
        };
        const auto pixelDead = [](Character& c) {
            c.playAnim("firstDeath");
            scaleBy(c, 6);
            c.updateHitbox();
            c.antialiasing = false;
            c.flipX = true;
        };
        const auto pixel2 = [](Character& c) {
            scaleBy(c, 6);
            c.updateHitbox();
            c.playAnim("idle");
            // Trims the hitbox after updateHitbox, which would otherwise set both sizes afresh.
            c.width -= 100;
            c.height -= 100;
            c.antialiasing = false;
            c.flipX = true;
        };
        // The fields go by position, and the keys must be unique because find stops at the first
        // match. A true in play turns flipX on, which the constructor then reverses for a
        // character on the player's side.
        return std::vector<CharacterDef>{
            {"bf", "BOYFRIEND", "shared", false, bfAnims(14), "", play("idle", true)},
            {"bf-bad", "BOYFRIENDbad", {}, false, bfAnims(9), "", play("idle", true)},
            {"bf-car", "bfCar", {}, false, bfAnims(9), "", play("idle", true)},
            {"bf-christmas", "christmas/bfChristmas", {}, false, bfAnims(10), "", play("idle", true)},
            {"bf-pixel", "weeb/BOYFRIENDgreymiss", {}, false, bfAnims(14), "", play("idle", true)},
            {"bf-pixel-dead", "weeb/bf_pixel_dead", {}, false, bfPixelDeadAnims(), "firstDeath", pixelDead},
            {"bf-pixel2", "weeb/bfPixel", {}, false, bfPixel2Anims(), "", pixel2},
            {"dad", "DADDY_DEAREST", "shared", false, dadAnims(), "", play("idle")},
            {"gf", "GF_assets", {}, false, gfAnims(), "", play("danceRight")},
            {"gf-bad", "GF_assets_bad", {}, false, gfAnims(), "", play("danceRight")},
            {"gf-car", "gfCar", {}, false, gfSingleSheetAnims("GF Dancing Beat Hair blowing CAR", 0), "",
             play("danceRight")},
            {"gf-christmas", "christmas/gfChristmas", {}, false, gfAnims(), "", play("danceRight")},
            {"gf-iphone", "GF_assets_iphone", {}, false, gfAnims(), "", play("danceRight")},
            {"gf-pixel", "weeb/gfPixel", {}, false, gfSingleSheetAnims("GF IDLE", 2), "", pixelDance},
            {"mom-car", "momCar", {}, false, momCarAnims(), "", play("idle")},
            {"monster", "Monster_Assets", {}, false, monsterAnims({-30, -40}), "", play("idle")},
            {"monster-christmas", "christmas/monsterChristmas", {}, false, monsterAnims({-40, -94}), "",
             play("idle")},
            {"monster-iphone", "Monster_No_iphone", {}, false, monsterAnims({-30, -40}), "", play("idle")},
            {"parents-christmas", "christmas/mom_dad_christmas_assets", {}, false, parentsAnims(), "",
             play("idle")},
            {"pico", "Pico_QVX_assetss", {}, false, picoAnims(), "", play("idle", true)},
            {"pico-bad", "Pico_bad", {}, false, picoAnims(), "", play("idle", true)},
            {"senpai", "weeb/senpai", {}, false,
             senpaiAnims({flx::Point{0, 0}, {0, 0}, {-32, 1}, {-13, 5}, {4, 8}}), "", playThenScale(1.13, false)},
            {"senpai-angry", "weeb/senpai_angry", {}, false,
             senpaiAnims({flx::Point{0, 0}, {5, -2}, {-26, -2}, {-14, 3}, {5, 8}}), "", playThenScale(1.12, false)},
            {"senpai-angry-pixel", "weeb/senpai_pixel", {}, false,
             senpaiPixelAnims("Angry Senpai", "Angry Senpai Idle"), "", playThenScale(6, true)},
            {"senpai-pixel", "weeb/senpai_pixel", {}, false, senpaiPixelAnims("SENPAI", "Senpai Idle"), "",
             playThenScale(6, true)},
            {"spirit", "weeb/spirit", {}, false, senpaiAnims(still), "", playThenScale(1.1, false)},
            {"spirit-pixel", "weeb/spirit_pixel", {}, true, spiritPixelAnims(), "", scaleThenPlay(6)},
            {"spirit-pixelnew", "weeb/spirit-pixelnew", {}, false, spiritPixelNewAnims(), "", scaleThenPlay(6)},
            {"spirit-template", "weeb/spirit_template", {}, false, senpaiAnims(still), "",
             playThenScale(1.1, false)},
            {"spooky", "spooky_kids_assets", {}, false, spookyAnims(), "", play("danceRight")},
        };
    }();
    return rows;
}

const CharacterDef* find(const std::string& key) {
    for (const CharacterDef& row : table()) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// Compares whole keys, so a new character with danceLeft and danceRight must be listed here, or
// dance will ask it for idle.
bool dancesLeftAndRight(const std::string& key) {
    return key == "gf" || key == "gf-bad" || key == "gf-car" || key == "gf-christmas" || key == "gf-iphone" ||
           key == "gf-pixel";
}

void swapFrames(flx::AnimationController& animation, const std::string& a, const std::string& b) {
    flx::Animation* first = animation.getByName(a);
    flx::Animation* second = animation.getByName(b);
    // Exchanges only the frames; each name keeps its own offset, speed and looping. If either
    // animation is missing, nothing changes.
    if (first && second) std::swap(first->frames, second->frames);
}

}  // namespace

std::vector<std::string> Character::keys() {
    std::vector<std::string> names;
    for (const CharacterDef& row : table()) names.push_back(row.key);
    return names;
}

std::optional<std::string> Character::imageOf(const std::string& character) {
    // Answers from the table alone, so no character has to be built to learn its image path; an
    // unknown key gives nothing.
    const CharacterDef* row = find(character);
    if (!row) return std::nullopt;
    return Paths::image(row->image, row->library);
}

Character::Character(double x, double y, const std::string& character, bool isPlayer) : Sprite(x, y) {
    curCharacter = character;
    this->isPlayer = isPlayer;
    antialiasing = true;

    if (const CharacterDef* row = find(curCharacter)) {
        setFrames(row->packer ? Paths::getPackerAtlas(row->image, row->library)
                              : Paths::getSparrowAtlas(row->image, row->library));
        for (const AnimDef& anim : row->anims) {
            // A player prefix counts only on the player's side and only if the row gives one;
            // otherwise both sides use the same prefix.
            const std::string& prefix = isPlayer && !anim.playerPrefix.empty() ? anim.playerPrefix : anim.prefix;
            if (anim.indices.empty()) {
                animation.addByPrefix(anim.name, prefix, anim.frameRate, anim.looped);
            } else {
                animation.addByIndices(anim.name, prefix, anim.indices, "", anim.frameRate, anim.looped);
            }
        }
        // Goes straight to the controller because the offsets that playAnim looks up are not
        // stored until the next loop.
        if (!row->playAtOnce.empty()) animation.play(row->playAtOnce);
        for (const AnimDef& anim : row->anims) {
            if (anim.offset) addOffset(anim.name, anim.offset->x, anim.offset->y);
        }
        row->finish(*this);
    } else {
        FLX_TRACE("no character \"{}\": it has no atlas and no animations", curCharacter);
    }

    // Replaces the pose left by the finish step and runs for unknown keys too.
    dance();

    if (isPlayer) {
        // A toggle, not a set: "bf" had flipX turned on by its finish step and ends with it off
        // here, while a row that leaves flipX alone ends up mirrored.
        flipX = !flipX;
        // Mirrored, an opponent's left and right poses trade places.
        if (!curCharacter.starts_with("bf")) {
            swapFrames(animation, "singLEFT", "singRIGHT");
            // Many sets have no miss poses, so the swap is made only where they exist.
            if (animation.exists("singRIGHTmiss")) swapFrames(animation, "singRIGHTmiss", "singLEFTmiss");
        }
    }
}

void Character::update(double elapsed) {
    // Keys starting with "bf" are left out because Boyfriend::update keeps their hold timer.
    if (!curCharacter.starts_with("bf")) {
        if (animation.name().starts_with("sing")) holdTimer += elapsed;
        const double steps = curCharacter == "dad" ? 6.1 : 4;
        // stepCrochet is in milliseconds and holdTimer in seconds, hence the 0.001. At 150 ms per
        // step a pose is held for 0.6 s, or 0.915 s for "dad".
        if (holdTimer >= Conductor::stepCrochet * steps * 0.001) {
            dance();
            holdTimer = 0;
        }
    }
    // The name is tested first, so curAnim() is dereferenced only while hairFall is the current
    // animation.
    if ((curCharacter == "gf" || curCharacter == "gf-bad") && animation.name() == "hairFall" &&
        animation.curAnim()->finished) {
        // Calls playAnim directly because dance returns early while a "hair" animation is current
        // and would never leave it.
        playAnim("danceRight");
    }
    Sprite::update(elapsed);
}

void Character::dance() {
    if (debugMode) return;
    if (dancesLeftAndRight(curCharacter) || curCharacter == "spooky") {
        // A beat must not cut off the hair animations; they end through other calls, such as the
        // one in update.
        if (curCharacter != "spooky" && animation.name().starts_with("hair")) return;
        // Flipped before use, so danced always names the side now showing and successive calls
        // alternate.
        danced = !danced;
        playAnim(danced ? "danceRight" : "danceLeft");
    } else {
        playAnim("idle");
    }
}

void Character::playAnim(const std::string& name, bool force, bool reversed, int frame) {
    animation.play(name, force, reversed, frame);
    auto entry = animOffsets.find(name);
    if (entry != animOffsets.end()) {
        offset = entry->second;
    } else {
        // Without this reset, an animation with no stored offset would be drawn with that of the
        // previous pose.
        offset.set(0, 0);
    }
    // Steers which side the next dance call shows. After singLEFT danced is true, so dance flips
    // it and plays danceLeft; after singRIGHT it plays danceRight. singUP and singDOWN flip the
    // flag once and dance flips it back, so the side from before the pose is shown again.
    if (curCharacter == "gf" || curCharacter == "gf-bad") {
        if (name == "singLEFT") {
            danced = true;
        } else if (name == "singRIGHT") {
            danced = false;
        } else if (name == "singUP" || name == "singDOWN") {
            danced = !danced;
        }
    }
}

// A second call for the same name overwrites the earlier offset.
void Character::addOffset(const std::string& name, double x, double y) { animOffsets[name] = {x, y}; }
