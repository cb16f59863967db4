#pragma once

#include "flx/text/Text.hpp"

#include <string>

// The line at the foot of a menu that says why the chosen song cannot start, while the menu
// stays usable. Hidden until there is something to say.
class ErrorBanner : public flx::Text {
public:
    ErrorBanner();

    void show(const std::string& message);

    static constexpr flx::Color textColor = 0xFFFF6A6A;
};
