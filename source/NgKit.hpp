#pragma once

#include "NgCore.hpp"

#include <memory>
#include <optional>
#include <string>

// The Newgrounds.io client kit: makes the core of an application. None when the kit cannot.
class NgKit {
public:
    virtual ~NgKit() = default;

    virtual std::unique_ptr<NgCore> create(const std::string& api) = 0;
    virtual std::unique_ptr<NgCore> createAndCheckSession(
        const std::string& api, const std::optional<std::string>& sessionId) = 0;
};
