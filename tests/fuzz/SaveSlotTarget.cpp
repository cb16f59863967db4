// The save slot as the title screen takes it up: bound, completed with the settings' defaults, the
// best scores loaded, the chart editor's autosave read back, then written out.
#include "FuzzInput.hpp"

#include "Highscore.hpp"
#include "Song.hpp"
#include "VornEngineData.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/save/Save.hpp"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::silenceTraces();
    (void)quiet;
    // A fresh folder each time: an unreadable slot may leave a copy of itself beside it.
    const std::filesystem::path folder = fuzz::ScratchFolder::path() / "save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "fuzz");
    flx::FileSystem::writeText((folder / "fuzz" / "slot.json").string(), std::string(fuzz::text(data, size)));
    flx::Save::setDataFolder(folder.string());
    flx::Save::forgetSlots();
    flx::G::save = flx::Save();
    flx::G::save.bind("slot", "fuzz");
    VornEngineData::initSave([](double) {});
    Highscore::songScores.clear();
    Highscore::load();
    (void)Highscore::getScore("tutorial", 1);
    (void)Highscore::getWeekScore(1, 2);
    if (auto autosave = flx::G::save.getString("autosave")) {
        try {
            (void)Song::parseJSONshit(*autosave, "autosave");
        } catch (const std::runtime_error&) {
        }
    }
    flx::G::save.flush();
    return 0;
}
