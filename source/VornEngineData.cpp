#include "VornEngineData.hpp"

#include "flx/core/G.hpp"

#include <optional>

void VornEngineData::initSave(const std::function<void(double cap)>& setFPSCap) {
    flx::Save& save = flx::G::save;
    nlohmann::json& data = save.data();
    auto defaultBool = [&](const char* key, bool value) {
        if (!save.getBool(key)) data[key] = value;
    };
    // A number the options menu cannot set counts as missing, as a wrong type does: a scroll
    // speed of -1e308 would play a song with no notes on screen.
    auto defaultNumber = [&](const char* key, int value, double min, double max) {
        const std::optional<double> saved = save.getNumber(key);
        if (!saved || !(*saved >= min && *saved <= max)) data[key] = value;
    };

    defaultBool("newInput", true);
    defaultBool("downscroll", false);
    defaultBool("dfjk", false);
    defaultBool("accuracyDisplay", true);
    defaultNumber("offset", 0, MIN_OFFSET, MAX_OFFSET);
    defaultBool("songPosition", false);
    defaultBool("etternaMode", false);
    defaultBool("fps", false);
    // Coordinates of their own stay missing when "changedHit" exists.
    if (!save.getBool("changedHit")) {
        data["changedHitX"] = -1;
        data["changedHitY"] = -1;
        data["changedHit"] = false;
    }
    defaultBool("fpsRain", false);
    defaultNumber("fpsCap", DEFAULT_FPS_CAP, MIN_FPS_CAP, MAX_FPS_CAP);
    defaultNumber("scrollSpeed", 1, MIN_SCROLL_SPEED, MAX_SCROLL_SPEED);
    defaultBool("npsDisplay", false);

    setFPSCap(*save.getNumber("fpsCap"));
}
