#pragma once

#include "flx/platform/Trace.hpp"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Keeps the trace lines the test's own thread writes while it lives; lines from other threads
// (the presence thread of a started game) go on to standard output.
class TraceCapture {
public:
    TraceCapture() {
        flx::Trace::setSink([this, owner = std::this_thread::get_id()](const std::string& line) {
            if (std::this_thread::get_id() == owner) {
                lines_.push_back(line);
            } else {
                std::printf("%s\n", line.c_str());
            }
        });
    }
    ~TraceCapture() { flx::Trace::setSink({}); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace testsupport
