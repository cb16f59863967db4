// The line-based data files as their screens read them: the intro text, the freeplay song list,
// the chart editor's character list and a dialogue file, each line of dialogue typed out.
#include "FuzzInput.hpp"

#include "CoolUtil.hpp"
#include "DialogueBox.hpp"
#include "FreeplayState.hpp"
#include "Paths.hpp"
#include "TitleState.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/text/TypeText.hpp"
#include "flx/ui/UIDropDownMenu.hpp"

#include <nlohmann/json.hpp>

namespace {

const std::string dataFile = "assets/data/fuzz.txt";

// Every data file the screens ask for is the one file the input is written to.
void registerDataFiles() {
    nlohmann::json assets = nlohmann::json::array();
    for (const char* id : {"introText", "freeplaySonglist", "characterList", "senpai/senpaiDialogue"})
        assets.push_back({{"id", std::string("assets/data/") + id + ".txt"}, {"path", dataFile}, {"type", "TEXT"}});
    const std::filesystem::path root = fuzz::ScratchFolder::path();
    std::filesystem::create_directories(root / "assets" / "data");
    flx::FileSystem::writeText((root / "default.json").string(), nlohmann::json{{"name", "default"}, {"assets", assets}}.dump());
    flx::Assets::reset();
    flx::Assets::setRootPath(root.string() + "/");
    flx::Assets::setLibraryPath("default", (root / "default.json").string());
    flx::Assets::loadLibrary("default");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (fuzz::silenceTraces(), registerDataFiles(), true);
    (void)ready;
    flx::FileSystem::writeText((fuzz::ScratchFolder::path() / dataFile).string(), std::string(fuzz::text(data, size)));

    // The title screen shows the first text of the pair it picks.
    for (const auto& pair : TitleState::getIntroTextShit()) (void)pair.at(0);

    for (const std::string& line : CoolUtil::coolTextFile(Paths::txt("freeplaySonglist")))
        (void)FreeplayState::fromListLine(line);

    (void)flx::UIDropDownMenu::makeStrIdLabelArray(CoolUtil::coolTextFile(Paths::txt("characterList")), true);

    // One box for every run: its backdrop alone costs more to fill than the lines to read.
    static DialogueBox box(false, {});
    box.dialogueList = CoolUtil::coolTextFile(Paths::txt("senpai/senpaiDialogue"));
    flx::TypeText typed(240, 500, 207, "", 8);
    typed.setFont("Pixel Arial 11 Bold");
    for (int line = 0; !box.dialogueList.empty(); ++line) {
        box.cleanDialog();
        // A few lines typed show how lines are cut between characters; drawing every line would
        // cost far more than reading them.
        if (line < 4) {
            typed.resetText(box.dialogueList.front());
            typed.start(0.04, true);
            for (double elapsed : {0.04, 0.3, 1e9}) typed.update(elapsed);
        }
        box.dialogueList.erase(box.dialogueList.begin());
    }
    // As a state switch does: the drawn lines would pile up in the cache.
    flx::GraphicsCache::clearUnused();
    return 0;
}
