#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace flx {

// Parses JSON from an outside file. None when the text is not JSON or nests deeper than
// maxDepth, so that printing or comparing what was read can never run out of stack.
std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth = 64);

}  // namespace flx
