#pragma once

#include <cstdint>
#include <functional>
#include <limits>

// The defaults of the saved settings.
class VornEngineData {
public:
    // The range of frame-rate caps the options menu offers.
    static constexpr int MIN_FPS_CAP = 60;
    static constexpr int MAX_FPS_CAP = 290;
    static constexpr int DEFAULT_FPS_CAP = 120;
    // The scroll speeds the options menu steps between.
    static constexpr double MIN_SCROLL_SPEED = 1;
    static constexpr double MAX_SCROLL_SPEED = 10;
    // The offsets the options menu's line can show: hundredths in a 32-bit whole number.
    static constexpr double MIN_OFFSET = std::numeric_limits<std::int32_t>::min() / 100.0;
    static constexpr double MAX_OFFSET = std::numeric_limits<std::int32_t>::max() / 100.0;

    // Stores the default of every setting that is missing from the bound save slot (a value of
    // the wrong type, or a number outside what the options menu can set, counts as missing), then
    // applies the saved cap through setFPSCap. Nothing is flushed.
    static void initSave(const std::function<void(double cap)>& setFPSCap);
};
