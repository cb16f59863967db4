#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace flx {

// Diagnostic lines on standard output: "source/<Module>:<line>: <message>". The module is the
// source file's name without its folder and extension, or the module name itself.
class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void write(std::string_view source, int line, const std::string& message);
    static std::string format(std::string_view source, int line, const std::string& message);
    // Text received from outside (a network reply) without its control characters, so that it
    // cannot forge or break trace lines.
    static std::string printable(std::string_view text);

    // Tests capture trace lines; an empty sink restores standard output.
    static void setSink(Sink sink);
};

}  // namespace flx

// The build names the module of a file that holds part of another file's class.
#ifndef FLX_TRACE_MODULE
#define FLX_TRACE_MODULE __FILE__
#endif

#define FLX_TRACE(...) ::flx::Trace::write(FLX_TRACE_MODULE, __LINE__, ::fmt::format(__VA_ARGS__))
