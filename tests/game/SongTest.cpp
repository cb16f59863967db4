/*
 * Feeds chart texts straight to Song::parseJSONshit and checks how tolerant it is. Unknown keys
 * are kept and fields of the wrong type read as defaults, while a chart that cannot be parsed or
 * played is refused with an error.
 */
#include "Song.hpp"

#include <gtest/gtest.h>

#include <string>

// Run with validScore false and with the key absent; both must read as true.
TEST(Song, ReaderKeepsUnknownKeysAndForcesValidScore) {
    for (const std::string validScore : {R"(,"validScore":false)", ""}) {
        SongData chart = Song::parseJSONshit(
            R"({"song":{"song":"Bopeebo","bpm":100,"speed":1,"extra":[1,2])" + validScore +
            R"(,"notes":[{"sectionNotes":[[1500,6,0]],"mustHitSection":true,"lengthInSteps":16,"mine":"x"}]}})");
        EXPECT_TRUE(chart.validScore());
        EXPECT_EQ(chart.json()["extra"], nlohmann::ordered_json::array({1, 2}));
        EXPECT_EQ(chart.section(0).json()["mine"], "x");
        auto notes = chart.section(0).sectionNotes();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_DOUBLE_EQ(notes[0].strumTime, 1500);
        EXPECT_DOUBLE_EQ(notes[0].noteData, 6);
    }
}

// The accessors do not convert: the text "16" reads as 0, the number 7 as an empty string and the
// number 1 as false. The JSON underneath stays as it was.
TEST(Song, WrongTypesReadAsMissing) {
    SongData chart = Song::parseJSONshit(
        R"({"song":{"song":7,"bpm":120,"speed":2,"player1":[],"needsVoices":1,"notes":[{"lengthInSteps":"16","sectionNotes":[[100,"x"]]}]}})");
    EXPECT_EQ(chart.song(), "");
    EXPECT_EQ(chart.player1(), "");
    EXPECT_FALSE(chart.needsVoices());
    EXPECT_EQ(chart.section(0).lengthInSteps(), 0);
    auto notes = chart.section(0).sectionNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_DOUBLE_EQ(notes[0].strumTime, 100);
    EXPECT_DOUBLE_EQ(notes[0].noteData, 0);
    EXPECT_EQ(chart.json()["player1"], nlohmann::ordered_json::array()) << "the record keeps what it read";
}

// A playable chart needs a positive tempo and a finite speed above zero; 1e999 does not fit a
// double.
TEST(Song, UnreadableOrUnplayableChartsFailNamingTheChart) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const std::string& text : {
             std::string(""),
             std::string("not json"),
             std::string(R"({"nosong":{}})"),
             std::string(R"({"song":{"bpm":100}})"),
             std::string(R"({"song":{"bpm":0,"speed":1,"notes":[]}})"),
             std::string(R"({"song":{"bpm":100,"speed":1e999,"notes":[]}})"),
             std::string(R"({"song":{"bpm":100,"notes":[]}})"),
             std::string(R"({"song":{"bpm":100,"speed":0,"notes":[]}})"),
             std::string(R"({"song":{"bpm":100,"speed":-1,"notes":[]}})"),
             std::string(R"({"song":{"bpm":100,"speed":"fast","notes":[]}})"),
             std::string(R"({"song":{"bpm":100,"speed":1,"notes":[{"sectionNotes":[[0,1,1e12]]}]}})"),
             R"({"song":{"bpm":100,"notes":[],"x":)" + deep + "}}",
         }) {
        // Caught by hand because the message matters too. The JSON library's own exceptions are
        // not runtime_errors, so a parse error has to arrive converted, with the path added.
        try {
            Song::parseJSONshit(text, "data/test/test.json");
            ADD_FAILURE() << "accepted: " << text.substr(0, 60);
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("data/test/test.json"), std::string::npos) << error.what();
        }
    }
}
