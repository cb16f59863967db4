#pragma once

#include "NgKit.hpp"

// The kit of a build without the Newgrounds.io client: it makes no core, so nothing is sent.
class NullNgKit : public NgKit {
public:
    std::unique_ptr<NgCore> create(const std::string& api) override;
    std::unique_ptr<NgCore> createAndCheckSession(
        const std::string& api, const std::optional<std::string>& sessionId) override;
};
