#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace flx {

// Reads one HTTP reply: the status line and headers, then a chunked, length-delimited or
// read-to-close body. Every failure is a std::runtime_error saying what was wrong.
class HttpReplyReader {
public:
    // Appends what arrives to its argument; false once the server has closed.
    using Source = std::function<bool(std::string& into)>;

    HttpReplyReader(Source readMore, std::size_t maxBody) : readMore_(std::move(readMore)), maxBody_(maxBody) {}

    // The body of a 2xx reply.
    std::string read();

private:
    std::string readChunked();
    std::string readLength(std::string_view digits);
    std::string readToClose();
    void more(const char* endedText);
    [[noreturn]] void overCap();

    Source readMore_;
    std::size_t maxBody_;
    std::string raw_;
    std::size_t pos_ = 0;
};

}  // namespace flx
