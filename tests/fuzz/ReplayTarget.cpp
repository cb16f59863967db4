// A replay file as the replay loader reads it from the replay folder.
#include "FuzzInput.hpp"

#include "Replay.hpp"

#include "flx/platform/FileSystem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::silenceTraces();
        std::filesystem::create_directories(fuzz::ScratchFolder::path() / "assets" / "replays");
        std::filesystem::current_path(fuzz::ScratchFolder::path());
        return true;
    }();
    (void)ready;
    flx::FileSystem::writeText("assets/replays/fuzz.vornReplay", std::string(fuzz::text(data, size)));
    auto replay = Replay::LoadReplay("fuzz.vornReplay");
    (void)replay->replay.songName.size();
    return 0;
}
