#pragma once

#include <string>

namespace flx {

// An entry of a list or a tab: the name the code knows it by and the label shown.
struct StrNameLabel {
    std::string name;
    std::string label;
};

}  // namespace flx
