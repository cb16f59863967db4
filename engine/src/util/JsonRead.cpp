#include "flx/util/JsonRead.hpp"


namespace flx {

namespace {

const JsonRead::Json* member(const JsonRead::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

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
