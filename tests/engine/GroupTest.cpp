/*
 * Checks how a group keeps its slots when members are added, removed, sorted or destroyed, also in
 * the middle of a walk, and how an object moves in one update. A removed member may leave a null
 * behind, so length() counts slots and not live members.
 */
#include "flx/core/Group.hpp"
#include "flx/core/Object.hpp"
#include "flx/util/Sort.hpp"

#include <gtest/gtest.h>

using flx::Group;
using flx::Object;
using flx::Ref;

namespace {
Ref<Object> at(double y) { return flx::make<Object>(0, y); }
}  // namespace

TEST(Group, AddFillsTheFirstNullSlotAndRemoveKeepsOrClosesTheGap) {
    Group<Object> group;
    auto a = group.add(at(1)), b = group.add(at(2)), c = group.add(at(3));
    // Adding a member again takes no second slot.
    group.add(a);
    EXPECT_EQ(group.length(), 3u);
    group.remove(b);
    EXPECT_EQ(group.length(), 3u);
    EXPECT_EQ(group.members[1], nullptr);
    auto d = group.add(at(4));
    EXPECT_EQ(group.members[1], d);
    // With true the slot itself goes and later members move down: d from 1 to 0, c from 2 to 1.
    group.remove(a, true);
    EXPECT_EQ(group.length(), 2u);
    EXPECT_EQ(group.members[0], d);
    EXPECT_EQ(group.members[1], c);
}

TEST(Group, RemovalDuringAWalkIsSafe) {
    Group<Object> group;
    for (int i = 0; i < 5; ++i) group.add(at(i));
    std::vector<double> visited;
    group.forEach([&](const Ref<Object>& member) {
        visited.push_back(member->y);
        // Splicing the member just handed over moves the next one into its slot, so it is
        // skipped in this walk.
        if (member->y == 1) group.remove(member, true);
        if (member->y == 3) group.add(at(9));
    });
    // The 2 was skipped, and the 9 added while visiting 3 is still reached, so the walk follows
    // the group's current length.
    EXPECT_EQ(visited, (std::vector<double>{0, 1, 3, 4, 9}));

    group.members[0]->kill();
    int alive = 0;
    group.forEachAlive([&](const Ref<Object>&) { ++alive; });
    EXPECT_EQ(alive, 4);
}

TEST(Group, SortIsStableAndPutsNullsLast) {
    Group<Object> group;
    auto first = group.add(at(5)), low = group.add(at(1)), second = group.add(at(5)), gone = group.add(at(0));
    group.remove(gone);
    group.sort(flx::Sort::byY<Ref<Object>>, flx::Sort::DESCENDING);
    EXPECT_EQ(group.members, (std::vector<Ref<Object>>{first, second, low, nullptr}));
}

TEST(Group, DestroyIsIdempotentAndSafeAfterwards) {
    Group<Object> group;
    auto member = group.add(at(1));
    group.destroy();
    group.destroy();
    EXPECT_TRUE(member->destroyed());
    EXPECT_FALSE(member->exists);
    EXPECT_EQ(group.length(), 0u) << "the group let go of its members";
    // An update would move the member by 100 * 0.1 = 10, so a y still at 1 shows that none reached
    // it.
    member->velocity.y = 100;
    group.update(0.1);
    group.draw();
    EXPECT_DOUBLE_EQ(member->y, 1) << "a destroyed group moves nothing";
}

TEST(Object, MotionUsesTheMidpointRuleAndTheSpeedCap) {
    Object object;
    object.velocity.x = 61000;
    object.update(0.01);
    EXPECT_DOUBLE_EQ(object.velocity.x, 10000);
    // The speed falls to the cap within the step, and the move uses the mean of both: 35500 * 0.01
    // = 355.
    EXPECT_DOUBLE_EQ(object.x, (61000 + 10000) / 2 * 0.01);
    Object falling;
    falling.acceleration.y = 100;
    falling.update(0.5);
    EXPECT_DOUBLE_EQ(falling.velocity.y, 50);
    // The speed goes from 0 to 50, so the mean of 25 over half a second gives 12.5.
    EXPECT_DOUBLE_EQ(falling.y, 12.5);
}
