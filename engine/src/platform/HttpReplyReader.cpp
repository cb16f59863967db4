/*
 * Turns bytes pulled from a caller's source into the body of one HTTP reply. read buffers up to
 * the blank line, refuses any status outside 2xx, then picks a body reader by the headers. All of
 * them share raw_, the buffered bytes, and pos_, where the unread part starts; neither is reset,
 * so an object serves one reply.
 */
#include "platform/HttpReplyReader.hpp"

#include "platform/RegexPattern.hpp"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace flx {

namespace {

constexpr std::size_t maxHeaderBytes = 16 * 1024;
constexpr std::size_t maxChunkLineBytes = 1024;

}  // namespace

std::string HttpReplyReader::read() {
    std::size_t headerEnd;
    while ((headerEnd = raw_.find("\r\n\r\n")) == std::string::npos) {
        if (raw_.size() > maxHeaderBytes) throw std::runtime_error("bad HTTP reply: headers too long");
        if (!readMore_(raw_)) throw std::runtime_error("bad HTTP reply: connection closed before the headers ended");
    }
    // Keeps the last header's line break, which the length pattern needs for its closing \r. The
    // view points into raw_, so it must not be used after another read.
    std::string_view headers = std::string_view(raw_).substr(0, headerEnd + 2);
    pos_ = headerEnd + 4;

    RegexPattern statusLine(R"(^HTTP/1\.[01] ([0-9]{3})[^\r\n]*\r\n)", 0);
    auto status = statusLine.match(headers);
    if (!status) throw std::runtime_error("bad HTTP reply: no status line");
    std::string_view code = *(*status)[1];
    if (code.front() != '2') throw std::runtime_error(fmt::format("HTTP status {}", code));

    // Tested before the length, so a reply with both headers is read as chunks.
    RegexPattern chunked(R"(^Transfer-Encoding:[^\r\n]*\bchunked\b)", PCRE2_CASELESS | PCRE2_MULTILINE);
    if (chunked.match(headers)) return readChunked();
    RegexPattern length(R"(^Content-Length:[ \t]*([0-9]+)[ \t]*\r$)", PCRE2_CASELESS | PCRE2_MULTILINE);
    if (auto groups = length.match(headers)) return readLength(*(*groups)[1]);
    return readToClose();
}

std::string HttpReplyReader::readChunked() {
    RegexPattern sizeLine(R"(([0-9a-f]+)[ \t]*(?:;[^\r\n]*)?\r\n)", PCRE2_CASELESS);
    std::string body;
    for (;;) {
        raw_.erase(0, pos_);
        pos_ = 0;
        std::optional<std::vector<std::optional<std::string_view>>> line;
        while (!(line = sizeLine.match(raw_, 0, PCRE2_ANCHORED))) {
            // A complete line that did not match cannot become valid with more bytes; without a
            // line break the size may still be arriving.
            if (raw_.find("\r\n") != std::string::npos || raw_.size() > maxChunkLineBytes)
                throw std::runtime_error("bad HTTP reply: bad chunk size");
            more("bad HTTP reply: reply ended inside the chunks");
        }
        std::size_t size = 0;
        std::string_view digits = *(*line)[1];
        auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        pos_ = (*line)[0]->size();
        // body stays within maxBody_, so the subtraction cannot wrap. With a cap of 100 and 90
        // bytes held, size b (11) is refused before its data is awaited.
        if (parsed.ec == std::errc::result_out_of_range || size > maxBody_ - body.size()) overCap();
        if (size == 0) return body;
        while (raw_.size() < pos_ + size + 2) more("bad HTTP reply: reply ended inside a chunk");
        if (raw_.compare(pos_ + size, 2, "\r\n") != 0) throw std::runtime_error("bad HTTP reply: chunk not followed by a line break");
        body.append(raw_, pos_, size);
        pos_ += size + 2;
    }
}

std::string HttpReplyReader::readLength(std::string_view digits) {
    std::size_t size = 0;
    // Parsed before any further read, because digits points into raw_, which may move as it grows.
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (parsed.ec == std::errc::result_out_of_range || size > maxBody_) overCap();
    while (raw_.size() - pos_ < size) more("bad HTTP reply: body shorter than its length");
    return raw_.substr(pos_, size);
}

std::string HttpReplyReader::readToClose() {
    // A body of exactly maxBody_ bytes still needs one more read to learn that the server closed.
    while (raw_.size() - pos_ <= maxBody_)
        if (!readMore_(raw_)) return raw_.substr(pos_);
    overCap();
}

void HttpReplyReader::more(const char* endedText) {
    if (!readMore_(raw_)) throw std::runtime_error(endedText);
}

void HttpReplyReader::overCap() { throw std::runtime_error(fmt::format("reply body larger than {} bytes", maxBody_)); }

}  // namespace flx
