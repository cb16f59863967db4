/*
 * Reads typed fields from JSON objects, giving an empty optional or a null pointer when the key is
 * missing, the value has another type or the parent is no object. The typed readers share the
 * lookup in member, while nestedDeeperThan works on raw text and needs no parsed document.
 */
#include "flx/util/JsonRead.hpp"

namespace flx {

namespace {

const JsonRead::Json* member(const JsonRead::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer leads into the caller's object and is valid only as long as that value stays in
    // place.
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

// Counts brackets without validating them: "[[1]]" exceeds a maxDepth of 1 at its second bracket
// but not a maxDepth of 2.
bool JsonRead::nestedDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the escaped character keeps \" from ending the string early.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<double> JsonRead::number(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

std::optional<bool> JsonRead::boolean(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::string> JsonRead::text(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

const JsonRead::Json* JsonRead::array(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value && value->is_array() ? value : nullptr;
}

const JsonRead::Json* JsonRead::object(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value && value->is_object() ? value : nullptr;
}

}  // namespace flx
