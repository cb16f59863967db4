#pragma once

#include "flx/platform/Trace.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Trace lines cost more than the reading they report; a target calls this once.
inline bool silenceTraces() {
    flx::Trace::setSink([](const std::string&) {});
    return true;
}

// This process's own folder for the files a reader must find on disk, emptied at exit.
class ScratchFolder {
public:
    static const std::filesystem::path& path() {
        static ScratchFolder folder;
        return folder.path_;
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("morv-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

}  // namespace fuzz
