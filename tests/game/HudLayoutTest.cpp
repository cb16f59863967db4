/*
 * Checks where the play state puts its interface and in which order it adds the pieces, then
 * follows the timed opening of Winter-Horrorland. A probe subclass copies the member list, icon
 * heights and follow point at the end of create, because later frames resize icons and remove
 * members. The fixture selects a song, enters the probe through the loading state and keeps it for
 * the checks. Layout settings come from the save and from statics, so they have to be set before a
 * play starts.
 */
#include "LoadingState.hpp"
#include "Paths.hpp"
#include "PlaySelection.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Keeps what the creation left, before the first update resizes the icons.
class HudProbe : public PlayState {
public:
    // The base create has to run first, since everything copied here is made by it.
    void create() override {
        PlayState::create();
        iconHeights = {iconP1->height, iconP2->height};
        createdMembers = members;
        startPoint = {camFollow->x, camFollow->y};
    }

    std::pair<double, double> iconHeights;
    // Holds references of its own, so a member that the play later removes can still be found and
    // inspected.
    std::vector<flx::Ref<flx::Basic>> createdMembers;
    flx::Point startPoint;
};

class HudLayout : public ::testing::Test {
protected:
    // The save and the play selection are shared with other tests, so the settings changed here
    // are switched off again.
    void TearDown() override {
        testsupport::resetPlaySelection();
        for (const char* key : {"downscroll", "songPosition", "accuracyDisplay"}) flx::G::save.data()[key] = false;
    }

    // Starts a fresh play and returns its probe. The reference is only good until the next call,
    // which puts another probe in its place.
    HudProbe& start(const std::string& song, int week) {
        testsupport::ScreenDriver::select(song);
        PlayState::storyWeek = week;
        probe = flx::make<HudProbe>();
        driver.game.enter(LoadingState::getNextState(probe));
        return *probe;
    }

    // The text among the play's members that reads `text`.
    flx::Ref<flx::Text> textReading(const std::string& text) const {
        for (const auto& member : probe->createdMembers) {
            // The cast gives null for members that are not text, which is why label is tested
            // before it is read.
            auto label = std::dynamic_pointer_cast<flx::Text>(member);
            if (label && label->text() == text) return label;
        }
        return nullptr;
    }

    testsupport::ScreenDriver driver;
    flx::Ref<HudProbe> probe;
};

// The look shared by the interface texts: white with a black outline, in one font. Only size and
// alignment differ between callers.
void expectHudText(const flx::Text& text, int size, flx::TextAlign alignment) {
    EXPECT_EQ(text.size(), size);
    EXPECT_EQ(text.alignment(), alignment);
    EXPECT_EQ(text.textColor(), flx::Color::WHITE);
    EXPECT_EQ(text.borderStyle(), flx::TextBorderStyle::OUTLINE);
    EXPECT_EQ(text.borderColor(), flx::Color::BLACK);
    EXPECT_EQ(text.font(), Paths::font("vcr.ttf"));
}

}  // namespace

// Where each piece of the interface stands in each scroll direction and with each setting, drawn
// by the interface camera in its order.
TEST_F(HudLayout, EachPieceInBothScrollDirections) {
    struct Case {
        bool downscroll, songPosition, accuracyDisplay, offsetTest, playback;
    };
    // Both scroll directions appear with the song bar on and off, and the offset test and playback
    // each run both ways. The two are never combined.
    const std::vector<Case> cases{
        {false, false, true, false, false}, {true, false, true, false, false}, {false, true, false, false, true},
        {true, true, false, false, true},   {false, true, true, true, false},  {true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.downscroll ? "down" : "up") + (c.songPosition ? " bar" : "") +
                     (c.accuracyDisplay ? " accuracy" : "") + (c.offsetTest ? " offset test" : "") +
                     (c.playback ? " playback" : ""));
        flx::G::save.data()["downscroll"] = c.downscroll;
        flx::G::save.data()["songPosition"] = c.songPosition;
        flx::G::save.data()["accuracyDisplay"] = c.accuracyDisplay;
        PlayState::offsetTesting = c.offsetTest;
        // Cleared first because playBack is called only for the playback cases; otherwise a flag
        // left on would turn the others into replays.
        PlayState::loadRep = false;
        if (c.playback) testsupport::ScreenDriver::playBack();
        // Difficulty 2 is what puts "Hard" in the label looked up below.
        PlayState::storyDifficulty = 2;
        HudProbe& ps = start("Tutorial", 0);
        const double W = 1280, H = 720;
        // Comparing with a list of exactly one camera also rules out a piece drawn by the game
        // camera as well.
        const std::vector<flx::Ref<flx::Camera>> hud{ps.camHUD};

        EXPECT_EQ(ps.strumLine->x, 0);
        // 720 - 165 = 555 in downscroll, and 50 from the top otherwise.
        EXPECT_EQ(ps.strumLine->y, c.downscroll ? H - 165 : 50);
        EXPECT_EQ(ps.strumLine->width, W);
        EXPECT_EQ(ps.strumLine->height, 10);
        // The strum line only serves as a position: it exists but is not added to the state, so it
        // is not drawn as a member.
        EXPECT_EQ(std::count(ps.createdMembers.begin(), ps.createdMembers.end(), ps.strumLine), 0);

        const flx::Sprite& bg = *ps.healthBarBG;
        EXPECT_DOUBLE_EQ(bg.x, (W - bg.width) / 2);
        // The bar goes to the end opposite the notes: 50 in downscroll, 720 * 0.9 = 648 otherwise.
        EXPECT_DOUBLE_EQ(bg.y, c.downscroll ? 50 : H * 0.9);
        EXPECT_DOUBLE_EQ(ps.healthBar->x, bg.x + 4);
        EXPECT_DOUBLE_EQ(ps.healthBar->y, bg.y + 4);
        // The fill leaves a 4 px border on each side, so it is 8 px smaller than its background in
        // both directions, cut to whole pixels.
        EXPECT_EQ(ps.healthBar->width, int(bg.width - 8));
        EXPECT_EQ(ps.healthBar->height, int(bg.height - 8));
        EXPECT_EQ(ps.healthBar->fillDirection, flx::BarFillDirection::RIGHT_TO_LEFT);
        EXPECT_EQ(ps.healthBar->max(), 2);

        const flx::Ref<flx::Text> label = textReading("Tutorial Hard - Morv Mod v2");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x, 4);
        // In downscroll the label does not follow the health bar but stays at the bottom, at 648 +
        // 45 = 693; otherwise it is at 648 + 50 = 698.
        EXPECT_DOUBLE_EQ(label->y, c.downscroll ? H * 0.9 + 45 : bg.y + 50);
        expectHudText(*label, 16, flx::TextAlign::RIGHT);

        // With accuracy shown the text starts at 640 - 235 = 405, and the offset test moves it to
        // 705. Without accuracy it starts at the middle of the health bar.
        const double scoreX = (c.accuracyDisplay ? W / 2 - 235 : bg.x + bg.width / 2) + (c.offsetTest ? 300 : 0);
        EXPECT_DOUBLE_EQ(ps.scoreTxt->x, scoreX);
        EXPECT_DOUBLE_EQ(ps.scoreTxt->y, bg.y + 50);
        expectHudText(*ps.scoreTxt, 16, flx::TextAlign::CENTER);

        EXPECT_EQ(ps.replayTxt->text(), "REPLAY");
        EXPECT_DOUBLE_EQ(ps.replayTxt->x, bg.x + bg.width / 2 - 75);
        EXPECT_DOUBLE_EQ(ps.replayTxt->y, bg.y + (c.downscroll ? 100 : -100));
        expectHudText(*ps.replayTxt, 42, flx::TextAlign::RIGHT);

        // Uses the height recorded at creation, since the icon has been resized by the time this
        // runs and its y was set from the old height.
        EXPECT_DOUBLE_EQ(ps.iconP1->y, ps.healthBar->y - ps.iconHeights.first / 2);
        EXPECT_DOUBLE_EQ(ps.iconP2->y, ps.healthBar->y - ps.iconHeights.second / 2);
        EXPECT_EQ(ps.iconP1->animation.name(), PlayState::SONG->player1());
        EXPECT_EQ(ps.iconP2->animation.name(), PlayState::SONG->player2());
        EXPECT_TRUE(ps.iconP1->animation.curAnim()->flipX) << "the player's icon is mirrored";
        EXPECT_FALSE(ps.iconP2->animation.curAnim()->flipX);

        // Builds the expected member order step by step; later members are drawn over earlier
        // ones, so the order decides what covers what.
        std::vector<flx::Ref<flx::Basic>> order{ps.strumLineNotes, ps.notes, ps.camFollow};
        if (c.songPosition) {
            const flx::Sprite& barBG = *PlayState::songPosBG;
            EXPECT_DOUBLE_EQ(barBG.x, (W - barBG.width) / 2);
            // Opposite the health bar again: 693 in downscroll, 10 otherwise.
            EXPECT_DOUBLE_EQ(barBG.y, c.downscroll ? H * 0.9 + 45 : 10);
            EXPECT_DOUBLE_EQ(PlayState::songPosBar->x, barBG.x + 4);
            EXPECT_DOUBLE_EQ(PlayState::songPosBar->y, barBG.y + 4);
            EXPECT_EQ(PlayState::songPosBar->width, int(barBG.width - 8));
            EXPECT_EQ(PlayState::songPosBar->height, int(barBG.height - 8));
            EXPECT_EQ(PlayState::songPosBar->fillDirection, flx::BarFillDirection::LEFT_TO_RIGHT);
            EXPECT_EQ(PlayState::songPosBar->max(), 90000);
            EXPECT_EQ(ps.songName->text(), "Tutorial");
            EXPECT_DOUBLE_EQ(ps.songName->x, barBG.x + barBG.width / 2 - 20);
            EXPECT_DOUBLE_EQ(ps.songName->y, barBG.y - (c.downscroll ? 3 : 0));
            expectHudText(*ps.songName, 16, flx::TextAlign::RIGHT);
            order.insert(order.end(), {PlayState::songPosBG, PlayState::songPosBar, ps.songName});
            for (const flx::Basic* piece : {static_cast<flx::Basic*>(PlayState::songPosBG.get()),
                                            static_cast<flx::Basic*>(PlayState::songPosBar.get()),
                                            static_cast<flx::Basic*>(ps.songName.get())}) {
                EXPECT_EQ(piece->cameras, hud);
            }
        } else {
            // These are statics that outlive a play. The last case follows one that had the song
            // bar, so null here also shows that a new play drops the old one.
            EXPECT_EQ(PlayState::songPosBG, nullptr);
            EXPECT_EQ(PlayState::songPosBar, nullptr);
        }
        order.insert(order.end(), {ps.healthBarBG, ps.healthBar, label, ps.scoreTxt});
        // The replay text is created in every case, as the checks above read it, but it is a
        // member only during playback.
        if (c.playback) order.push_back(ps.replayTxt);
        order.insert(order.end(), {ps.iconP1, ps.iconP2});
        const auto first = std::find(ps.createdMembers.begin(), ps.createdMembers.end(), ps.strumLineNotes);
        // Compares the whole tail of the list from the strum notes on, so an extra, missing or
        // swapped piece fails. Stage and characters come earlier and are left out.
        EXPECT_EQ(std::vector<flx::Ref<flx::Basic>>(first, ps.createdMembers.end()), order);

        for (const flx::Sprite* piece :
             {static_cast<flx::Sprite*>(ps.healthBarBG.get()), static_cast<flx::Sprite*>(ps.healthBar.get()),
              static_cast<flx::Sprite*>(label.get()), static_cast<flx::Sprite*>(ps.scoreTxt.get()),
              static_cast<flx::Sprite*>(ps.iconP1.get()), static_cast<flx::Sprite*>(ps.iconP2.get())}) {
            EXPECT_EQ(piece->cameras, hud);
            EXPECT_EQ(piece->scrollFactor.x, 0);
            EXPECT_EQ(piece->scrollFactor.y, 0);
        }
        EXPECT_EQ(ps.strumLineNotes->cameras, hud);
        EXPECT_EQ(ps.notes->cameras, hud);
        if (c.playback) {
            EXPECT_EQ(ps.replayTxt->cameras, hud);
        }
        PlayState::offsetTesting = false;
        PlayState::loadRep = false;
    }
}

// In story mode the song opens dark, the lights come on with the camera high and near, and the
// countdown starts once the zoom has eased back; from the freeplay menu it counts down at once.
TEST_F(HudLayout, WinterHorrorlandLightsOnIntro) {
    HudProbe& freeplay = start("Winter-Horrorland", 5);
    EXPECT_TRUE(freeplay.startedCountdown);
    EXPECT_TRUE(freeplay.camHUD->visible);

    PlayState::isStoryMode = true;
    // From here on the freeplay reference must not be used, because start has replaced the probe
    // it came from.
    HudProbe& ps = start("Winter-Horrorland", 5);
    // The cover is the last member added, which puts it over the rest of the scene.
    const auto cover = std::dynamic_pointer_cast<flx::Sprite>(ps.createdMembers.back());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->x, 0);
    EXPECT_EQ(cover->y, 0);
    EXPECT_EQ(cover->width, 2 * 1280);
    EXPECT_EQ(cover->height, 2 * 720);
    EXPECT_EQ(cover->scrollFactor.x, 0);
    // Opaque black, with alpha in the top byte.
    EXPECT_EQ(cover->frames()->graphic()->pixel(0, 0), 0xFF000000u);
    EXPECT_FALSE(ps.camHUD->visible);
    EXPECT_FALSE(ps.startedCountdown);

    // Seconds of frames until the condition holds, at most `limit`.
    const auto secondsUntil = [&](const std::function<bool()>& done, double limit) {
        double seconds = 0;
        // On a timeout the result is about the limit itself, which is far from the expected times
        // below, so a condition that never holds fails the check instead of hanging.
        while (!done() && seconds < limit) {
            driver.game.harness->frame();
            seconds += 1.0 / 120;
        }
        return seconds;
    };
    // Searches the live members, since the copy made at creation keeps the cover for good.
    const auto uncovered = [&] { return std::find(ps.members.begin(), ps.members.end(), cover) == ps.members.end(); };
    // Entering the state has already used one frame of 1/120 s, so it is added back before
    // comparing with 0.1 s.
    EXPECT_NEAR(secondsUntil(uncovered, 1) + 1.0 / 120, 0.1, 0.02) << "counted from the creation's frame";
    EXPECT_EQ(ps.camFollow->y, -2050);
    EXPECT_EQ(ps.camFollow->x, ps.startPoint.x + 200);
    EXPECT_DOUBLE_EQ(ps.camGame->zoom, 1.5);
    // The centre of a 720 px high view lies 360 px below its scroll, so the focus gives -2410. The
    // 30 px allow for the little the follow has moved since.
    EXPECT_NEAR(ps.camGame->scroll.y, -2050 - 720 / 2.0, 30) << "focused at once, the follow barely moved it";
    EXPECT_FALSE(ps.camHUD->visible);

    // Measured from the moment the cover went, as each call starts counting at zero.
    EXPECT_NEAR(secondsUntil([&] { return ps.camHUD->visible; }, 2), 0.8, 0.02);
    EXPECT_FALSE(ps.startedCountdown);
    driver.runFor(1.25);
    // 1.25 s is half of the 2.5 s zoom. The eased value is then midway between 1.5 and 1.05, which
    // is 1.275.
    EXPECT_NEAR(ps.camGame->zoom, (1.5 + 1.05) / 2, 0.02) << "half way through the eased zoom";
    // The other half of the zoom; the countdown may start only when it has ended, with the camera
    // back at 1.05.
    EXPECT_NEAR(secondsUntil([&] { return ps.startedCountdown; }, 2), 1.25, 0.02);
    EXPECT_NEAR(ps.camGame->zoom, 1.05, 1e-3);
}
