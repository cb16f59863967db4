#pragma once

#include "Style.hpp"
#include "characters/CharacterSheet.hpp"
#include "characters/Painter.hpp"
#include "characters/Rig.hpp"

// The shared choreography: how any figure idles, sings, misses and flinches. Directions are on
// screen as the frame is drawn (a LEFT pose leans to the picture's left).
namespace assetgen::cast::poses {

using style::Direction;

constexpr Color MISS_TINT = 0x7A4A3C9A;   // the bruised purple of a missed note
constexpr Color FLASH_TINT = 0x90FFFFFF;

// An arm given towards the way the figure faces: +shoulder swings forward.
struct Reach {
    double shoulder, elbow;
};
// Puts the facing-relative arms on the screen-left and screen-right sides.
void arms(Pose& pose, int facing, Reach front, Reach back);

// Drawing index for frame i of an n-frame idle split into `drawings` steps (the beat hits at 0).
int step(int i, int n, int drawings);

// The idle bob: drawing d of `drawings` (0 = the beat, knees bent; the last = standing tall).
Pose idle(int d, int drawings, int facing);
// A sing pose: drawing 0 is the hit, 1 the hold.
Pose sing(Direction dir, int d, int facing);
// A missed note: a flinching, tinted half-pose (drawing 0 or 1).
Pose miss(Direction dir, int d, int facing);
// Two arms up in triumph (the "hey" and the cheer).
Pose hey(int d, int facing);
// Trembling with wide eyes (the lightning scare): drawing 0 or 1.
Pose scared(int d, int facing);
// A girlfriend-style sway to one side: t in [0, 1] through the half beat.
Pose sway(bool right, double t);

// The drawing for frame i of a sing or miss animation of `frames` frames.
inline int singDrawing(int i) { return i < 2 ? 0 : 1; }

// What a character-table row shows, for characters that only idle and sing.
enum class Act { Idle, Left, Down, Up, Right, MissLeft, MissDown, MissUp, MissRight };
struct Row {
    const char* prefix;
    Act act;
    flx::Point offset;
};
// The pose of drawing d of an act (idle: 4 drawings, sings and misses: 2).
Pose actPose(Act act, int d, int facing);
// The row as an animation: idle 12 frames, a sing 5, a miss 4, each drawn by `paint`.
AnimSpec actAnim(const Painter& paint, int facing, const Row& row);
// Every row with one painter and facing.
std::vector<AnimSpec> actAnims(const Painter& paint, int facing, std::initializer_list<Row> rows);

} // namespace assetgen::cast::poses
