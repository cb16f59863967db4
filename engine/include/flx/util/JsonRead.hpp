#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace flx {

// Typed reads of parsed outside files (charts, replays, the save slot, manifests): a missing key
// or a value of the wrong type is absent, and the document keeps what was read.
class JsonRead {
public:
    using Json = nlohmann::ordered_json;

    // Parses outside text, refusing documents nested deeper than maxDepth so that walking what
    // was read can never run out of stack. parse throws std::runtime_error; tryParse gives none.
    template <typename Document = Json>
    static Document parse(std::string_view text, int maxDepth = 64);
    template <typename Document = Json>
    static std::optional<Document> tryParse(std::string_view text, int maxDepth = 64);

    static std::optional<double> number(const Json& object, const char* key);
    static std::optional<bool> boolean(const Json& object, const char* key);
    static std::optional<std::string> text(const Json& object, const char* key);
    static const Json* array(const Json& object, const char* key);
    static const Json* object(const Json& object, const char* key);

private:
    // One pass over the text, before the parse: a depth check inside the parser would cost it its
    // linear time. Exact for any text the parser accepts.
    static bool nestedDeeperThan(std::string_view text, int maxDepth);
};

template <typename Document>
Document JsonRead::parse(std::string_view text, int maxDepth) {
    if (nestedDeeperThan(text, maxDepth)) throw std::runtime_error("nested deeper than " + std::to_string(maxDepth));
    try {
        return Document::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(error.what());
    }
}

template <typename Document>
std::optional<Document> JsonRead::tryParse(std::string_view text, int maxDepth) {
    try {
        return parse<Document>(text, maxDepth);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace flx
