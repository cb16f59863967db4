/*
 * Sets up a hidden, centred line that show fills, traces and reveals.
 */
#include "ErrorBanner.hpp"

#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"

ErrorBanner::ErrorBanner() : Text(20, 0, flx::G::width - 40, "", 24) {
    setFormat(Paths::font("vcr.ttf"), 24, textColor, flx::TextAlign::CENTER, flx::TextBorderStyle::OUTLINE,
              flx::Color::BLACK);
    setBorderSize(2);
    visible = false;
}

void ErrorBanner::show(const std::string& message) {
    FLX_TRACE("{}", message);
    setText(message);
    // Computed after setText, so the new message's height decides the position, 12 pixels above
    // the bottom edge.
    y = flx::G::height - height - 12;
    visible = true;
}
