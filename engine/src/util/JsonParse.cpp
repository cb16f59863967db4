/*
 * Parses JSON text and returns nothing when it is malformed or nested beyond maxDepth.
 */
#include "flx/util/JsonParse.hpp"

namespace flx {

namespace {

struct TooDeep {};

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth) {
    auto limit = [maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Returning false would only discard the value and parse on, so the limit throws.
        if (depth > maxDepth) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(text, limit);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

}  // namespace flx
