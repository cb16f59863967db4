/*
 * Answers both requests for a core with null, which NGio takes as no connection.
 */
#include "NullNgKit.hpp"

std::unique_ptr<NgCore> NullNgKit::create(const std::string&) { return nullptr; }

std::unique_ptr<NgCore> NullNgKit::createAndCheckSession(const std::string&,
                                                         const std::optional<std::string>&) {
    return nullptr;
}
