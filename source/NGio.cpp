/*
 * Runs the Newgrounds.io connection through the static core, which the constructor or noLogin
 * takes from the kit. A login, requested here or already under way, ends in onNGLogin, which sets
 * isLoggedIn and asks for medals and score boards; until then postScore and unlockMedal do
 * nothing. Without a core nothing is sent, though noLogin still sets GAME_VER and logEvent still
 * traces.
 */
#include "NGio.hpp"

#include "CoolUtil.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"

namespace {

constexpr const char* SCORE_TAG = "Uhh meow?";

void onCurrentVersion(const nlohmann::json& data) {
    // A reply without the field changes nothing.
    auto version = data.find("current_version");
    if (version == data.end() || !version->is_string()) return;
    NGio::GAME_VER = version->get<std::string>();
    // Cuts at the first space: "v1.2 beta" gives "v1.2". Without a space, find returns npos and
    // the whole text stays.
    NGio::GAME_VER_NUMS = CoolUtil::trim(NGio::GAME_VER.substr(0, NGio::GAME_VER.find(' ')));
    FLX_TRACE("CURRENT NG VERSION: {}", flx::Trace::printable(NGio::GAME_VER));
    FLX_TRACE("CURRENT NG VERSION: {}", flx::Trace::printable(NGio::GAME_VER_NUMS));
    NGio::gotOnlineVer = true;
}

}  // namespace

// The kit's verbose logging stays off: it would print the session id.
NGio::NGio(const std::string& api, const std::string& encKey,
           const std::optional<std::string>& sessionId) {
    FLX_TRACE("connecting to newgrounds");
    core = kit->createAndCheckSession(api, sessionId);
    if (!core) return;
    core->initEncryption(encKey);
    FLX_TRACE("{}", core->attemptingLogin() ? "true" : "false");
    // A login already under way gets a listener instead of a second request; both ways lead to
    // onNGLogin.
    if (!core->attemptingLogin()) {
        core->requestLogin(onNGLogin);
    } else {
        FLX_TRACE("attempting login");
        core->onLogin(onNGLogin);
    }
}

void NGio::noLogin(const std::string& api, const std::optional<std::string>& appVersion) {
    FLX_TRACE("INIT NOLOGIN");
    GAME_VER = fmt::format("v{}", appVersion.value_or("null"));
    if (api.empty()) return;
    core = kit->create(api);
    if (!core) return;
    flx::G::timers.start(2.0, [](flx::Timer&) {
        // The static core is looked up when the timer fires, so it is tested again: it may have
        // changed in those two seconds.
        if (core) core->getCurrentVersion(GAME_VER, onCurrentVersion);
    });
}

void NGio::postScore(int score, const std::optional<std::string>& song) {
    if (!isLoggedIn || !core) return;
    for (const NgCore::ScoreBoard& board : core->scoreBoards()) {
        if (board.name == song) core->postScore(board.id, score, SCORE_TAG);
    }
}

void NGio::unlockMedal(int id) {
    if (!isLoggedIn || !core) return;
    // The optional has to hold false: a medal the kit doesn't know compares unequal and sends
    // nothing.
    if (core->medalUnlocked(id) == false) core->sendMedalUnlock(id);
}

void NGio::logEvent(const std::string& event) {
    if (core) core->logEvent(event);
    FLX_TRACE("should have logged: {}", event);
}

void NGio::onNGLogin() {
    FLX_TRACE("logged in! user:{}", flx::Trace::printable(core->userName()));
    isLoggedIn = true;
    flx::G::save.data()["sessionId"] = core->sessionId();
    core->requestMedals(onNGMedalFetch);
    core->requestScoreBoards(onNGBoardsFetch);
    ngDataLoaded.dispatch();
}

void NGio::onNGMedalFetch() {}

void NGio::onNGBoardsFetch() { FLX_TRACE("shoulda got score by NOW!"); }

void NGio::onNGScoresFetch() {
    scoreboardsLoaded = true;
    ngScoresLoaded.dispatch();
}
