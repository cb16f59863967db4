/*
 * Steps a TweenManager by hand and checks the values tweens write, the number of callbacks and how
 * long targets are kept alive. A tween gets a target, a list of fields with their end values, a
 * duration and options; update() then moves the fields. Counts collects the callbacks through
 * references, so it has to outlive every step that may call them.
 */
#include "flx/tween/TweenManager.hpp"
#include "flx/util/Point.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A base of its own, so that a field inherited by the target is tweened through a member pointer
// too.
struct Body {
    double x = 0;
};

struct Thing : Body {
    double alpha = 1;
    flx::Point scale{1, 1};
};

struct Counts {
    int updates = 0;
    int completions = 0;
};

// Takes the options by value and replaces just the two callbacks, so a delay or an ease given by
// the caller stays in force.
flx::TweenOptions counting(Counts& counts, flx::TweenOptions options = {}) {
    options.onUpdate = [&counts](flx::Tween&) { ++counts.updates; };
    options.onComplete = [&counts](flx::Tween&) { ++counts.completions; };
    return options;
}

}  // namespace

TEST(Tween, StartValuesAreReadWhenTheDelayEnds) {
    flx::TweenManager tweens;
    auto thing = flx::make<Thing>();
    Counts counts;
    tweens.tween(thing,
                 {{&Body::x, 10}, {[](Thing& t) -> double& { return t.scale.x; }, 3}}, 1,
                 counting(counts, {.startDelay = 0.5}));

    tweens.update(0.25);
    EXPECT_EQ(counts.updates, 0);
    thing->x = 2;  // moved while the tween waits: this is where it starts from

    tweens.update(0.25);
    EXPECT_EQ(thing->x, 2);
    EXPECT_EQ(counts.updates, 1);

    // Halfway: x is 2 + (10 - 2) * 0.5 = 6 and scale.x is 1 + (3 - 1) * 0.5 = 2.
    tweens.update(0.5);
    EXPECT_EQ(thing->x, 6);
    EXPECT_EQ(thing->scale.x, 2);
    EXPECT_EQ(counts.updates, 2);

    tweens.update(0.5);
    EXPECT_EQ(thing->x, 10);
    EXPECT_EQ(thing->scale.x, 3);
    EXPECT_EQ(counts.updates, 2) << "no onUpdate on the step that ends the tween";
    EXPECT_EQ(counts.completions, 1);
    EXPECT_EQ(tweens.size(), 0u);

    tweens.update(0.5);
    EXPECT_EQ(counts.completions, 1);
}

TEST(Tween, OnUpdateCountFollowsTheStepRateAndEndValuesAreExact) {
    struct Case {
        double step;
        int updates;
    };
    // 0.25 s is 16 steps of 1/64 or 8 of 1/32. The last step completes the tween without an
    // onUpdate, which leaves 15 and 7.
    for (Case c : {Case{1.0 / 64, 15}, Case{1.0 / 32, 7}}) {
        SCOPED_TRACE(c.step);
        flx::TweenManager tweens;
        auto thing = flx::make<Thing>();
        Counts counts;
        tweens.tween(thing, {{&Thing::alpha, 0}}, 0.25,
                     counting(counts, {.ease = flx::Ease::bounceOut}));
        while (tweens.size() > 0) tweens.update(c.step);
        EXPECT_EQ(counts.updates, c.updates);
        EXPECT_EQ(counts.completions, 1);
        EXPECT_EQ(thing->alpha, 0);
    }
}

TEST(Tween, OnCompleteRunsAfterThePassAndNewTweensWaitForTheNextStep) {
    flx::TweenManager tweens;
    auto first = flx::make<Thing>();
    auto second = flx::make<Thing>();
    auto third = flx::make<Thing>();
    std::vector<double> seen;
    tweens.tween(first, {{&Thing::x, 1}}, 1, {.onComplete = [&](flx::Tween&) {
        // The second tween was added later, yet its target already stands at 2: completions wait
        // until all tweens have moved. The third target is still at 0, as its tween has not been
        // stepped.
        seen.push_back(second->x);
        tweens.tween(third, {{&Thing::x, 4}}, 1);
        seen.push_back(third->x);
    }});
    tweens.tween(second, {{&Thing::x, 2}}, 1);

    tweens.update(1);
    EXPECT_EQ(seen, (std::vector<double>{2, 0}));
    tweens.update(0.5);
    EXPECT_EQ(third->x, 2);
}

TEST(Tween, CancelStopsWhereItStandsAndReleasesTheTarget) {
    flx::TweenManager tweens;
    Counts counts;
    flx::WeakRef<Thing> weak;
    flx::Ref<flx::Tween> tween;
    {
        // The only strong reference of the test ends with this block, so from here on the tween
        // alone keeps the target alive.
        auto thing = flx::make<Thing>();
        weak = thing;
        tween = tweens.tween(thing, {{&Thing::x, 8}}, 1, counting(counts));
    }
    tweens.update(0.5);
    ASSERT_FALSE(weak.expired()) << "a running tween keeps its target";
    EXPECT_EQ(weak.lock()->x, 4);

    auto kept = weak.lock();
    tween->cancel();
    tweens.update(0.5);
    EXPECT_EQ(kept->x, 4);
    EXPECT_EQ(counts.updates, 1);
    EXPECT_EQ(counts.completions, 0);
    kept.reset();
    // The test still holds the tween itself, so the target can only be gone because the cancelled
    // tween dropped it.
    EXPECT_TRUE(weak.expired());
}

TEST(Tween, ClearEndsEveryKindOfTween) {
    flx::TweenManager tweens;
    Counts counts;
    auto thing = flx::make<Thing>();
    double volume = 0;
    flx::Color color;
    tweens.tween(thing, {{&Thing::x, 8}}, 1, counting(counts));
    tweens.num(0, 0.8, 1, counting(counts), [&](double v) { volume = v; });
    tweens.color(flx::Color::BLACK, flx::Color::WHITE, 1, counting(counts),
                 [&](flx::Color c) { color = c; });
    tweens.update(0.5);
    EXPECT_EQ(thing->x, 4);
    EXPECT_DOUBLE_EQ(volume, 0.4);
    // Half of 255 is 127.5, which rounds up to 0x80 in each colour channel, while alpha stays at
    // 0xFF.
    EXPECT_EQ(color, flx::Color(0xFF808080));
    EXPECT_EQ(counts.updates, 3);

    tweens.clear();
    EXPECT_EQ(tweens.size(), 0u);
    EXPECT_EQ(thing.use_count(), 1) << "cleared tweens let go of their targets";
    tweens.update(1);
    EXPECT_EQ(thing->x, 4);
    EXPECT_EQ(counts.updates, 3);
    EXPECT_EQ(counts.completions, 0);
}
