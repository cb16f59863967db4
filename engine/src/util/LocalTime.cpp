/*
 * Formats the current local time by a strftime pattern; a result too long for the 64-byte buffer
 * comes back empty.
 */
#include "flx/util/LocalTime.hpp"

#include <ctime>

namespace flx {

std::string LocalTime::now(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

}  // namespace flx
