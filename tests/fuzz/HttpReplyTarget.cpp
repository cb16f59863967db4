// The version check's HTTP reply as it comes out of the TLS session. The first byte sets how many
// bytes each read of the session gives, as records of any size may arrive.
#include "FuzzInput.hpp"

#include "platform/HttpReplyReader.hpp"

#include <algorithm>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = std::size_t(data[0]) * 16 + 1;
    std::string_view stream = fuzz::text(data + 1, size - 1);
    flx::HttpReplyReader reader(
        [&stream, piece](std::string& into) {
            if (stream.empty()) return false;
            const std::size_t count = std::min(piece, stream.size());
            into.append(stream.substr(0, count));
            stream.remove_prefix(count);
            return true;
        },
        64 * 1024);
    try {
        (void)reader.read();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
