/*
 * Turns messages into lines that name their source and passes them to one sink shared by the
 * process, or to stdout while none is set. A single mutex covers both the sink and the output, so
 * lines from several threads do not mix.
 */
#include "flx/platform/Trace.hpp"

#include <cstdio>
#include <mutex>

namespace flx {

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Trace::Sink& currentSink() {
    static Trace::Sink sink;
    return sink;
}

}  // namespace

std::string Trace::format(std::string_view source, int line, const std::string& message) {
    auto slash = source.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? source : source.substr(slash + 1);
    auto dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return fmt::format("source/{}:{}: {}", name, line, message);
}

std::string Trace::printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would lose them.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out.push_back(c);
    }
    return out;
}

void Trace::write(std::string_view source, int line, const std::string& message) {
    std::string text = format(source, line, message);
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        // The sink runs with the mutex held, so it must not call write or setSink itself.
        currentSink()(text);
        return;
    }
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Trace::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

}  // namespace flx
