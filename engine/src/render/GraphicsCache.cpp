#include "flx/render/GraphicsCache.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/assets/WorkerPool.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/render/PngReader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace flx {

namespace {

std::unordered_map<std::string, Ref<Graphic>>& entries() {
    static std::unordered_map<std::string, Ref<Graphic>> map;
    return map;
}

std::vector<WeakRef<const Graphic>>& newFromFiles() {
    static std::vector<WeakRef<const Graphic>> list;
    return list;
}

// However large the picture it stands in for: at most PLACEHOLDER_SIZE a side in the picture's
// shape, drawn stretched to its size.
PngReader::Image checkerboard(PngReader::Size standsFor) {
    constexpr int most = GraphicsCache::PLACEHOLDER_SIZE;
    const int longest = std::max(standsFor.width, standsFor.height);
    const auto shrunk = [&](int side) { return longest <= most ? side : std::max(1, side * most / longest); };
    const PngReader::Size size{shrunk(standsFor.width), shrunk(standsFor.height)};
    PngReader::Image image{size, allocatePixels(std::size_t(size.width) * std::size_t(size.height))};
    for (int py = 0; py < size.height; ++py) {
        for (int px = 0; px < size.width; ++px) {
            bool magenta = ((px / 8) + (py / 8)) % 2 == 0;
            image.pixels[std::size_t(py) * std::size_t(size.width) + std::size_t(px)] =
                magenta ? Color::MAGENTA : Color::BLACK;
        }
    }
    return image;
}

// GraphicsCache is the main thread's.
std::uint64_t mainThreadDecodes = 0;

using Decode = std::function<PngReader::Image()>;

// A decode asked for while decodes are held.
class HeldDecode {
public:
    explicit HeldDecode(Decode decode) : decode_(std::move(decode)) {}

    void start() {
        std::lock_guard lock(mutex_);
        if (!taken_) started_ = WorkerPool::shared().run(decode_);
    }

    PngReader::Image take() {
        std::unique_lock lock(mutex_);
        taken_ = true;
        if (!started_.valid()) {
            ++mainThreadDecodes;
            return decode_();
        }
        std::future<PngReader::Image> started = std::move(started_);
        lock.unlock();
        return started.get();
    }

private:
    Decode decode_;
    std::mutex mutex_;
    std::future<PngReader::Image> started_;
    bool taken_ = false;
};

struct Held {
    int holders = 0;
    std::vector<std::weak_ptr<HeldDecode>> decodes;
};

Held& held() {
    static Held decodes;
    return decodes;
}

std::future<PngReader::Image> decodeOnWorkers(Decode decode) {
    if (held().holders == 0) return WorkerPool::shared().run(std::move(decode));
    auto waiting = std::make_shared<HeldDecode>(std::move(decode));
    held().decodes.push_back(waiting);
    return std::async(std::launch::deferred, [waiting] { return waiting->take(); });
}

std::future<PngReader::Image> ready(PngReader::Image image) {
    std::promise<PngReader::Image> decoded;
    decoded.set_value(std::move(image));
    return decoded.get_future();
}

Ref<Graphic> placeholderFor(const std::string& path) {
    constexpr int size = GraphicsCache::PLACEHOLDER_SIZE;
    auto graphic = make<Graphic>(path, size, size, ready(checkerboard({size, size})));
    graphic->placeholder = true;
    return graphic;
}

std::vector<std::uint8_t> readBytes(const std::string& path, std::size_t limit = SIZE_MAX) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const auto end = in.tellg();
    if (end <= 0) return {};
    std::vector<std::uint8_t> bytes(std::min(std::size_t(end), limit));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!in) return {};
    return bytes;
}

void traceTooLarge(const std::string& path) {
    FLX_TRACE("could not load image {}: larger than {} pixels or {} a side", path, PngReader::MAX_PIXELS,
              PngReader::MAX_SIDE);
}

// SDL_image reads the PNGs of other kinds, and any other picture a player drops in; it is not
// known to be safe on several threads at once.
std::mutex& sdlImageMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<PngReader::Image> decodeWithSdl(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(sdlImageMutex());
    // SDL keeps its error text per thread and frees it only for threads of its own.
    struct ThreadCleanup {
        ~ThreadCleanup() {
            if (WorkerPool::onWorker()) SDL_TLSCleanup();
        }
    } cleanup;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded) {
        FLX_TRACE("could not load image {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    // Read already, but no texture could hold it: the placeholder stands in, as for a PNG.
    if (!PngReader::withinLimits(std::uint64_t(loaded->w), std::uint64_t(loaded->h))) {
        traceTooLarge(path);
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        FLX_TRACE("could not convert image {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    PngReader::Image image{{argb->w, argb->h},
                           allocatePixels(std::size_t(argb->w) * std::size_t(argb->h))};
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        std::memcpy(image.pixels.get() + std::size_t(row) * std::size_t(argb->w),
                    static_cast<const char*>(argb->pixels) + row * argb->pitch, std::size_t(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

std::optional<PngReader::Image> decodeFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readBytes(path);
    PngReader::Result read = PngReader::read(bytes);
    switch (read.verdict) {
    case PngReader::Verdict::read: return std::move(read.image);
    case PngReader::Verdict::otherKind: return decodeWithSdl(path, bytes);
    case PngReader::Verdict::tooLarge:
        traceTooLarge(path);
        return std::nullopt;
    case PngReader::Verdict::damaged: break;
    }
    // Not for SDL_image either: libpng loops for ever on some files cut short.
    FLX_TRACE("could not load image {}: the PNG is cut short or damaged", path);
    return std::nullopt;
}

// Decoding after the size was given out: a file that changed or broke since shows as the
// checkerboard at the size promised.
PngReader::Image decodeAtSize(const std::string& path, PngReader::Size size) {
    auto image = decodeFile(path);
    if (image && image->size.width == size.width && image->size.height == size.height) return std::move(*image);
    if (image) FLX_TRACE("image {} changed its size while it was read", path);
    return checkerboard(size);
}

// A PNG's size is in its first bytes, so the sprites showing it can be built while its pixels
// decode on the engine's threads; any other file is decoded here and now.
Ref<Graphic> decode(const std::string& id) {
    auto file = Assets::filePath(id);
    if (!file) return placeholderFor(id);
    const std::string& path = *file;
    if (auto size = PngReader::size(readBytes(path, PngReader::HEADER_BYTES))) {
        auto decoding = decodeOnWorkers([path, promised = *size] { return decodeAtSize(path, promised); });
        return make<Graphic>(path, size->width, size->height, std::move(decoding));
    }
    ++mainThreadDecodes;
    auto image = decodeFile(path);
    if (!image) return placeholderFor(path);
    return make<Graphic>(path, image->size.width, image->size.height, ready(std::move(*image)));
}

}  // namespace

Ref<Graphic> GraphicsCache::get(const std::string& path) {
    auto& map = entries();
    if (auto it = map.find(path); it != map.end()) return it->second;
    auto graphic = decode(path);
    map[path] = graphic;
    if (!graphic->placeholder) {
        // Without a renderer that takes them (drawing on the recording backend only) the list
        // keeps to the images still alive.
        auto& fresh = newFromFiles();
        if (fresh.size() >= 256) std::erase_if(fresh, [](const auto& weak) { return weak.expired(); });
        fresh.push_back(graphic);
    }
    return graphic;
}

Ref<Graphic> GraphicsCache::pixelsOf(const std::string& path) {
    const std::string key = "pixels:" + path;
    auto& map = entries();
    if (auto it = map.find(key); it != map.end()) return it->second;
    return map[key] = decode(path);
}

Ref<Graphic> GraphicsCache::solid(int width, int height, Color color) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::string key = fmt::format("solid:{}x{}:{:08X}", width, height, color.argb);
    auto& map = entries();
    if (auto it = map.find(key); it != map.end()) return it->second;
    auto graphic = make<Graphic>(key, width, height, std::vector<std::uint32_t>(std::size_t(width) * height, color.argb));
    map[key] = graphic;
    return graphic;
}

Ref<Graphic> GraphicsCache::put(const std::string& key, int width, int height, std::vector<std::uint32_t> pixels) {
    auto graphic = make<Graphic>(key, std::max(width, 0), std::max(height, 0), std::move(pixels));
    entries()[key] = graphic;
    return graphic;
}

bool GraphicsCache::has(const std::string& key) { return entries().contains(key); }

std::uint64_t GraphicsCache::decodesOnMainThread() { return mainThreadDecodes; }

std::vector<WeakRef<const Graphic>> GraphicsCache::takeNew() { return std::exchange(newFromFiles(), {}); }

void GraphicsCache::clearUnused() {
    std::erase_if(entries(), [](const auto& entry) { return !entry.second->persist && entry.second.use_count() == 1; });
    dropped().dispatch();
}

void GraphicsCache::clear() {
    entries().clear();
    newFromFiles().clear();
    dropped().dispatch();
}

Signal<>& GraphicsCache::dropped() {
    static Signal<> signal;
    return signal;
}

GraphicsCache::HoldDecodes::HoldDecodes() { ++held().holders; }

GraphicsCache::HoldDecodes::~HoldDecodes() {
    if (--held().holders > 0) return;
    for (const auto& decode : std::exchange(held().decodes, {})) {
        if (auto waiting = decode.lock()) waiting->start();
    }
}

}  // namespace flx
