#pragma once

#include <optional>
#include <string>

namespace flx {

// Opens web pages in the desktop's browser.
class Browser {
public:
    // The address as it will be opened: "http://" is put before an address without a scheme.
    // None unless the result is an http or https address with a host and without spaces or
    // control characters.
    static std::optional<std::string> pageAddress(const std::string& url);
    // Hands the address to the desktop's opener (xdg-open). False when it is refused or the
    // opener cannot run.
    static bool openURL(const std::string& url);
};

}  // namespace flx
