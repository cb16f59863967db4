#pragma once

#include <map>
#include <string>

// Best scores, one per song, week and difficulty, kept in the save key "songScores".
class Highscore {
public:
    // Best-score key to score.
    static inline std::map<std::string, int> songScores;

    // The song with the difficulty's suffix: "-easy" for 0, "-hard" for 2, none otherwise.
    static std::string formatSong(const std::string& song, int diff);

    // Posts to the online service when logged in, then keeps the score when it beats the best.
    static void saveScore(const std::string& song, int score = 0, int diff = 0);
    static void saveWeekScore(int week = 1, int score = 0, int diff = 0);

    // Sets the entry, stores the whole map in the save slot and flushes it.
    static void setScore(const std::string& key, int score);

    // The best score; a key never stored is first stored as 0.
    static int getScore(const std::string& song, int diff);
    static int getWeekScore(int week, int diff);

    // Takes the saved map when the save slot holds one.
    static void load();

private:
    static void saveBest(const std::string& key, int score);
    static int getBest(const std::string& key);
};
