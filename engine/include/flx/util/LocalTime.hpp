#pragma once

#include <string>

namespace flx {

class LocalTime {
public:
    // The wall clock's date and time in the local zone, in strftime's format.
    static std::string now(const char* format);
};

}  // namespace flx
