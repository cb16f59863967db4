/*
 * Keeps the best scores in one static map and copies the whole map to the save slot at each
 * change. Songs and weeks share the map, with keys built by formatSong. Call load before the first
 * read or save of a score: setScore replaces the stored map with the one in memory, and even a
 * read can get there through getBest.
 */
#include "Highscore.hpp"

#include "NGio.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"

namespace {

std::string weekName(int week) { return "week" + std::to_string(week); }

}  // namespace

std::string Highscore::formatSong(const std::string& song, int diff) {
    if (diff == 0) return song + "-easy";
    if (diff == 2) return song + "-hard";
    return song;
}

void Highscore::saveScore(const std::string& song, int score, int diff) {
    std::string key = formatSong(song, diff);
    // The score is posted whether or not it is a new best, and under the bare song name, without
    // the difficulty.
    if (NGio::isLoggedIn) NGio::postScore(score, song);
    saveBest(key, score);
}

void Highscore::saveWeekScore(int week, int score, int diff) {
    // Week 3 on difficulty 2 is kept under "week3-hard".
    std::string key = formatSong(weekName(week), diff);
    if (NGio::isLoggedIn) NGio::postScore(score, "Week " + std::to_string(week));
    saveBest(key, score);
}

void Highscore::saveBest(const std::string& key, int score) {
    auto it = songScores.find(key);
    // A first score is stored whatever its value; after that an equal score writes nothing.
    if (it == songScores.end() || score > it->second) setScore(key, score);
}

void Highscore::setScore(const std::string& key, int score) {
    songScores[key] = score;
    flx::G::save.data()["songScores"] = songScores;
    flx::G::save.flush();
}

int Highscore::getBest(const std::string& key) {
    if (!songScores.contains(key)) setScore(key, 0);
    return songScores[key];
}

int Highscore::getScore(const std::string& song, int diff) { return getBest(formatSong(song, diff)); }

int Highscore::getWeekScore(int week, int diff) { return getBest(formatSong(weekName(week), diff)); }

void Highscore::load() {
    const nlohmann::json& data = flx::G::save.data();
    auto saved = data.find("songScores");
    // Anything but a map keeps the scores in memory; an entry that is not a number is dropped.
    if (saved == data.end() || !saved->is_object()) return;
    std::map<std::string, int> scores;
    for (const auto& [key, value] : saved->items()) {
        if (value.is_number()) scores[key] = flx::Haxe::toInt(value.get<double>());
    }
    // The map is replaced, not merged: scores held only in memory are gone after a load.
    songScores = std::move(scores);
}
