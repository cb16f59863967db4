#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

// Where a test puts a picture of its screen for people to look at: the folder named by
// MORV_PICTURES (scripts/pictures.sh sets it), or nowhere, so an ordinary run writes nothing.
inline std::optional<std::string> picturePath(const std::string& name) {
    const char* folder = std::getenv("MORV_PICTURES");
    if (!folder || !*folder) return std::nullopt;
    std::filesystem::create_directories(folder);
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace testsupport
