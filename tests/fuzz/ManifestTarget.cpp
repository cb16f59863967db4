// A library's manifest as start-up registers it, then every asset it lists looked up by its id.
#include "FuzzInput.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/platform/FileSystem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::silenceTraces();
    (void)quiet;
    const std::string file = (fuzz::ScratchFolder::path() / "manifest.json").string();
    flx::FileSystem::writeText(file, std::string(fuzz::text(data, size)));
    std::string error;
    const auto manifest = flx::AssetManifest::parse(fuzz::text(data, size), error);
    // Text that does not parse is still registered and loaded, under the name "default", so
    // loading meets bad manifests too. The parse above serves only to learn the name and the
    // assets to look up.
    const std::string library = manifest ? manifest->name : "default";
    // Library registrations are static state, so they are cleared to keep one input from affecting
    // the next.
    flx::Assets::reset();
    flx::Assets::setRootPath(fuzz::ScratchFolder::path().string() + "/");
    flx::Assets::setLibraryPath(library, file);
    flx::Assets::loadLibrary(library);
    if (manifest) {
        for (const auto& asset : manifest->assets) {
            const std::string id = library + ":" + asset.id;
            (void)flx::Assets::exists(id, asset.type);
            (void)flx::Assets::getPath(id);
        }
    }
    return 0;
}
