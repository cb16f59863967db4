#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One application's connection through the Newgrounds.io client kit: what NGio asks of the kit's
// core. Replies come back through the handlers, on the main thread.
class NgCore {
public:
    using Handler = std::function<void()>;

    struct ScoreBoard {
        int id = 0;
        std::optional<std::string> name;
    };

    virtual ~NgCore() = default;

    virtual void initEncryption(const std::string& key) = 0;
    virtual bool attemptingLogin() const = 0;
    // Adds a listener to the core's login signal.
    virtual void onLogin(Handler handler) = 0;
    virtual void requestLogin(Handler onLoggedIn) = 0;
    virtual std::string userName() const = 0;
    virtual std::string sessionId() const = 0;

    virtual void requestMedals(Handler onFetched) = 0;
    virtual void requestScoreBoards(Handler onFetched) = 0;
    // Whether the medal is unlocked; none when the kit holds no medal of that id.
    virtual std::optional<bool> medalUnlocked(int id) const = 0;
    virtual void sendMedalUnlock(int id) = 0;
    // In the kit's order.
    virtual std::vector<ScoreBoard> scoreBoards() const = 0;
    virtual void postScore(int boardId, int score, const std::string& tag) = 0;

    virtual void logEvent(const std::string& event) = 0;
    // The reply's result data goes to onData.
    virtual void getCurrentVersion(const std::string& version,
                                   std::function<void(const nlohmann::json& data)> onData) = 0;
};
