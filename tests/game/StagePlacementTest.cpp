/*
 * Walks the songs of a table through one started game and compares what creation leaves behind
 * (stage, zooms, character places, camera and draw order) with each row. The song, mode and week
 * travel through PlayState's static members, so they are set before the state is made, and the
 * fixture resets them afterwards. A PlayState subclass copies the camera values at the end of its
 * own creation, while everything else is read from the entered state.
 */
#include "CoolUtil.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "PlaySelection.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"

#include "flx/display/Trail.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps what the creation left, before any update moves the camera's target.
class PlacementProbe : public PlayState {
public:
    void create() override {
        // The base creation has to run first: the two copies below read the camera target and the
        // camera it sets up.
        PlayState::create();
        startPoint = {camFollow->x, camFollow->y};
        zoomAtCreate = camGame->zoom;
    }

    flx::Point startPoint;
    double zoomAtCreate = 0;
};

// One row: song, week and story are the inputs, the rest is what the test expects. Rows are filled
// by position, so a field added or moved here shifts the meaning of the values in every row below.
struct Placement {
    std::string song;
    int week;
    bool story;
    std::string stage;
    // Expected both as the stage's default zoom and as the camera's zoom at the end of creation.
    // Outside story mode the camera must also still be there during the count down.
    double zoom;
    std::string girlfriend;
    std::string opponent;  // the chart's player2
    // Final position, with every offset already applied, not the stage's base position.
    flx::Point dad;
    // The camera's start point from the opponent's graphic midpoint where the opponent ends up.
    flx::Point fromDad;
    flx::Point boyfriend;
    flx::Point gf;
    // The members from the first character piece to the receptors, back to front.
    std::string order;
};

// The three orders are compared as whole strings with what orderOf() joins, so names are split by
// single spaces. They must stay above PLACEMENTS, which copies them while it is initialised:
// within one file that happens from top to bottom.
const std::string PLAIN = "gf dad boyfriend";
// The limo lies between the girlfriend, who is drawn behind it, and the two singers, who are drawn
// over it.
const std::string LIMO = "fastCar gf limo dad boyfriend";
// Also serves as the switch for the trail checks at the end of the test.
const std::string TRAIL = "trail gf dad boyfriend";

// Tutorial has two rows because the mode changes the camera: its start point is 300 left of the
// opponent's midpoint outside story mode and 300 right of it in story mode.
const std::vector<Placement> PLACEMENTS{
    {"Tutorial", 0, false, "stage", 0.9, "gf", "gf", {400, 130}, {-300, -30}, {770, 450}, {400, 130}, PLAIN},
    {"Tutorial", 0, true, "stage", 0.9, "gf", "gf", {400, 130}, {300, -30}, {770, 450}, {400, 130}, PLAIN},
    {"Bopeebo", 1, false, "stage", 0.9, "gf", "dad", {100, 100}, {400, 0}, {770, 450}, {400, 130}, PLAIN},
    {"Fresh", 1, false, "stage", 0.9, "gf", "dad", {100, 100}, {400, 0}, {770, 450}, {400, 130}, PLAIN},
    {"Dadbattle", 1, false, "stage", 0.9, "gf", "dad", {100, 100}, {400, 0}, {770, 450}, {400, 130}, PLAIN},
    {"Spookeez", 2, false, "spooky", 1.05, "gf", "spooky", {100, 300}, {0, -200}, {770, 450}, {400, 130}, PLAIN},
    {"South", 2, false, "spooky", 1.05, "gf", "spooky", {100, 300}, {0, -200}, {770, 450}, {400, 130}, PLAIN},
    {"Monster", 2, false, "spooky", 1.05, "gf", "monster", {100, 200}, {0, -100}, {770, 450}, {400, 130}, PLAIN},
    {"Pico", 3, false, "philly", 1.05, "gf", "pico", {100, 400}, {600, -300}, {770, 450}, {400, 130}, PLAIN},
    {"Philly", 3, false, "philly", 1.05, "gf", "pico", {100, 400}, {600, -300}, {770, 450}, {400, 130}, PLAIN},
    {"Blammed", 3, false, "philly", 1.05, "gf", "pico", {100, 400}, {600, -300}, {770, 450}, {400, 130}, PLAIN},
    {"Satin-Panties", 4, false, "limo", 0.9, "gf-car", "mom-car", {100, 100}, {0, 0}, {1030, 230}, {400, 130}, LIMO},
    {"High", 4, false, "limo", 0.9, "gf-car", "mom-car", {100, 100}, {0, 0}, {1030, 230}, {400, 130}, LIMO},
    {"Milf", 4, false, "limo", 0.9, "gf-car", "mom-car", {100, 100}, {0, 0}, {1030, 230}, {400, 130}, LIMO},
    {"Cocoa", 5, false, "mall", 0.8, "gf-christmas", "parents-christmas", {-400, 100}, {500, 0}, {970, 450},
     {400, 130}, PLAIN},
    {"Eggnog", 5, false, "mall", 0.8, "gf-christmas", "parents-christmas", {-400, 100}, {500, 0}, {970, 450},
     {400, 130}, PLAIN},
    // Moved down 130 as the opponent, then up 80 by the stage.
    {"Winter-Horrorland", 5, false, "mallEvil", 1.05, "gf-christmas", "monster-christmas", {100, 150}, {0, -50},
     {1090, 450}, {400, 130}, PLAIN},
    {"Senpai", 6, false, "school", 1.05, "gf", "senpai", {-50, 150}, {300, 0}, {770, 540}, {360, 180}, PLAIN},
    {"Roses", 6, false, "school", 1.05, "gf", "senpai-angry", {-50, 150}, {300, 0}, {770, 540}, {360, 180}, PLAIN},
    {"Thorns", 6, false, "schoolEvil", 1.05, "gf", "spirit", {-50, 130}, {300, 0}, {770, 540}, {360, 180}, TRAIL},
    {"Senpai-Pixel", 7, false, "school", 1.05, "gf-pixel", "senpai-pixel", {250, 460}, {300, 0}, {970, 670},
     {580, 430}, PLAIN},
    {"Roses-Pixel", 7, false, "school", 1.05, "gf-pixel", "senpai-angry-pixel", {250, 460}, {300, 0}, {970, 670},
     {580, 430}, PLAIN},
    {"Thorns-Pixel", 7, false, "schoolEvil", 1.05, "gf-pixel", "spirit-pixel", {-50, 200}, {300, 0}, {970, 670},
     {580, 430}, TRAIL},
    {"No-iPhone", 8, false, "spooky", 1.05, "gf-iphone", "monster-iphone", {100, 200}, {0, -100}, {770, 450},
     {400, 130}, PLAIN},
    {"Bad-Tutorial", 8, false, "stage", 0.9, "gf", "gf-bad", {400, 130}, {-300, -30}, {770, 450}, {400, 130}, PLAIN},
    {"Bad-Pico", 8, false, "philly", 1.05, "gf-bad", "pico-bad", {100, 400}, {600, -300}, {770, 450}, {400, 130},
     PLAIN},
};

class StagePlacement : public ::testing::Test {
protected:
    // Runs before the game member is destroyed, and also when an ASSERT has ended the test early.
    void TearDown() override { testsupport::resetPlaySelection(); }

    // Names of the play's members from the first character piece up to the receptors.
    static std::string orderOf(const PlacementProbe& ps) {
        std::vector<std::string> names;
        // Members are told apart by identity, not by type. The limo and the fast car are tested
        // for null first, since an empty slot would otherwise equal a limo this stage does not
        // have. Whatever comes before the first character piece is skipped as backdrop, but an
        // unknown member after it is listed as "prop", so scenery slipping in between the
        // characters breaks the comparison.
        for (const auto& member : ps.members) {
            if (member == ps.strumLineNotes) break;
            if (member == ps.gf) names.push_back("gf");
            else if (member == ps.dad) names.push_back("dad");
            else if (member == ps.boyfriend) names.push_back("boyfriend");
            else if (member && member == ps.limo) names.push_back("limo");
            else if (member && member == ps.fastCar) names.push_back("fastCar");
            else if (std::dynamic_pointer_cast<flx::Trail>(member)) names.push_back("trail");
            else if (!names.empty()) names.push_back("prop");
        }
        std::ostringstream out;
        for (std::size_t i = 0; i < names.size(); ++i) out << (i ? " " : "") << names[i];
        return out.str();
    }

    testsupport::StartedGame game;
};

}  // namespace

// Every song's stage, zoom, girlfriend, the three characters' places, the camera's start point
// and the draw order of the characters, as the creation leaves them.
TEST_F(StagePlacement, EverySongPlacesItsCharactersAndCamera) {
    for (const Placement& c : PLACEMENTS) {
        // Names the row in any failure, and tells the two Tutorial rows apart.
        SCOPED_TRACE(c.song + (c.story ? " in story mode" : ""));
        PlayState::SONG = std::make_shared<SongData>(
            Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(c.song), 1), c.song));
        PlayState::isStoryMode = c.story;
        PlayState::storyWeek = c.week;
        // Holding this reference keeps the state readable through ps for the rest of the pass.
        auto probe = flx::make<PlacementProbe>();
        game.enter(LoadingState::getNextState(probe));
        const PlacementProbe& ps = *probe;

        // The placements only make sense for this opponent, so a chart naming another one ends the
        // test here instead of failing on every position.
        ASSERT_EQ(PlayState::SONG->player2(), c.opponent);
        EXPECT_EQ(PlayState::curStage, c.stage);
        EXPECT_DOUBLE_EQ(ps.defaultCamZoom, c.zoom);
        EXPECT_DOUBLE_EQ(ps.zoomAtCreate, c.zoom);
        EXPECT_EQ(ps.gf->curCharacter, c.girlfriend);

        EXPECT_DOUBLE_EQ(ps.dad->x, c.dad.x);
        EXPECT_DOUBLE_EQ(ps.dad->y, c.dad.y);
        EXPECT_DOUBLE_EQ(ps.boyfriend->x, c.boyfriend.x);
        EXPECT_DOUBLE_EQ(ps.boyfriend->y, c.boyfriend.y);
        EXPECT_DOUBLE_EQ(ps.gf->x, c.gf.x);
        EXPECT_DOUBLE_EQ(ps.gf->y, c.gf.y);
        EXPECT_EQ(ps.gf->scrollFactor.x, 0.95);
        EXPECT_EQ(ps.gf->scrollFactor.y, 0.95);
        // These opponents stand exactly where she would, both at 400, 130, so she is still created
        // and placed but must be hidden.
        const bool inGirlfriendsPlace = c.opponent == "gf" || c.opponent == "gf-bad";
        EXPECT_EQ(ps.gf->visible, !inGirlfriendsPlace);

        // Taken from the live sprite, so the table holds only the offset and does not depend on
        // the size of the opponent's picture.
        const flx::Point midpoint = ps.dad->getGraphicMidpoint();
        EXPECT_DOUBLE_EQ(ps.startPoint.x, midpoint.x + c.fromDad.x);
        EXPECT_DOUBLE_EQ(ps.startPoint.y, midpoint.y + c.fromDad.y);
        // Focused at once: the first frame shows the start point at the middle.
        EXPECT_NEAR(ps.camGame->scroll.x, ps.startPoint.x - ps.camGame->width / 2.0, 1);
        // Scroll is the view's top left corner, hence half the view is taken off: a start point at
        // y 500 on a camera 720 high gives a scroll of 140.
        EXPECT_NEAR(ps.camGame->scroll.y, ps.startPoint.y - ps.camGame->height / 2.0, 1);
        // Only the opponent in the girlfriend's place in story mode zooms the camera in, over a
        // beat; the count down moves nothing before its first beat.
        game.harness->frames(int(0.65 * 120));
        // The 78 frames just run are 0.65 seconds at 120 a second.
        EXPECT_NEAR(ps.camGame->zoom, c.story ? 1.3 : c.zoom, 0.01);

        EXPECT_EQ(orderOf(ps), c.order);
        if (c.order == TRAIL) {
            for (const auto& member : ps.members) {
                const auto trail = std::dynamic_pointer_cast<flx::Trail>(member);
                if (!trail) continue;
                // The trail must follow this very opponent object, not merely one that looks the
                // same.
                EXPECT_EQ(trail->target(), ps.dad);
                EXPECT_EQ(trail->delay, 24);
                // Fatal on a mismatch, as the loop below indexes four members.
                ASSERT_EQ(trail->members.size(), 4u);
                // Each copy is fainter than the one before: 0.3, 0.231, 0.162, 0.093.
                for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(trail->members[k]->alpha(), 0.3 - 0.069 * double(k), 1e-9);
            }
        }
    }
}
