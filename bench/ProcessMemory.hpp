#pragma once

#include <malloc.h>

#include <cstring>
#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status in MB: "VmRSS:" now, "VmHWM:" the peak since forgetPeak.
inline double statusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024;
    }
    return 0;
}

// From here on the peak counts only what follows.
inline void forgetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
