/*
 * Builds the table of pictures that the checks walk through, each with its library, key, kind,
 * needed frames and cast flag. Small helpers make the frame lists, the larger ones collect the
 * lists that several sheets share, and build() puts the table together screen by screen.
 * inventory() runs build() once and hands out the same vector from then on. The indices of a need
 * name exact frames on a Sparrow sheet, while on a Packer sheet only their number counts.
 */
#include "Inventory.hpp"

#include <numeric>

namespace {

// Asks for index 0 alone: any("BF HEY") is met on a Sparrow sheet by the frame "BF HEY0000".
FrameNeed any(const std::string& prefix) { return {prefix, {0}}; }
// On a Sparrow sheet each index is required, not just the highest: atLeast("BF dies", 13) asks for
// "BF dies0000" to "BF dies0012". Further frames are allowed.
FrameNeed atLeast(const std::string& prefix, int count) { return {prefix, firstFrames(count)}; }

std::vector<FrameNeed> anyOf(std::initializer_list<const char*> prefixes) {
    std::vector<FrameNeed> needs;
    for (const char* p : prefixes)
        needs.push_back(any(p));
    return needs;
}

// The frame list stays empty, as a plain picture has no descriptor to look frames up in.
ImageNeed image(const std::string& library, const std::string& key, bool cast = false) {
    return {library, key, AssetKind::Image, {}, cast};
}
ImageNeed sparrow(const std::string& library, const std::string& key, std::vector<FrameNeed> frames,
                  bool cast = false) {
    return {library, key, AssetKind::Sparrow, std::move(frames), cast};
}

// "GF Dancing Beat" style dances use [30, 0..14] and [15..29].
FrameNeed dance(const std::string& prefix) { return atLeast(prefix, 31); }

// Keeps the first `rows` needs, so the order of the list matters: 9 covers the idle, the four
// notes and the four misses, 10 adds "BF HEY", and 14 is the whole list with the death frames and
// the shaking idle. A new need put in the middle would shift what the shorter sheets are asked
// for.
std::vector<FrameNeed> bfFamily(int rows) {
    std::vector<FrameNeed> all{atLeast("BF idle dance", 11), any("BF NOTE UP0"), any("BF NOTE LEFT0"),
                               any("BF NOTE RIGHT0"), any("BF NOTE DOWN0"), any("BF NOTE UP MISS"),
                               any("BF NOTE LEFT MISS"), any("BF NOTE RIGHT MISS"), any("BF NOTE DOWN MISS"),
                               any("BF HEY"), atLeast("BF dies", 13), any("BF Dead Loop"),
                               any("BF Dead confirm"), any("BF idle shaking")};
    all.resize(std::size_t(rows));
    return all;
}

// "GF Dancing Beat" also begins the two hair prefixes, but Sparrow frames are looked up by full
// name, so frames of one animation cannot satisfy another.
std::vector<FrameNeed> gfFamily() {
    return {any("GF Cheer"), any("GF left note"), any("GF Right Note"), any("GF Up Note"), any("GF Down Note"),
            atLeast("gf sad", 13), dance("GF Dancing Beat"), atLeast("GF Dancing Beat Hair blowing", 4),
            atLeast("GF Dancing Beat Hair Landing", 12), any("GF FEAR")};
}

// Upper and lower case differ between these prefixes and count in the lookup, so they must stay as
// the sheets spell them.
std::vector<FrameNeed> monsterFamily() {
    return anyOf({"monster idle", "monster up note", "monster down", "Monster left note", "Monster Right note"});
}

std::vector<FrameNeed> spiritFamily() { return anyOf({"idle spirit", "up", "right", "left", "spirit down"}); }

// Shared by the normal and the week 6 note sheet. Names are matched letter for letter, "pruple end
// hold" included, so changing a spelling here asks the sheets for another frame.
std::vector<FrameNeed> noteSkin() {
    return anyOf({"purple0", "blue0", "green0", "red0", "pruple end hold", "blue hold end", "green hold end",
                  "red hold end", "purple hold piece", "blue hold piece", "green hold piece", "red hold piece",
                  "arrowUP", "arrowDOWN", "arrowLEFT", "arrowRIGHT", "left press", "down press", "up press",
                  "right press", "left confirm", "down confirm", "up confirm", "right confirm"});
}

// Each letter needs three glyphs: for C they are "C bold", "C capital" and "c lowercase". With 10
// digits and 4 symbols that makes 3 * 26 + 14 = 92 needs.
std::vector<FrameNeed> letters() {
    std::vector<FrameNeed> needs;
    for (char c = 'A'; c <= 'Z'; ++c) {
        needs.push_back(any(std::string(1, c) + " bold"));
        needs.push_back(any(std::string(1, c) + " capital"));
        // Shifts the capital to its small letter: for 'C' the offset is 2, and 'a' + 2 is 'c'. The
        // sum is an int, hence the cast.
        needs.push_back(any(std::string(1, char(c - 'A' + 'a')) + " lowercase"));
    }
    // The prefix is the digit alone, so the frame for 3 is named "30000": the digit, then index 0
    // in four places.
    for (char c = '0'; c <= '9'; ++c)
        needs.push_back(any(std::string(1, c)));
    for (const char* s : {"period", "apostraphie", "question mark", "exclamation point"})
        needs.push_back(any(s));
    return needs;
}

// Keys are paths below images/ without an extension. The cast flag, where it is passed as true,
// moves an entry from the general picture test to the cast test; it changes nothing in how the
// entry is checked.
std::vector<ImageNeed> build() {
    std::vector<ImageNeed> all;
    // Takes the need by value and moves it in, so the frame lists of the temporaries below are not
    // copied again.
    auto add = [&](ImageNeed need) { all.push_back(std::move(need)); };

    // Menus and title (default library).
    add(sparrow("default", "alphabet", letters()));
    add(sparrow("default", "gfDanceTitle", {atLeast("gfDance", 31)}, true));
    add(sparrow("default", "logoBumpin", {any("logo bumpin")}));
    add(sparrow("default", "titleEnter", anyOf({"Press Enter to Begin", "ENTER PRESSED"})));
    for (const char* key : {"menuBG", "menuDesat", "menuBGBlue"})
        add(image("default", key));
    add(sparrow("default", "QVX_main_menu_assets",
                anyOf({"story mode basic", "story mode white", "freeplay basic", "freeplay white", "donate basic",
                       "donate white", "options basic", "options white"})));
    add(sparrow("default", "campaign_menu_UI_assets",
                anyOf({"lock", "arrow left", "arrow push left", "EASY", "NORMAL", "HARD", "arrow right",
                       "arrow push right"})));
    // One sheet holds the figures of all the weeks, so a single entry lists the idle of each; the
    // differing endings in the names are part of the lookup.
    add(sparrow("default", "campaign_menu_UI_characters",
                anyOf({"BF idle dance white", "BF HEY!!", "GF Dancing Beat WHITE", "Dad idle dance BLACK LINE",
                       "spooky dance idle BLACK LINES", "Pico Idle Dance", "Mom Idle BLACK LINES",
                       "Parent Christmas Idle", "SENPAI idle Black Lines", "zmonster idle"}),
                true));
    // Both ends are included, which makes nine pictures, week0 to week8.
    for (int week = 0; week <= 8; ++week)
        add(image("default", "storymenu/week" + std::to_string(week)));
    // The two icon grids are plain pictures without frame names; the cast test checks their cell
    // size and cell count on top of the usual checks.
    add(image("default", "iconGrid", true));
    add(image("week8", "extra_icons", true));

    // Play screen.
    for (const char* key : {"healthBar", "ready", "set", "go", "sick", "good", "bad", "shit", "combo"})
        add(image("shared", key));
    // Each digit needs two pictures: for 7 they are "num7" and "weeb/pixelUI/num7-pixel".
    for (int d = 0; d < 10; ++d) {
        add(image("shared", "num" + std::to_string(d)));
        add(image("shared", "weeb/pixelUI/num" + std::to_string(d) + "-pixel"));
    }
    for (const char* key : {"ready-pixel", "set-pixel", "date-pixel", "sick-pixel", "good-pixel", "bad-pixel",
                            "shit-pixel", "combo-pixel", "hand_textbox"})
        add(image("shared", std::string("weeb/pixelUI/") + key));
    add(image("shared", "pauseAlt/pauseBG"));
    add(sparrow("shared", "pauseAlt/bfLol", {any("funnyThing")}, true));
    add(sparrow("shared", "pauseAlt/pauseUI", anyOf({"bluereplay", "yellowreplay", "bluecancel", "cancelyellow"})));
    add(sparrow("shared", "NOTE_assets", noteSkin()));
    add(sparrow("shared", "weeb/NOTE_assets_week6", noteSkin()));
    // These two sheets have no descriptor, so their cells follow from the picture size alone,
    // which a separate test checks.
    add(image("shared", "weeb/arrow_pixel"));
    add(image("shared", "weeb/arrow_pixel_hold"));

    // Stages.
    for (const char* key : {"stageback", "stagefront", "stagecurtains", "philly/sky", "philly/city", "philly/win0",
                            "philly/win1", "philly/win2", "philly/win3", "philly/win4", "philly/behindTrain",
                            "philly/train", "philly/street", "limo/limoSunset", "limo/fastCarLol",
                            "christmas/bgWalls", "christmas/bgEscalator", "christmas/christmasTree",
                            "christmas/fgSnow", "christmas/evilBG", "christmas/evilTree", "christmas/evilSnow",
                            "weeb/weebSky", "weeb/weebSchool", "weeb/weebStreet", "weeb/weebTreesBack"})
        add(image("shared", key));
    // The spelling "halloweem" is part of the frame names and has to match the sheet.
    add(sparrow("shared", "halloween_bg", anyOf({"halloweem bg0", "halloweem bg lightning strike"})));
    add(sparrow("shared", "limo/bgLimo", {any("background limo pink")}));
    // 30 frames are indices 0 to 29, one fewer than dance() asks for.
    add(sparrow("shared", "limo/limoDancer", {atLeast("bg dancer sketch PINK", 30)}));
    add(sparrow("shared", "limo/limoDrive", {any("Limo stage")}));
    add(sparrow("shared", "christmas/upperBop", {any("Upper Crowd Bob")}));
    add(sparrow("shared", "christmas/bottomBop", {any("Bottom Level Boppers")}));
    add(sparrow("shared", "christmas/santa", {any("santa idle in fear")}));
    // Each frame name starts with the empty prefix, so this asks for 19 frames in total, whatever
    // they are called. It is added directly because sparrow() would set the wrong kind.
    add({"shared", "weeb/weebTrees", AssetKind::Packer, {atLeast("", 19)}});
    add(sparrow("shared", "weeb/petals", {any("PETALS ALL")}));
    add(sparrow("shared", "weeb/bgFreaks", {atLeast("BG girls group", 30), atLeast("BG fangirls dissuaded", 30)}));
    add(sparrow("shared", "weeb/animatedEvilSchool", {any("background 2")}));

    // Dialogue and the thorns cut-scene.
    add(sparrow("shared", "weeb/pixelUI/dialogueBox-pixel", {atLeast("Text Box Appear", 5)}));
    add(sparrow("shared", "weeb/pixelUI/dialogueBox-evil", {atLeast("Spirit Textbox spawn", 12)}));
    // Both portrait sheets must offer the same frames; each call below gets its own copy of the
    // list.
    const auto portraits = anyOf({"senpai instance 1", "senpaiangry instance 1", "spirit instance 1", "bf instance 1"});
    add(sparrow("shared", "weeb/Portraits", portraits, true));
    add(sparrow("shared", "weeb/Portraits-pixel", portraits, true));
    add(sparrow("shared", "weeb/senpaiCrazy", {any("Senpai Pre Explosion")}, true));
    add(sparrow("shared", "weeb/senpaiCrazy_pixel", {any("Senpai Pre Explosion")}, true));

    // Characters: 29 atlases for the 30 keys.
    auto character = [&](const std::string& key, std::vector<FrameNeed> frames) {
        // Puts a character in the shared library with the cast flag set, so none of the calls
        // below can end up in the general picture test.
        add(sparrow("shared", key, std::move(frames), true));
    };
    character("BOYFRIEND", bfFamily(14));
    character("BOYFRIENDbad", bfFamily(9));
    character("bfCar", bfFamily(9));
    character("christmas/bfChristmas", bfFamily(10));
    character("weeb/BOYFRIENDgreymiss", bfFamily(14));
    // This sheet has its own prefixes for the death animation, so bfFamily() does not fit: 13
    // frames of dying, then one each for the loop and the confirm.
    character("weeb/bf_pixel_dead", {atLeast("BF Dies pixel", 13), any("Retry Loop"), any("RETRY CONFIRM")});
    character("weeb/bfPixel", anyOf({"BF IDLE", "BF UP NOTE", "BF LEFT NOTE", "BF RIGHT NOTE", "BF DOWN NOTE",
                                     "BF UP MISS", "BF LEFT MISS", "BF RIGHT MISS", "BF DOWN MISS"}));
    character("DADDY_DEAREST",
              anyOf({"Dad idle dance", "Dad Sing Note UP", "Dad Sing Note RIGHT", "Dad Sing Note DOWN", "Dad Sing Note LEFT"}));
    for (const char* key : {"GF_assets", "GF_assets_bad", "christmas/gfChristmas", "GF_assets_iphone"})
        character(key, gfFamily());
    // Only the dance is needed here, but with each of its indices 0 to 30.
    character("gfCar", {dance("GF Dancing Beat Hair blowing CAR")});
    character("weeb/gfPixel", {dance("GF IDLE")});
    // "Mom Left Pose" and "Mom Pose Left" are two different animations, and both are required.
    character("momCar", anyOf({"Mom Idle", "Mom Up Pose", "MOM DOWN POSE", "Mom Left Pose", "Mom Pose Left"}));
    for (const char* key : {"Monster_Assets", "christmas/monsterChristmas", "Monster_No_iphone"})
        character(key, monsterFamily());
    character("christmas/mom_dad_christmas_assets",
              anyOf({"Parent Christmas Idle", "Parent Up Note Dad", "Parent Down Note Dad", "Parent Left Note Dad",
                     "Parent Right Note Dad", "Parent Up Note Mom", "Parent Down Note Mom", "Parent Left Note Mom",
                     "Parent Right Note Mom"}));
    for (const char* key : {"Pico_QVX_assetss", "Pico_bad"})
        character(key, anyOf({"Pico Idle Dance", "pico Up note0", "Pico Down Note0", "Pico NOTE LEFT0",
                              "Pico Note Right0", "Pico NOTE LEFT miss", "Pico Note Right Miss", "pico Up note miss",
                              "Pico Down Note MISS"}));
    // Four sheets answer to the same five prefixes, so a change in spiritFamily() affects them
    // all.
    for (const char* key : {"weeb/senpai", "weeb/senpai_angry", "weeb/spirit", "weeb/spirit_template"})
        character(key, spiritFamily());
    // Two sets share this sheet, the plain and the angry one. The words "Angry Senpai" come first
    // in the angry names, so neither set can be found under the other's prefixes.
    character("weeb/senpai_pixel",
              anyOf({"Senpai Idle", "SENPAI UP NOTE", "SENPAI LEFT NOTE", "SENPAI RIGHT NOTE", "SENPAI DOWN NOTE",
                     "Angry Senpai Idle", "Angry Senpai UP NOTE", "Angry Senpai LEFT NOTE",
                     "Angry Senpai RIGHT NOTE", "Angry Senpai DOWN NOTE"}));
    // As a Packer sheet this needs one or more lines starting with each prefix. The underscore
    // belongs to the prefix, so a line named "up0" would not count for "up_".
    add({"shared", "weeb/spirit_pixel", AssetKind::Packer,
         {atLeast("idle spirit_", 1), atLeast("up_", 1), atLeast("left_", 1), atLeast("right_", 1),
          atLeast("spirit down_", 1)},
         true});
    // Unlike the sheet above, this one is a Sparrow atlas, so it needs exact names such as
    // "IDLE0000".
    character("weeb/spirit-pixelnew", anyOf({"IDLE", "UP", "RIGHT", "LEFT", "DOWN"}));
    // The four poses need only their first frame, the idle dance needs indices 0 to 14.
    character("spooky_kids_assets",
              {any("spooky UP NOTE"), any("spooky DOWN note"), any("note sing left"), any("spooky sing right"),
               atLeast("spooky dance idle", 15)});
    return all;
}

} // namespace

// firstFrames(4) gives 0, 1, 2, 3, and 0 gives an empty list that asks for nothing. A count must
// not be negative, as the cast would turn it into a huge size.
std::vector<int> firstFrames(int count) {
    std::vector<int> indices(static_cast<std::size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// Built on the first call and constant afterwards, so references to its entries stay valid while
// the tests run.
const std::vector<ImageNeed>& inventory() {
    static const std::vector<ImageNeed> all = build();
    return all;
}
