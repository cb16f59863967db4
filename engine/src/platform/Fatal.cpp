#include "flx/platform/Fatal.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace flx {

int Fatal::guard(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fail(error.what());
    } catch (...) {
        fail("Unknown error");
    }
}

void Fatal::fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    // Without a display the box cannot show; the text is on stderr either way.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", message.c_str(), nullptr);
    // Nothing else runs: no save flush, no destructors of a program in an unknown state.
    std::_Exit(-1);
}

}  // namespace flx
