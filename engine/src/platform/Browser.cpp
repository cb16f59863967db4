#include "flx/platform/Browser.hpp"

#include "flx/platform/Process.hpp"
#include "flx/platform/Trace.hpp"

#include <algorithm>
#include <cctype>

namespace flx {

namespace {

// Only text is lowered, so prefix must already be in lower case.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return std::tolower(static_cast<unsigned char>(t)) == p;
           });
}

// "name:" at the start, where what follows the colon is not a port number ("host:8080/x").
bool hasScheme(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    // A slash before the colon rules out a scheme: "example.com/a:b" is a plain host and path.
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    std::size_t end = colon + 1;
    while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end]))) ++end;
    bool port = end > colon + 1 && (end == url.size() || url[end] == '/');
    return !port;
}

}  // namespace

std::optional<std::string> Browser::pageAddress(const std::string& url) {
    // Refuses spaces, control characters and DEL; bytes above 0x7F pass.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    std::string address = url;
    if (!hasScheme(address)) address = "http://" + address;
    std::size_t hostStart;
    if (startsWithNoCase(address, "http://")) hostStart = 7;
    else if (startsWithNoCase(address, "https://")) hostStart = 8;
    else return std::nullopt;
    std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = address.size();
    if (hostEnd == hostStart) return std::nullopt;
    return address;
}

bool Browser::openURL(const std::string& url) {
    auto address = pageAddress(url);
    if (!address) {
        FLX_TRACE("Not opening \"{}\": only http and https pages are opened", url);
        return false;
    }
    auto opener = Process::findProgram("xdg-open");
    if (!opener) {
        FLX_TRACE("Cannot open {}: xdg-open is not installed", *address);
        return false;
    }
    // The address starts with its scheme, so xdg-open cannot take it for an option.
    return Process::launch({*opener, *address});
}

}  // namespace flx
