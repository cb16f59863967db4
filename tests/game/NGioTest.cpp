/*
 * Exercises login, medals, score boards and the version query against a fake kit instead of the
 * network. The kit builds cores that write their requests to one shared log, which also keeps the
 * login and version handlers, so a test plays the server by calling them when it chooses. The
 * service keeps its core, kit, flags and signals in statics, so the fixture restores them before
 * and after each test. Trace lines are collected through a sink and compared as plain messages.
 */
#include "Highscore.hpp"
#include "NGio.hpp"

#include "TempSaveSlot.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// A kit that records every call and answers only when the test says so.
struct KitLog {
    std::vector<std::string> calls;
    // Filled by either onLogin or requestLogin, so a test completes the login the same way
    // whichever route was taken.
    NgCore::Handler loginHandler;
    std::function<void(const Json&)> versionHandler;
    bool attemptingLogin = false;
    // Maps a medal id to whether it is unlocked; an id that is absent stands for a medal the
    // service does not know.
    std::map<int, bool> medals;
    std::vector<NgCore::ScoreBoard> boards;
};

class FakeNgCore : public NgCore {
public:
    explicit FakeNgCore(KitLog& log) : log_(log) {}

    void initEncryption(const std::string& key) override { log_.calls.push_back("initEncryption " + key); }
    bool attemptingLogin() const override { return log_.attemptingLogin; }
    void onLogin(Handler handler) override {
        log_.calls.push_back("onLogin");
        log_.loginHandler = std::move(handler);
    }
    void requestLogin(Handler onLoggedIn) override {
        log_.calls.push_back("requestLogin");
        log_.loginHandler = std::move(onLoggedIn);
    }
    std::string userName() const override { return "tester"; }
    // A recognisable value: the login test expects it in the save data and checks that it does not
    // turn up in the trace.
    std::string sessionId() const override { return "secret-session"; }
    void requestMedals(Handler onFetched) override {
        log_.calls.push_back("requestMedals");
        // Answered inside the call, unlike login and version, so one call of the login handler
        // runs the whole chain of requests.
        onFetched();
    }
    void requestScoreBoards(Handler onFetched) override {
        log_.calls.push_back("requestScoreBoards");
        onFetched();
    }
    // Three outcomes are kept apart: no value for an unknown id, false for a locked medal, true
    // for an unlocked one.
    std::optional<bool> medalUnlocked(int id) const override {
        auto it = log_.medals.find(id);
        return it == log_.medals.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    void sendMedalUnlock(int id) override { log_.calls.push_back("sendMedalUnlock " + std::to_string(id)); }
    std::vector<ScoreBoard> scoreBoards() const override { return log_.boards; }
    void postScore(int boardId, int score, const std::string& tag) override {
        log_.calls.push_back("postScore " + std::to_string(boardId) + " " + std::to_string(score) + " " + tag);
    }
    void logEvent(const std::string& event) override { log_.calls.push_back("logEvent " + event); }
    void getCurrentVersion(const std::string& version, std::function<void(const Json&)> onData) override {
        log_.calls.push_back("getCurrentVersion " + version);
        log_.versionHandler = std::move(onData);
    }

private:
    // A reference to the fixture's log, which must outlive the core. TearDown releases the static
    // core while the log still exists.
    KitLog& log_;
};

class FakeNgKit : public NgKit {
public:
    explicit FakeNgKit(KitLog& log) : log_(log) {}

    std::unique_ptr<NgCore> create(const std::string& api) override {
        log_.calls.push_back("create " + api);
        return std::make_unique<FakeNgCore>(log_);
    }
    std::unique_ptr<NgCore> createAndCheckSession(const std::string& api,
                                                  const std::optional<std::string>& sessionId) override {
        // A login without a saved session is logged with the word none, so the two cases can be
        // told apart.
        log_.calls.push_back("createAndCheckSession " + api + " " + sessionId.value_or("none"));
        return std::make_unique<FakeNgCore>(log_);
    }

private:
    KitLog& log_;
};

class NGioTest : public ::testing::Test {
protected:
    void SetUp() override {
        restoreStatics();
        flx::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        // The sink captures the fixture, so it is removed before the fixture's vector of lines
        // goes away.
        flx::Trace::setSink({});
        restoreStatics();
    }
    static void restoreStatics() {
        NGio::isLoggedIn = false;
        NGio::scoreboardsLoaded = false;
        NGio::GAME_VER.clear();
        NGio::GAME_VER_NUMS.clear();
        NGio::gotOnlineVer = false;
        // Handlers added by a test capture its local counters by reference and must not remain
        // once that test has returned.
        NGio::ngDataLoaded.removeAll();
        NGio::ngScoresLoaded.removeAll();
        NGio::core.reset();
        NGio::kit = flx::make<NullNgKit>();
        Highscore::songScores.clear();
        // A version request still waiting on its timer would otherwise fire in a later test.
        flx::G::timers.clear();
    }
    void useFakeKit() { NGio::kit = flx::make<FakeNgKit>(log); }
    // Trace lines without their module and line number.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const std::string& line : traces) {
            EXPECT_EQ(line.rfind("source/NGio:", 0), 0u) << line;
            // Cuts after the first colon and space, which end the module and line prefix. A
            // message with a colon of its own, such as "should have logged: start", therefore
            // stays whole.
            out.push_back(line.substr(line.find(": ") + 2));
        }
        return out;
    }
    void logIn() {
        useFakeKit();
        // The object is a temporary: what the login needs later is in the statics and the stored
        // handler, which is called after the object is gone.
        NGio("app-id", "key");
        log.loginHandler();
        // Drops the login's own calls, so that a test sees only those it causes itself.
        log.calls.clear();
        traces.clear();
    }

    TempSaveSlot slot;
    KitLog log;
    std::vector<std::string> traces;
};

TEST_F(NGioTest, DormantServiceSendsNothing) {
    NGio::postScore(100, "Bopeebo");
    NGio::unlockMedal(60960);
    NGio::logEvent("start");
    Highscore::saveScore("Bopeebo", 100, 1);
    NGio("app-id", "key");  // with the null kit there is no core to log in with
    EXPECT_FALSE(NGio::isLoggedIn);
    EXPECT_EQ(messages(), (std::vector<std::string>{"should have logged: start", "connecting to newgrounds"}));
    EXPECT_FALSE(flx::G::save.data().contains("sessionId"));

    // Installing a kit neither creates a core nor logs in, so the same calls still reach nothing.
    useFakeKit();
    NGio::postScore(100, "Bopeebo");
    NGio::unlockMedal(60960);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(NGioTest, NoLoginAsksForTheCurrentVersionTwoSecondsLater) {
    useFakeKit();
    NGio::noLogin("", std::nullopt);
    // The version gets its "v" in front even when none was given, which then reads "vnull".
    EXPECT_EQ(NGio::GAME_VER, "vnull");
    NGio::noLogin("", "0.2.7.1");
    EXPECT_EQ(NGio::GAME_VER, "v0.2.7.1");
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(flx::G::timers.size(), 0u);

    struct Case {
        Json reply;
        std::string version, numbers;
        bool got;
    };
    // A text reply replaces the version, and "1.4 beta" yields the numbers "1.4". A reply without
    // the key, or with a number in place of text, leaves the version as it was, the numbers empty
    // and the flag unset.
    const Case cases[] = {
        {{{"current_version", "1.4 beta"}}, "1.4 beta", "1.4", true},
        {{{"current_version", "2.0"}}, "2.0", "2.0", true},
        {{{"other", "1.4"}}, "v0.2.7.1", "", false},
        {{{"current_version", 3}}, "v0.2.7.1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        // Version, flag and timers would carry over from the case before, so each case starts from
        // the restored statics.
        restoreStatics();
        useFakeKit();
        log.calls.clear();
        traces.clear();
        NGio::noLogin("app-id", "0.2.7.1");
        // The core is created at once, but the request waits: nothing is sent at 1.9 s, and the
        // further 0.1 s reaches the two seconds.
        flx::G::timers.update(1.9);
        EXPECT_EQ(log.calls, std::vector<std::string>{"create app-id"});
        flx::G::timers.update(0.1);
        EXPECT_EQ(log.calls, (std::vector<std::string>{"create app-id", "getCurrentVersion v0.2.7.1"}));
        log.versionHandler(c.reply);
        EXPECT_EQ(NGio::GAME_VER, c.version);
        EXPECT_EQ(NGio::GAME_VER_NUMS, c.numbers);
        EXPECT_EQ(NGio::gotOnlineVer, c.got);
        std::vector<std::string> expected = {"INIT NOLOGIN"};
        if (c.got) {
            expected.push_back("CURRENT NG VERSION: " + c.version);
            expected.push_back("CURRENT NG VERSION: " + c.numbers);
        }
        EXPECT_EQ(messages(), expected);
    }
}

TEST_F(NGioTest, LoginRequestsMedalsAndBoardsAndKeepsTheSession) {
    useFakeKit();
    int dataLoaded = 0;
    NGio::ngDataLoaded.add([&] { ++dataLoaded; });
    NGio("app-id", "key", "old-session");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"createAndCheckSession app-id old-session", "initEncryption key",
                                                   "requestLogin"}));
    // Asking for a login is not enough; the flag changes only when the handler runs.
    EXPECT_FALSE(NGio::isLoggedIn);
    log.loginHandler();
    EXPECT_TRUE(NGio::isLoggedIn);
    EXPECT_EQ(dataLoaded, 1);
    EXPECT_EQ(flx::G::save.data()["sessionId"], "secret-session");
    EXPECT_EQ(log.calls.back(), "requestScoreBoards");
    EXPECT_EQ(log.calls[log.calls.size() - 2], "requestMedals");
    EXPECT_EQ(messages(), (std::vector<std::string>{"connecting to newgrounds", "false", "logged in! user:tester",
                                                    "shoulda got score by NOW!"}));

    // A login already under way gets the handler on its signal instead.
    log = {};
    // Has to be set before the constructor runs, which reads it to choose between waiting on the
    // signal and requesting a login. The value is also the second trace message.
    log.attemptingLogin = true;
    traces.clear();
    NGio("app-id", "key");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"createAndCheckSession app-id none", "initEncryption key", "onLogin"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{"connecting to newgrounds", "true", "attempting login"}));
    for (const std::string& line : traces) EXPECT_EQ(line.find("secret-session"), std::string::npos);
}

TEST_F(NGioTest, LoggedInScoresGoToEveryBoardOfTheNameAndLockedMedalsUnlock) {
    logIn();
    // Two boards share a name and both receive the score. Board 4 has no name and is reached only
    // by the post that gives none.
    log.boards = {{1, "Bopeebo"}, {2, "Week 1"}, {3, "Bopeebo"}, {4, std::nullopt}};
    log.medals = {{60960, false}, {60961, true}};

    Highscore::saveScore("Bopeebo", 5000, 2);
    Highscore::saveScore("Bopeebo", 10, 2);  // posted, though it is no best
    // The week's number becomes the board name "Week 1" for posting, but the key "week1-easy" in
    // the local scores.
    Highscore::saveWeekScore(1, 700, 0);
    NGio::postScore(1, std::nullopt);
    NGio::unlockMedal(60960);
    NGio::unlockMedal(60961);
    // An unknown medal is skipped like one already unlocked, so of the three ids only 60960 is
    // sent.
    NGio::unlockMedal(12345);
    NGio::logEvent("start");
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "postScore 1 5000 Uhh meow?", "postScore 3 5000 Uhh meow?",
                             "postScore 1 10 Uhh meow?", "postScore 3 10 Uhh meow?",
                             "postScore 2 700 Uhh meow?", "postScore 4 1 Uhh meow?",
                             "sendMedalUnlock 60960", "logEvent start"}));
    EXPECT_EQ(Highscore::songScores, (std::map<std::string, int>{{"Bopeebo-hard", 5000}, {"week1-easy", 700}}));

    int scoresLoaded = 0;
    // Added after the login, so the count of one comes from the direct call below.
    NGio::ngScoresLoaded.add([&] { ++scoresLoaded; });
    NGio::onNGScoresFetch();
    EXPECT_TRUE(NGio::scoreboardsLoaded);
    EXPECT_EQ(scoresLoaded, 1);
}

}  // namespace
