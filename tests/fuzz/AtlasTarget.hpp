#pragma once

#include "FuzzInput.hpp"

#include "flx/anim/AtlasFrames.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <cctype>

namespace fuzz {

// A sheet description read beside an image, then animated as the characters animate theirs. The
// input's length picks the image: a real sheet's size, where frames outside it are dropped, or a
// missing file's placeholder, which keeps every frame as written.
template <typename Reader>
int readAtlas(const std::uint8_t* data, std::size_t size, const char* fileName, Reader reader) {
    static const bool quiet = silenceTraces();
    (void)quiet;
    const std::string description = (ScratchFolder::path() / fileName).string();
    flx::FileSystem::writeText(description, std::string(text(data, size)));
    const std::string image = size % 2 ? (ScratchFolder::path() / "missing.png").string()
                                       : flx::GraphicsCache::solid(2048, 2048, flx::Color::WHITE)->key();
    flx::Ref<flx::AtlasFrames> atlas = reader(image, description);
    flx::Sprite sprite;
    sprite.setFrames(atlas);
    if (!atlas->frames.empty()) {
        std::string prefix = atlas->frames.front().name;
        while (!prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix.back()))) prefix.pop_back();
        sprite.animation.addByPrefix("prefix", prefix, 24, false);
        sprite.animation.addByIndices("indices", prefix, {0, 2, 1, 9999}, "", 24, true);
        sprite.animation.play("prefix");
        sprite.update(0.5);
        sprite.animation.play("indices", true);
        sprite.update(0.5);
        sprite.updateHitbox();
    }
    return 0;
}

}  // namespace fuzz
