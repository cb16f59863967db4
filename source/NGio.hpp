#pragma once

#include "NgCore.hpp"
#include "NgKit.hpp"
#include "NullNgKit.hpp"

#include "flx/core/Ref.hpp"
#include "flx/util/Signal.hpp"

#include <memory>
#include <optional>
#include <string>

// The Newgrounds.io service: login, medals, score boards, events and the service's current
// version. Nothing starts it, so it stays logged out and sends nothing; it works once a caller
// constructs it with an application id and an encryption key and a real kit is set.
class NGio {
public:
    static inline bool isLoggedIn = false;
    static inline bool scoreboardsLoaded = false;
    // Dispatched after login, once medals and boards are requested.
    static inline flx::Signal<> ngDataLoaded;
    static inline flx::Signal<> ngScoresLoaded;
    // "v" + the application's version, later the service's current version.
    static inline std::string GAME_VER;
    // The first word of the service's current version.
    static inline std::string GAME_VER_NUMS;
    static inline bool gotOnlineVer = false;

    // The client kit, and the core it made for the application (none before a start).
    static inline flx::Ref<NgKit> kit = flx::make<NullNgKit>();
    static inline std::unique_ptr<NgCore> core;

    // Opens a session and logs in.
    NGio(const std::string& api, const std::string& encKey,
         const std::optional<std::string>& sessionId = std::nullopt);

    // A core without a session that asks, two seconds later, for the service's current version.
    // appVersion is the application's version (none reads as "null").
    static void noLogin(const std::string& api, const std::optional<std::string>& appVersion);
    // When logged in: the score goes to every board whose name is song.
    static void postScore(int score, const std::optional<std::string>& song);
    // When logged in: a locked medal is unlocked.
    static void unlockMedal(int id);
    static void logEvent(const std::string& event);

    static void onNGLogin();
    static void onNGMedalFetch();
    static void onNGBoardsFetch();
    static void onNGScoresFetch();
};
