#pragma once

#include <functional>
#include <string>

namespace flx {

// The top-level error handler: an "Error" message box with the text, then exit code -1.
class Fatal {
public:
    // Runs body; an escaping exception ends the program through fail().
    static int guard(const std::function<int()>& body);
    [[noreturn]] static void fail(const std::string& message);
};

}  // namespace flx
