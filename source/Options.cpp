/*
 * Turns Accept on a menu row into a changed setting or a switch to another screen. The toggles
 * share one path: press flips the saved value, rebuilds display from it through updateDisplay and
 * returns true, so that OptionsMenu replaces the row. Entries that open a screen, and the two
 * numbers the menu edits itself, return false and keep their text. The save is changed in memory
 * here; OptionsMenu flushes it in its own update.
 */
#include "Options.hpp"

#include "GameplayCustomizeState.hpp"
#include "Highscore.hpp"
#include "LoadReplayState.hpp"
#include "LoadingState.hpp"
#include "Main.hpp"
#include "PlayState.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"

#include <memory>

// A missing setting reads as false, so its first flip stores true.
bool Option::flip(const std::string& setting) {
    const bool value = !flx::G::save.getBool(setting).value_or(false);
    flx::G::save.data()[setting] = value;
    return value;
}

std::string Option::onOff(const std::string& setting) {
    return flx::G::save.getBool(setting).value_or(false) ? "on" : "off";
}

// The row is set here and not in Option's constructor, where updateDisplay is still pure virtual
// and the call would be undefined.
DFJKOption::DFJKOption(flx::Ref<Controls> controls) : controls(std::move(controls)) { display = updateDisplay(); }

bool DFJKOption::press() {
    const bool dfjk = flip("dfjk");
    // The new scheme applies at once, without waiting for a restart: on selects Solo and shows
    // "DFJK", off selects Duo and shows "WASD".
    controls->setKeyboardScheme(dfjk ? KeyboardScheme{KeyboardScheme::Solo} : KeyboardScheme{KeyboardScheme::Duo, true},
                                true);
    display = updateDisplay();
    return true;
}

std::string DFJKOption::updateDisplay() const { return flx::G::save.getBool("dfjk").value_or(false) ? "DFJK" : "WASD"; }

FPSCapOption::FPSCapOption(std::string description) : Option(std::move(description)) { display = updateDisplay(); }

// Accept does nothing on this row; OptionsMenu::editNumbers changes the cap while Left or Right is
// held.
bool FPSCapOption::press() { return false; }

// OptionsMenu finds this row by comparing its text with FPS_CAP_ROW, so the two must be changed
// together.
std::string FPSCapOption::updateDisplay() const { return "FPS Cap"; }

ScrollSpeedOption::ScrollSpeedOption(std::string description) : Option(std::move(description)) {
    display = updateDisplay();
}

// As with the cap, the value is edited in OptionsMenu::editNumbers, here one step per key press.
bool ScrollSpeedOption::press() { return false; }

// Has to equal SCROLL_SPEED_ROW in OptionsMenu; otherwise the arrow keys would edit the offset on
// this row.
std::string ScrollSpeedOption::updateDisplay() const { return "Scroll Speed"; }

OffsetMenu::OffsetMenu(std::string description) : Option(std::move(description)) { display = updateDisplay(); }

bool OffsetMenu::press() {
    FLX_TRACE("switch");
    // Must stay ahead of the assignments below: OptionsMenu::accept catches what this throws and
    // keeps the menu open, with the former chart still in PlayState::SONG.
    auto chart = std::make_shared<SongData>(Song::loadFromJson(Highscore::formatSong("Tutorial", 1), "Tutorial"));
    PlayState::SONG = chart;
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 0;
    PlayState::storyWeek = 0;
    // Set before the switch, together with the rest of the selection, so the new PlayState finds
    // it in place.
    PlayState::offsetTesting = true;
    FLX_TRACE("CUR WEEK{}", PlayState::storyWeek);
    LoadingState::loadAndSwitchState(flx::make<PlayState>(), false);
    return false;
}

std::string OffsetMenu::updateDisplay() const { return "Time your offset"; }

CustomizeGameplay::CustomizeGameplay(std::string description) : Option(std::move(description)) {
    display = updateDisplay();
}

bool CustomizeGameplay::press() {
    FLX_TRACE("switch");
    flx::G::switchState(flx::make<GameplayCustomizeState>());
    // The screen is about to change, so the menu is not asked to draw the row again.
    return false;
}

std::string CustomizeGameplay::updateDisplay() const { return "Customize Gameplay"; }

SongPositionOption::SongPositionOption(std::string description) : Option(std::move(description)) {
    display = updateDisplay();
}

bool SongPositionOption::press() {
    flip("songPosition");
    // Comes after the flip, because the text is read back from the save and would otherwise show
    // the old state.
    display = updateDisplay();
    return true;
}

std::string SongPositionOption::updateDisplay() const { return "Song Position " + onOff("songPosition"); }

DownscrollOption::DownscrollOption(std::string description) : Option(std::move(description)) {
    display = updateDisplay();
}

bool DownscrollOption::press() {
    // Notes read this setting in their constructor, so hold pieces built before the change keep
    // their direction.
    flip("downscroll");
    display = updateDisplay();
    return true;
}

std::string DownscrollOption::updateDisplay() const {
    return flx::G::save.getBool("downscroll").value_or(false) ? "Downscroll" : "Upscroll";
}

RainbowFPSOption::RainbowFPSOption(std::string description) : Option(std::move(description)) {
    display = updateDisplay();
}

bool RainbowFPSOption::press() {
    // MusicBeatState::update reads this setting on each frame, so the colour cycle starts or stops
    // without further calls.
    flip("fpsRain");
    // White either way: turned on, the beat states' colour cycle takes over from here.
    Main::current().changeFPSColor(flx::Color::WHITE);
    display = updateDisplay();
    return true;
}

std::string RainbowFPSOption::updateDisplay() const { return "FPS Rainbow " + onOff("fpsRain"); }

AccuracyOption::AccuracyOption(std::string description) : Option(std::move(description)) { display = updateDisplay(); }

bool AccuracyOption::press() {
    flip("accuracyDisplay");
    display = updateDisplay();
    return true;
}

std::string AccuracyOption::updateDisplay() const { return "Accuracy " + onOff("accuracyDisplay"); }

NPSDisplayOption::NPSDisplayOption(std::string description) : Option(std::move(description)) {
    display = updateDisplay();
}

bool NPSDisplayOption::press() {
    flip("npsDisplay");
    display = updateDisplay();
    return true;
}

std::string NPSDisplayOption::updateDisplay() const { return "NPS Display " + onOff("npsDisplay"); }

EtternaModeOption::EtternaModeOption(std::string description) : Option(std::move(description)) {
    display = updateDisplay();
}

bool EtternaModeOption::press() {
    flip("etternaMode");
    display = updateDisplay();
    return true;
}

std::string EtternaModeOption::updateDisplay() const { return "Etterna Mode " + onOff("etternaMode"); }

FPSOption::FPSOption(std::string description) : Option(std::move(description)) { display = updateDisplay(); }

bool FPSOption::press() {
    // The value just stored is passed on, which keeps the visible counter and the saved setting in
    // step.
    Main::current().toggleFPS(flip("fps"));
    display = updateDisplay();
    return true;
}

std::string FPSOption::updateDisplay() const { return "FPS Counter " + onOff("fps"); }

ReplayOption::ReplayOption(std::string description) : Option(std::move(description)) { display = updateDisplay(); }

bool ReplayOption::press() {
    FLX_TRACE("switch");
    flx::G::switchState(flx::make<LoadReplayState>());
    // False because the row's text is fixed and the menu is being left.
    return false;
}

std::string ReplayOption::updateDisplay() const { return "Load replays"; }
