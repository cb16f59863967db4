#pragma once

#include <functional>

// The defaults of the saved settings.
class VornEngineData {
public:
    // The range of frame-rate caps the options menu offers; a saved cap outside it is reset.
    static constexpr int MIN_FPS_CAP = 60;
    static constexpr int MAX_FPS_CAP = 290;
    static constexpr int DEFAULT_FPS_CAP = 120;

    // Stores the default of every setting that is missing from the bound save slot (a value of
    // the wrong type counts as missing), then applies the saved cap through setFPSCap. Nothing is
    // flushed.
    static void initSave(const std::function<void(double cap)>& setFPSCap);
};
