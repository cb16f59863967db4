#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace flx {

// Typed reads of parsed outside files (charts, replays, the save slot, manifests): a missing key
// or a value of the wrong type is absent, and the document keeps what was read.
class JsonRead {
public:
    using Json = nlohmann::ordered_json;

    // Parses text, refusing documents nested deeper than maxDepth; throws on any failure.
    static Json parse(const std::string& text, int maxDepth = 64);

    static std::optional<double> number(const Json& object, const char* key);
    static std::optional<bool> boolean(const Json& object, const char* key);
    static std::optional<std::string> text(const Json& object, const char* key);
    static const Json* array(const Json& object, const char* key);
    static const Json* object(const Json& object, const char* key);
};

}  // namespace flx
