#include "VornEngineData.hpp"

#include "flx/core/G.hpp"

void VornEngineData::initSave(const std::function<void(double cap)>& setFPSCap) {
    flx::Save& save = flx::G::save;
    nlohmann::json& data = save.data();
    auto defaultBool = [&](const char* key, bool value) {
        if (!save.getBool(key)) data[key] = value;
    };
    auto defaultNumber = [&](const char* key, int value) {
        if (!save.getNumber(key)) data[key] = value;
    };

    defaultBool("newInput", true);
    defaultBool("downscroll", false);
    defaultBool("dfjk", false);
    defaultBool("accuracyDisplay", true);
    defaultNumber("offset", 0);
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
    defaultNumber("fpsCap", DEFAULT_FPS_CAP);
    double cap = *save.getNumber("fpsCap");
    if (cap > MAX_FPS_CAP || cap < MIN_FPS_CAP) data["fpsCap"] = DEFAULT_FPS_CAP;
    defaultNumber("scrollSpeed", 1);
    defaultBool("npsDisplay", false);

    setFPSCap(*save.getNumber("fpsCap"));
}
