#include "AudioTestKit.hpp"

#include "flx/core/G.hpp"
#include "flx/testing/Harness.hpp"
#include "flx/text/TypeText.hpp"

#include <gtest/gtest.h>

TEST(TypeText, TypesWholeCharactersPerDelayAndRestartsATypingSoundInEachUpdateThatAddsOne) {
    flx::testing::Harness harness(flx::make<flx::State>());
    auto sound = flx::G::sound->load(audiotest::sineFile("typing-click", 4800, 48000), 0.6);
    flx::TypeText typed(0, 0, 768, "", 16);
    typed.sounds = {sound};
    typed.resetText("h\xC3\xA9llo");
    EXPECT_EQ(typed.text(), "");
    typed.start(0.04, true);

    struct Step {
        double elapsed;
        const char* shown;
        bool sounds;
    };
    // 0.05: one, 0.03 more makes 0.04 of remainder: another (the two bytes of "é" together),
    // 0.01: none, 0.09: two at once.
    const Step steps[] = {{0.05, "h", true}, {0.03, "h\xC3\xA9", true}, {0.01, "h\xC3\xA9", false},
                          {0.09, "h\xC3\xA9ll", true}, {0.5, "h\xC3\xA9llo", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        sound->stop();
        typed.update(step.elapsed);
        EXPECT_EQ(typed.text(), step.shown);
        EXPECT_EQ(sound->playing(), step.sounds);
    }
    EXPECT_FALSE(typed.typing());
    EXPECT_EQ(typed.finalText(), "h\xC3\xA9llo");

    // Without force it goes on from what shows; a text without sounds types silently.
    typed.sounds.clear();
    typed.start(0.04);
    typed.update(1);
    EXPECT_EQ(typed.text(), "h\xC3\xA9llo");
}
