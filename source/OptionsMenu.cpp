/*
 * Shows a two-level menu in one group of rows: the categories, then the options of the chosen one,
 * with isCat telling which level is up and curSelected indexing it. Each update handles Back, then
 * the selection, then the numbers under Left and Right, then Accept, and flushes the save last so
 * that it includes that frame's changes. Options change their own settings in press; the
 * frame-rate cap, scroll speed and offset are edited here, in editNumbers. Rows are plain texts
 * rebuilt on a change of level, so they must match the option order.
 */
#include "OptionsMenu.hpp"

#include "Main.hpp"
#include "MainMenuState.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "PlayerSettings.hpp"
#include "VornEngineData.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"

#include <algorithm>
#include <exception>

namespace {

// These must equal the display texts of FPSCapOption and ScrollSpeedOption, by which editNumbers
// recognises their rows.
constexpr const char* FPS_CAP_ROW = "FPS Cap";
constexpr const char* SCROLL_SPEED_ROW = "Scroll Speed";
// A held arrow changes a number every frame; meanwhile the file is written this often at most.
constexpr double HELD_FLUSH_INTERVAL = 0.25;

}  // namespace

// The entries read their row texts from the save as they are made, and player1 must already exist,
// as its controls are taken here.
OptionsMenu::OptionsMenu()
    : options{
          flx::make<OptionCatagory>(
              "Gameplay",
              std::vector<flx::Ref<Option>>{
                  flx::make<DFJKOption>(PlayerSettings::player1->controls),
                  flx::make<FPSCapOption>("Cap your FPS (Left for -10, Right for +10)"),
                  flx::make<ScrollSpeedOption>("Change your scroll speed (Left for -0.1, right for +0.1. If its "
                                               "at 1, it will be chart dependent)"),
                  flx::make<OffsetMenu>("Get a note offset based off of your inputs!"),
                  flx::make<CustomizeGameplay>("Drag'n'Drop Gameplay Modules around to your preference"),
              }),
          flx::make<OptionCatagory>(
              "Appearence",
              std::vector<flx::Ref<Option>>{
                  flx::make<SongPositionOption>("Show the songs current position (as a bar)"),
                  flx::make<DownscrollOption>("Change the layout of the strumline."),
                  flx::make<RainbowFPSOption>(
                      "Make the FPS Counter Rainbow (Only works with the FPS Counter toggeled on)"),
                  flx::make<AccuracyOption>("Display accuracy information."),
                  flx::make<NPSDisplayOption>("Shows your current Notes Per Second."),
              }),
          flx::make<OptionCatagory>("Misc",
                                    std::vector<flx::Ref<Option>>{
                                        flx::make<EtternaModeOption>("Harder Hit Windows and a different scoring system."),
                                        flx::make<FPSOption>("Toggle the FPS Counter"),
                                        flx::make<ReplayOption>("View replays"),
                                    }),
      } {}

void OptionsMenu::create() {
    auto menuBG = flx::make<flx::Sprite>(0, 0, Paths::image("menuDesat"));
    menuBG->color = 0xFFEA71FD;
    menuBG->setGraphicSize(flx::Haxe::toInt(menuBG->width * 1.1));
    menuBG->updateHitbox();
    menuBG->screenCenter();
    menuBG->antialiasing = true;
    add(menuBG);

    // The group has to exist before showCategories, which clears and fills it.
    grpControls = flx::make<flx::Group<Alphabet>>();
    add(grpControls);
    showCategories();

    currentDescription = "none";
    const double offset = flx::G::save.getNumber("offset").value_or(0);
    // This text lasts until the first update, which replaces it with what editNumbers returns.
    versionShit = flx::make<flx::Text>(5, flx::G::height - 18, 0,
                                       "Offset (Left, Right): " + flx::Haxe::string(offset) + " - Description - " +
                                           currentDescription,
                                       12);
    versionShit->scrollFactor.set(0, 0);
    versionShit->setFormat("VCR OSD Mono", 16, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE,
                           flx::Color::BLACK);
    add(versionShit);

    MusicBeatState::create();
}

void OptionsMenu::update(double elapsed) {
    MusicBeatState::update(elapsed);

    if (controls()->BACK()) {
        // Back climbs one level: from the options to the categories, and from there to the main
        // menu.
        if (!isCat) {
            flx::G::switchState(flx::make<MainMenuState>());
        } else {
            isCat = false;
            showCategories();
            curSelected = 0;
        }
    }
    if (controls()->UP_P()) changeSelection(-1);
    if (controls()->DOWN_P()) changeSelection(1);

    // Runs before accept, so an error message that accept puts in the description appears on the
    // next update.
    versionShit->setText(editNumbers());

    if (controls()->ACCEPT()) accept();

    flushSettings(elapsed);
}

void OptionsMenu::destroy() {
    // Writes a change that flushSettings may still be holding back when the menu closes with an
    // arrow held.
    flx::G::save.flush();
    MusicBeatState::destroy();
}

// The first change of a hold is written at once and the last as soon as the arrows are let go.
void OptionsMenu::flushSettings(double elapsed) {
    const bool held = flx::G::keys.pressed(flx::Key::LEFT) || flx::G::keys.pressed(flx::Key::RIGHT);
    heldFlushWait -= elapsed;
    // After a write the wait is 0.25: frames of 0.1 bring it to 0.15, 0.05 and -0.05, so the third
    // one writes again. With no arrow held, flush is called on every frame.
    if (held && heldFlushWait > 0) return;
    flx::G::save.flush();
    heldFlushWait = held ? HELD_FLUSH_INTERVAL : 0;
}

// Applies this frame's Left and Right to the number the selected row stands for and returns the
// line to show. In the category list and on rows without a number of their own, the arrows edit
// the offset.
std::string OptionsMenu::editNumbers() {
    const bool right = flx::G::keys.pressed(flx::Key::RIGHT);
    const bool left = flx::G::keys.pressed(flx::Key::LEFT);
    // At the category level curSelected counts categories, not options, so it must not be used to
    // index the options there.
    const std::string row = isCat ? currentSelectedCat->getOptions()[std::size_t(curSelected)]->getDisplay() : "";
    const std::string description = " - Description - " + currentDescription;
    nlohmann::json& saved = flx::G::save.data();

    if (row == FPS_CAP_ROW) {
        Main& main = Main::current();
        const double fps = main.getFPSCap();
        // The limits are tested before the step: 280 still goes to 290, where it stops. A held
        // arrow steps once per frame.
        if (right && fps < 285) {
            main.setFPSCap(fps + 10);
            // The saved cap has to change along with the live one, since MusicBeatState::update
            // puts the saved value back whenever they differ.
            saved["fpsCap"] = flx::Haxe::toInt(fps + 10);
        }
        if (left && fps > 60) {
            main.setFPSCap(fps - 10);
            saved["fpsCap"] = flx::Haxe::toInt(fps - 10);
        }
        return "Current FPS Cap: " + flx::Haxe::string(fps) + description;
    }
    if (row == SCROLL_SPEED_ROW) {
        double speed = flx::G::save.getNumber("scrollSpeed").value_or(1);
        // One step per key press, unlike the cap and the offset, which run on while the arrow is
        // held.
        if (flx::G::keys.justPressed(flx::Key::RIGHT)) speed += 0.1;
        if (flx::G::keys.justPressed(flx::Key::LEFT)) speed -= 0.1;
        speed = std::clamp(speed, VornEngineData::MIN_SCROLL_SPEED, VornEngineData::MAX_SCROLL_SPEED);
        saved["scrollSpeed"] = speed;
        // The shortened number is for display; the save keeps the full value.
        return "Current Scroll Speed: " + flx::Haxe::string(truncateFloat(speed, 1)) + description;
    }
    double offset = flx::G::save.getNumber("offset").value_or(0);
    // The rate follows the frame rate: at 60 frames a second a held arrow adds about 0.6 per
    // second.
    if (right) offset += 0.01;
    if (left) offset -= 0.01;
    // Written only on a key press, so merely looking at the menu doesn't create the setting.
    if (right || left) saved["offset"] = offset;
    return "Offset (Left, Right): " + flx::Haxe::string(truncateFloat(offset, 2)) + description;
}

void OptionsMenu::accept() {
    if (!isCat) {
        // On the first level Accept opens the category: its current row texts replace the names
        // and the selection returns to the top.
        currentSelectedCat = options[std::size_t(curSelected)];
        isCat = true;
        std::vector<std::string> texts;
        for (const auto& option : currentSelectedCat->getOptions()) texts.push_back(option->getDisplay());
        showRows(texts);
        curSelected = 0;
        return;
    }
    const flx::Ref<Option>& option = currentSelectedCat->getOptions()[std::size_t(curSelected)];
    bool changed = false;
    try {
        // May throw, in which case the row is left as it was.
        changed = option->press();
    } catch (const std::exception& error) {
        // The offset test's chart could not be read: the menu stays and says why.
        currentDescription = error.what();
        return;
    }
    if (!changed) return;
    // The new row takes the old one's place in the group, so the rows stay in entry order.
    const flx::Ref<Alphabet> old = grpControls->members[std::size_t(curSelected)];
    grpControls->remove(old);
    old->destroy();
    auto row = makeRow(option->getDisplay(), curSelected);
    // makeRow sets targetY to the index, but this row is the selected one, whose target is 0.
    row->targetY = 0;
    grpControls->add(row);
}

void OptionsMenu::changeSelection(int change) {
    flx::G::sound->play(Paths::sound("scrollMenu"), 0.4);

    const int count = int(grpControls->length());
    curSelected += change;
    // Wraps at both ends: with 5 rows, up from 0 gives -1 and then 4, down from 4 gives 5 and then
    // 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    currentDescription = isCat ? currentSelectedCat->getOptions()[std::size_t(curSelected)]->getDescription()
                               : "Please select a catagory";

    for (int k = 0; k < count; ++k) {
        const flx::Ref<Alphabet>& row = grpControls->members[std::size_t(k)];
        // Targets are distances from the selection: with row 2 of 5 selected they run from -2 to
        // 2, and the row at 0 is fully opaque.
        row->targetY = k - curSelected;
        row->setAlpha(row->targetY == 0 ? 1 : 0.6);
    }
}

double OptionsMenu::truncateFloat(double number, int precision) { return PlayState::truncateFloat(number, precision); }

void OptionsMenu::showRows(const std::vector<std::string>& texts) {
    // The rows are destroyed while the group still lists them; after clear they could no longer be
    // reached from here.
    for (const auto& row : grpControls->members) row->destroy();
    grpControls->clear();
    for (std::size_t i = 0; i < texts.size(); ++i) grpControls->add(makeRow(texts[i], int(i)));
}

flx::Ref<Alphabet> OptionsMenu::makeRow(const std::string& text, int index) {
    // Rows start 70 apart: 30, 100, 170 and so on.
    auto row = flx::make<Alphabet>(0, 30 + 70 * index, text, true, false);
    row->isMenuItem = true;
    row->targetY = index;
    return row;
}

void OptionsMenu::showCategories() {
    std::vector<std::string> names;
    for (const auto& category : options) names.push_back(category->getName());
    showRows(names);
}
