#pragma once

#include <string>

struct SDL_Window;

namespace flx {

// The desktop window: resizable, not high-DPI. The game is letterboxed into it by the renderer.
class Window {
public:
    Window(const std::string& title, int width = 1280, int height = 720);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }

    void setTitle(const std::string& title);
    // Desktop fullscreen: the desktop's resolution, no mode change.
    void setFullscreen(bool on);
    bool fullscreen() const;
    int width() const;
    int height() const;

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace flx
