/*
 * Runs a Game with no visible window and no sound, in time that moves only when a frame is asked
 * for. The input methods build SDL events and queue them, without advancing the game. The drawing
 * methods render the game as it stands, either into a recorder or into an offscreen software
 * renderer whose pixels can be read or saved.
 */
#include "flx/testing/Harness.hpp"

#include "flx/audio/NullAudioDevice.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/LargeBlocks.hpp"
#include "flx/render/SdlRenderer.hpp"
#include "flx/util/Utf8.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace flx::testing {

namespace {

void push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

}  // namespace

Harness::Harness(Ref<State> initial, const GameConfig& config) : clock_(std::make_shared<ManualClock>()) {
    // As the program does, before SDL allocates.
    LargeBlocks::serveSdl();
    // The hints come before SDL_Init because SDL picks its video driver there.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        throw std::runtime_error(std::string("Could not start SDL: ") + SDL_GetError());
    }
    // Drops whatever starting SDL has queued, so that the game begins with an empty queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The lambda below holds its own reference to the clock rather than the harness, and so reads
    // the same time that frame() advances, turned from milliseconds into seconds.
    auto clock = clock_;
    auto audio = std::make_unique<NullAudioDevice>(48000, [clock] { return clock->nowMs() / 1000; });
    game_ = std::make_unique<Game>(config, std::move(initial), clock_, std::move(audio));
}

Harness::~Harness() {
    // The game and the renderer go before SDL_Quit, while SDL is still running.
    game_.reset();
    software_.reset();
    SDL_Quit();
}

void Harness::frame(double frameMs) {
    // The clock moves first, so the game's step already reads the new time.
    clock_->advance(frameMs);
    game_->advance(frameMs);
}

void Harness::frames(int count, double frameMs) {
    for (int i = 0; i < count; ++i) frame(frameMs);
}

void Harness::pressKey(int scancode, bool repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = SDL_Scancode(scancode);
    // The key code is derived from the scancode through the current layout, so both fields name
    // the same key.
    event.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
    push(event);
}

void Harness::releaseKey(int scancode) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.scancode = SDL_Scancode(scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
    push(event);
}

// One text event holds 32 bytes with its terminator, so longer text goes out as several events,
// cut between characters. Forty ASCII letters make events of 31 and 9 bytes; twenty two-byte
// characters make 30 and 10, because a sixteenth would fill the terminator's place.
void Harness::typeText(const std::string& utf8) {
    std::size_t from = 0;
    while (from < utf8.size()) {
        std::size_t to = from;
        while (to < utf8.size() && Utf8::next(utf8, to) - from < SDL_TEXTINPUTEVENT_TEXT_SIZE) {
            to = Utf8::next(utf8, to);
        }
        // A broken run of continuation bytes longer than one event is cut anyway.
        if (to == from) to = std::min(utf8.size(), from + SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // No terminator is copied: the zeroed event supplies it, as the piece is at most 31 bytes
        // long.
        std::memcpy(event.text.text, utf8.data() + from, to - from);
        push(event);
        from = to;
    }
}

void Harness::pressButton(int gamepad, int button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.which = gamepad;
    event.cbutton.button = Uint8(button);
    event.cbutton.state = SDL_PRESSED;
    push(event);
}

void Harness::releaseButton(int gamepad, int button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = gamepad;
    event.cbutton.button = Uint8(button);
    event.cbutton.state = SDL_RELEASED;
    push(event);
}

void Harness::moveMouse(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    // Relative motion is taken from the last position before that is replaced: from (10, 20) to
    // (15, 18) gives 5 and -2.
    event.motion.xrel = x - mouseX_;
    event.motion.yrel = y - mouseY_;
    mouseX_ = x;
    mouseY_ = y;
    push(event);
}

// The click lands where moveMouse last put the pointer, so move first.
void Harness::pressMouse(int button) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = Uint8(button);
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = mouseX_;
    event.button.y = mouseY_;
    push(event);
}

void Harness::releaseMouse(int button) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = Uint8(button);
    event.button.state = SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = mouseX_;
    event.button.y = mouseY_;
    push(event);
}

// Positive notches scroll away from the user, as SDL counts them.
void Harness::scrollWheel(int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(event);
}

void Harness::setFocus(bool focused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    push(event);
}

// The reference is to the harness's one recorder, which later calls draw into as well.
const RecordingRenderer& Harness::record() {
    game_->draw(recording_);
    return recording_;
}

// The renderer is made on first use, so a run that only records never builds one.
SdlRenderer& Harness::software() {
    if (!software_ || software_->pixels().size() != std::size_t(G::width) * std::size_t(G::height)) {
        software_ = SdlRenderer::offscreen(G::width, G::height);
    }
    return *software_;
}

Image Harness::capture() {
    SdlRenderer& renderer = software();
    game_->draw(renderer);
    Image image;
    // The renderer fills in the image's size through the two pointers.
    image.pixels = renderer.pixels(&image.width, &image.height);
    return image;
}

bool Harness::savePng(const std::string& path) {
    SdlRenderer& renderer = software();
    game_->draw(renderer);
    return renderer.savePng(path);
}

}  // namespace flx::testing
