/*
 * Builds notes and receptors from a small chart and checks their order, side, place, skin and hold
 * pieces, then makes single notes by hand for downscroll and the hit window. A song has to be set
 * before the play state generates from it, and the tempo fixes how long a hold piece is. The song,
 * story mode and running tweens are global, so the fixture clears them after each test.
 */
#include "BuiltAssets.hpp"
#include "Conductor.hpp"
#include "Note.hpp"
#include "PlayState.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// 100 bpm: a step is 150 ms.
const std::string CHART = R"({"song":{"song":"SONGNAME","bpm":100,"speed":1,"needsVoices":false,"notes":[
    {"mustHitSection":true,"sectionNotes":[[0,1,0],[300,5,0],[150,0,450]]},
    {"mustHitSection":false,"sectionNotes":[[1200,4,0],[1000,2,149],[900,7,300]]}
]}})";

std::shared_ptr<SongData> chartNamed(const std::string& name) {
    // Works on a copy, so the shared chart keeps its placeholder. The name matters because the
    // note skin is chosen by it; 8 is the placeholder's length.
    std::string text = CHART;
    text.replace(text.find("SONGNAME"), 8, name);
    return std::make_shared<SongData>(Song::parseJSONshit(text));
}

class NoteTest : public ::testing::Test {
protected:
    void TearDown() override {
        PlayState::SONG.reset();
        PlayState::isStoryMode = false;
        flx::G::tweens.clear();
    }

    BuiltAssets assets;
};

}  // namespace

TEST_F(NoteTest, ChartBecomesTimeOrderedNotesWithHoldPieces) {
    PlayState::SONG = chartNamed("Test");
    PlayState play;
    play.generateSong("test");

    EXPECT_TRUE(play.generatedMusic);
    EXPECT_EQ(play.curSong, "Test");
    EXPECT_EQ(Conductor::stepCrochet, 150);
    ASSERT_TRUE(play.notes && play.contains(play.notes));

    // Chart lanes 4 to 7 belong to the side the section is not for: lane 5 in a player section
    // becomes lane 1 of the opponent, and lane 7 in an opponent section lane 3 of the player. A
    // hold gives one piece per full step, starting a step after its head: 300 ms from 900 gives
    // pieces at 1050 and 1200. At 1200 the plain note precedes the piece because its chart entry
    // comes first.
    struct Expected {
        double time;
        int lane;
        bool player;
        bool sustain;
    };
    // Chart order breaks ties; 149 ms of hold makes no piece, 450 ms three.
    const std::vector<Expected> expected{
        {0, 1, true, false},    {150, 0, true, false}, {300, 1, false, false}, {300, 0, true, true},
        {450, 0, true, true},   {600, 0, true, true},  {900, 3, true, false},  {1000, 2, false, false},
        {1050, 3, true, true},  {1200, 0, true, false}, {1200, 3, true, true},
    };
    // A fatal check, since the loop and the lines after it index by the expected size.
    ASSERT_EQ(play.unspawnNotes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Note& note = *play.unspawnNotes[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(note.strumTime, expected[i].time);
        EXPECT_EQ(note.noteData, expected[i].lane);
        EXPECT_EQ(note.mustPress, expected[i].player);
        EXPECT_EQ(note.isSustainNote, expected[i].sustain);
        EXPECT_EQ(note.scrollFactor, flx::Point(0, 0));
        // Lanes are 112 apart from 50, and the player's side lies 640 further right: lane 1 of the
        // player is at 50 + 112 + 640 = 802.
        const double laneX = 50 + 112 * expected[i].lane + (expected[i].player ? 640 : 0);
        if (!note.isSustainNote) {
            EXPECT_DOUBLE_EQ(note.x, laneX);
            EXPECT_EQ(note.animation.name(), std::string(std::array{"purple", "blue", "green", "red"}[note.noteData]) + "Scroll");
        } else {
            // Centred under the heads of its lane.
            EXPECT_NEAR(note.x + note.width / 2, laneX + play.unspawnNotes[0]->width / 2, 1e-9);
            EXPECT_DOUBLE_EQ(note.alpha(), 0.6);
        }
    }

    // Within one hold every piece but the last is stretched over a step; the last stays an end.
    const Note& head = *play.unspawnNotes[1];
    // The link follows the order in which notes were made, not the sorted list: the opponent's
    // note at index 2 lies between the two but is not the predecessor.
    EXPECT_EQ(play.unspawnNotes[3]->prevNote, &head);
    EXPECT_EQ(play.unspawnNotes[4]->prevNote, play.unspawnNotes[3].get());
    EXPECT_EQ(play.unspawnNotes[3]->animation.name(), "purplehold");
    // The end piece keeps its plain scale and serves as the reference; the others are 150 / 100 *
    // 1.8 = 2.7 times as tall.
    EXPECT_DOUBLE_EQ(play.unspawnNotes[3]->scale.y, play.unspawnNotes[5]->scale.y * 150 / 100 * 1.8);
    EXPECT_EQ(play.unspawnNotes[5]->animation.name(), "purpleholdend");
    EXPECT_EQ(play.unspawnNotes[0]->prevNote, play.unspawnNotes[0].get()) << "the first note is its own predecessor";
}

TEST_F(NoteTest, SkinsAndReceptorRowsBySong) {
    struct Case {
        std::string song;
        std::string sheet;
        std::string holdSheet;
        bool pixel;
    };
    for (const Case& c : std::vector<Case>{
             {"Test", "images/NOTE_assets.xml", "images/NOTE_assets.xml", false},
             {"Senpai", "images/weeb/NOTE_assets_week6.xml", "images/weeb/NOTE_assets_week6.xml", false},
             {"senpai-pixel", "images/weeb/arrow_pixel.png", "images/weeb/arrow_pixel_hold.png", true},
         }) {
        SCOPED_TRACE(c.song);
        PlayState::SONG = chartNamed(c.song);
        // In story mode the receptors stand at their final height at once; otherwise they would
        // start 10 higher and the check for 50 would fail.
        PlayState::isStoryMode = true;
        PlayState play;
        play.generateSong(c.song);
        // Index 1 is the head of the purple hold and index 5 its end piece, so both sheets of a
        // skin are covered.
        const Note& note = *play.unspawnNotes[1];
        const Note& end = *play.unspawnNotes[5];
        EXPECT_TRUE(note.frames()->source().ends_with(c.sheet)) << note.frames()->source();
        EXPECT_TRUE(end.frames()->source().ends_with(c.holdSheet)) << end.frames()->source();
        EXPECT_EQ(end.animation.name(), "purpleholdend");
        // A pixel hold is a cell as wide as its sheet's, so it is not centred, only shifted.
        EXPECT_NEAR(end.x, c.pixel ? note.x + 23.8 : note.x + note.width / 2 - end.width / 2, 1e-9);
        EXPECT_EQ(note.antialiasing, !c.pixel);

        // The receptors take their height from the strum line and are added to these groups, so
        // all three must exist before the calls.
        play.strumLine = flx::make<flx::Sprite>(0, 50);
        play.strumLineNotes = flx::make<flx::Group<flx::Sprite>>();
        play.playerStrums = flx::make<flx::Group<flx::Sprite>>();
        // Side 0 goes first, so members 0 to 3 are the opponent's receptors and 4 to 7 the
        // player's; the index arithmetic below relies on it.
        play.generateStaticArrows(0);
        play.generateStaticArrows(1);
        ASSERT_EQ(play.strumLineNotes->length(), 8u);
        ASSERT_EQ(play.playerStrums->length(), 4u);
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < 4; ++i) {
                const flx::Sprite& receptor = *play.strumLineNotes->members[std::size_t(s * 4 + i)];
                EXPECT_DOUBLE_EQ(receptor.x, 50 + 112 * i + 640 * s);
                EXPECT_EQ(receptor.y, 50);
                EXPECT_EQ(receptor.ID, i);
                EXPECT_EQ(receptor.animation.name(), "static");
                for (const char* name : {"static", "pressed", "confirm"}) EXPECT_TRUE(receptor.animation.exists(name));
                if (s == 1) {
                    // The player's group shares the sprite with the full row; it is not a copy.
                    EXPECT_EQ(play.playerStrums->members[std::size_t(i)].get(), &receptor);
                }
            }
        }
        // A receptor shares its left edge with the notes of its lane and side.
        for (const auto& head : play.unspawnNotes) {
            if (head->isSustainNote) continue;
            const auto& receptor = play.strumLineNotes->members[std::size_t((head->mustPress ? 4 : 0) + head->noteData)];
            EXPECT_DOUBLE_EQ(receptor->x, head->x) << head->strumTime;
        }
    }
}

TEST_F(NoteTest, LoneHoldPieceAndDownscroll) {
    PlayState::SONG = chartNamed("Test");
    // The stretch is worked out from the current tempo while the note is built, so the tempo is
    // set first.
    Conductor::changeBPM(100);
    Note lone(0, 2, nullptr, true);
    EXPECT_EQ(lone.prevNote, &lone);
    EXPECT_EQ(lone.animation.name(), "greenhold") << "its own predecessor, so stretched as a piece";
    EXPECT_NEAR(lone.scale.y / lone.scale.x, 150.0 / 100 * 1.8, 1e-9);
    EXPECT_FALSE(lone.flipY);

    flx::G::save.data()["downscroll"] = true;
    Note head(0, 2);
    Note piece(150, 2, &head, true);
    // The setting is read during construction, so it can be erased before the checks. Only the
    // hold piece is flipped, not the head.
    flx::G::save.data().erase("downscroll");
    EXPECT_FALSE(head.flipY);
    EXPECT_TRUE(piece.flipY);
}

TEST_F(NoteTest, ReceptorsFadeInOutsideStoryMode) {
    PlayState::SONG = chartNamed("Test");
    PlayState play;
    play.strumLine = flx::make<flx::Sprite>(0, 50);
    play.strumLineNotes = flx::make<flx::Group<flx::Sprite>>();
    play.playerStrums = flx::make<flx::Group<flx::Sprite>>();
    play.generateStaticArrows(1);
    const flx::Sprite& last = *play.strumLineNotes->members[3];
    EXPECT_EQ(last.y, 40);
    EXPECT_EQ(last.alpha(), 0);
    // Three seconds of tween time, enough for the receptor to sink from 40 to 50 and become
    // opaque.
    for (int i = 0; i < 30; ++i) flx::G::tweens.update(0.1);
    EXPECT_EQ(last.y, 50);
    EXPECT_EQ(last.alpha(), 1);
}

TEST_F(NoteTest, HitWindowFlags) {
    Conductor::songPosition = 1000;
    // The window is lopsided: a player's note can be hit from less than half a zone early to less
    // than a full zone late. Both edges are excluded, so at exactly one zone late it is neither
    // hittable nor too late. An opponent's note counts as hit once its time is reached.
    const double zone = Conductor::safeZoneOffset;
    struct Case {
        double time;
        bool player;
        bool canBeHit;
        bool tooLate;
        bool wasGoodHit;
    };
    for (const Case& c : std::vector<Case>{
             {1000 + 0.5 * zone, true, false, false, false},
             {1000 + 0.5 * zone - 0.01, true, true, false, false},
             {1000 - zone, true, false, false, false},
             {1000 - zone - 0.01, true, false, true, false},
             {1000, false, false, false, true},
             {1000.01, false, false, false, false},
         }) {
        SCOPED_TRACE(c.time);
        Note note(c.time, 0);
        note.mustPress = c.player;
        note.update(0);
        EXPECT_EQ(note.canBeHit, c.canBeHit);
        EXPECT_EQ(note.tooLate, c.tooLate);
        EXPECT_EQ(note.wasGoodHit, c.wasGoodHit);
        EXPECT_EQ(note.alpha(), c.tooLate ? 0.3 : 1);
    }
}

// Without assets, so that making the notes costs little.
TEST(NoteGeneration, HugeOrBrokenSustainsStayBounded) {
    // Made in memory, as the chart editor does, so the reader's checks have not run.
    PlayState::SONG = std::make_shared<SongData>(nlohmann::ordered_json::parse(R"({"song":"Test","bpm":100,"speed":1,
        "notes":[{"mustHitSection":true,"sectionNotes":[[0,0,-5000],[10,1,"long"],[20,2,1e12]]}]})"));
    PlayState play;
    play.generateSong("test");
    // At 150 ms a step, 1e12 ms would ask for more than six billion pieces; the total, heads
    // included, stops at the limit. The negative and the textual length give no pieces, so the
    // first two notes are plain heads.
    EXPECT_EQ(long(play.unspawnNotes.size()), Song::maxNotesWithPieces);
    EXPECT_FALSE(play.unspawnNotes[0]->isSustainNote);
    EXPECT_FALSE(play.unspawnNotes[1]->isSustainNote);
    // There is no fixture here to clear the song.
    PlayState::SONG.reset();
}
