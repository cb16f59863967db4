/*
 * Computes poses from a drawing number and a facing, and ties them to a painter as animation
 * specs. The pose functions keep no state, so the same arguments give the same pose. Most describe
 * the arms as front and back, and arms() turns these into left and right. For a list of rows,
 * actAnims() calls actAnim() on each, which stores a closure; when that runs, actPose() passes the
 * drawing number on to idle(), sing() or miss().
 */
#include "characters/Poses.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::cast::poses {

namespace {

// The mic hand near the mouth.
constexpr Reach MIC_UP{0.55, 2.25};
constexpr Reach RELAXED{0.2, 0.5};

int sideOf(int facing) { return facing >= 0 ? 1 : -1; }

} // namespace

// The front arm is the right one for a facing of 0 or more, otherwise the left, with the angles
// negated. With facing -1, a front reach of {2.6, 0.35} becomes a left arm of {-2.6, -0.35}.
void arms(Pose& pose, int facing, Reach front, Reach back) {
    const int s = sideOf(facing);
    const Arm f{s * front.shoulder, s * front.elbow};
    const Arm b{s * back.shoulder, s * back.elbow};
    if (s > 0) {
        pose.right = f;
        pose.left = b;
    } else {
        pose.left = f;
        pose.right = b;
    }
}

// Spreads n frames over the drawings by integer division: step(5, 12, 4) is 20 / 12 = 1. Frames
// past the end stay on the last drawing, and an n of 0 doesn't divide by zero.
int step(int i, int n, int drawings) {
    return std::min(drawings - 1, i * drawings / std::max(1, n));
}

Pose idle(int d, int drawings, int facing) {
    // A single drawing gets t = 1, the settled pose, which also avoids dividing by zero.
    const double t = drawings > 1 ? double(d) / (drawings - 1) : 1.0;
    const double bob = (1 - t) * (1 - t);
    Pose p;
    p.bob = bob;
    p.tilt = -sideOf(facing) * 0.05 * bob;
    arms(p, facing, {MIC_UP.shoulder + 0.1 * bob, MIC_UP.elbow - 0.15 * bob}, {0.15 + 0.2 * bob, 0.4 + 0.5 * bob});
    return p;
}

Pose sing(Direction dir, int d, int facing) {
    // The first drawing overshoots by 15 percent and the next settles: a sideways lean goes from
    // 8.05 to 7.
    const double k = d == 0 ? 1.15 : 1.0;
    const int s = sideOf(facing);
    Pose p;
    p.mouth = d == 0 ? Mouth::Shout : Mouth::Open;
    switch (dir) {
    case style::LEFT:
    case style::RIGHT: {
        const int w = dir == style::RIGHT ? 1 : -1;
        p.lean = w * 7 * k;
        p.tilt = w * 0.14 * k;
        p.bodyTilt = w * 0.04 * k;
        p.spread = 2;
        p.gazeX = w;
        // The arm on the side of the note reaches out towards it.
        const Arm out{w * (1.75 + 0.1 * k), w * -0.25};
        // If the reaching arm is the one that normally holds the mic, the other hand makes a fist;
        // otherwise it holds the mic up.
        const bool micSide = w == s;
        const Arm mic{s * MIC_UP.shoulder, s * MIC_UP.elbow};
        const Arm fist{-w * 0.35, -w * 1.3};
        if (w > 0) {
            p.right = out;
            p.left = micSide ? fist : mic;
        } else {
            p.left = out;
            p.right = micSide ? fist : mic;
        }
        break;
    }
    case style::UP:
        p.rise = 4 * k;
        p.tilt = -s * 0.2 * k;
        p.gazeY = -1;
        arms(p, facing, {2.75, 0.1}, {0.4, 0.9});
        break;
    case style::DOWN:
        p.rise = -8 * k;
        p.spread = 4;
        p.tilt = s * 0.12;
        p.gazeY = 1;
        arms(p, facing, {0.9, 0.6}, {0.7, 0.2});
        break;
    }
    return p;
}

Pose miss(Direction dir, int d, int facing) {
    // Starts from the settled sing drawing, so d changes just the body tilt. Facing 1 and missing
    // right, that tilt is -0.08, then -0.05, away from the note.
    Pose p = sing(dir, 1, facing);
    p.lean *= 0.5;
    p.rise *= 0.5;
    p.bodyTilt = -p.bodyTilt * 0.5 - sideOf(facing) * (d == 0 ? 0.06 : 0.03);
    p.eyes = Eyes::Sad;
    p.mouth = Mouth::Wavy;
    p.tint = MISS_TINT;
    p.gazeY = 0.5;
    return p;
}

Pose hey(int d, int facing) {
    Pose p;
    p.rise = d == 0 ? 5 : 2;
    p.eyes = Eyes::Closed;
    p.mouth = Mouth::Shout;
    p.tilt = -sideOf(facing) * 0.08;
    arms(p, facing, {2.6, 0.35}, {2.5 + 0.15 * d, -0.3});
    return p;
}

Pose scared(int d, int facing) {
    Pose p;
    p.bob = 0.6;
    p.lean = d == 0 ? -1.2 : 1.2;
    p.eyes = Eyes::Wide;
    p.mouth = Mouth::Oh;
    arms(p, facing, {0.8, 2.2}, {0.7, 2.3});
    return p;
}

// At t = 0 the bob is full and the lean is 2; by t = 1 the bob is gone and the lean has eased out
// to 5.
Pose sway(bool right, double t) {
    const double w = right ? 1 : -1;
    const double bob = (1 - t) * (1 - t);
    Pose p;
    p.sitting = true;
    p.bob = bob;
    p.lean = w * (2 + 3 * std::sin(t * M_PI * 0.5));
    p.tilt = w * 0.1 * (0.5 + bob);
    p.gazeX = w * 0.5;
    p.hairWind = w * 0.2 * bob;
    p.left = {-0.5 - 0.3 * bob, 1.8};
    p.right = {0.5 + 0.3 * bob, -1.8};
    return p;
}

Pose actPose(Act act, int d, int facing) {
    switch (act) {
    case Act::Idle: return idle(d, 4, facing);
    case Act::Left: return sing(style::LEFT, d, facing);
    case Act::Down: return sing(style::DOWN, d, facing);
    case Act::Up: return sing(style::UP, d, facing);
    case Act::Right: return sing(style::RIGHT, d, facing);
    case Act::MissLeft: return miss(style::LEFT, d, facing);
    case Act::MissDown: return miss(style::DOWN, d, facing);
    case Act::MissUp: return miss(style::UP, d, facing);
    case Act::MissRight: return miss(style::RIGHT, d, facing);
    }
    return {};
}

AnimSpec actAnim(const Painter& paint, int facing, const Row& row) {
    const Act act = row.act;
    // The comparison relies on the miss values of Act being declared after the idle and sing
    // values.
    const int frames = act == Act::Idle ? 12 : act >= Act::MissLeft ? 4 : 5;
    std::function<int(int)> drawingOf = act == Act::Idle ? std::function<int(int)>([](int i) { return step(i, 12, 4); })
                                                         : std::function<int(int)>(singDrawing);
    return {row.prefix, frames, row.offset, drawingOf,
            [paint, act, facing](cairo_t* cr, int d) { paint(cr, actPose(act, d, facing)); }};
}

std::vector<AnimSpec> actAnims(const Painter& paint, int facing, std::initializer_list<Row> rows) {
    std::vector<AnimSpec> anims;
    for (const Row& row : rows)
        anims.push_back(actAnim(paint, facing, row));
    return anims;
}

} // namespace assetgen::cast::poses
