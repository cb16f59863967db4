#pragma once

#include "flx/audio/SoundFrontEnd.hpp"
#include "flx/core/Ref.hpp"
#include "flx/display/Cameras.hpp"
#include "flx/input/Gamepads.hpp"
#include "flx/input/Keys.hpp"
#include "flx/input/Mouse.hpp"
#include "flx/save/Save.hpp"
#include "flx/tween/TimerManager.hpp"
#include "flx/tween/TweenManager.hpp"
#include "flx/util/Random.hpp"
#include "flx/util/Rect.hpp"

namespace flx {

class Game;
class State;

// The global access point. The running Game keeps these fields current.
class G {
public:
    // Logical game size, fixed when the game is created.
    static inline int width = 1280;
    static inline int height = 720;

    // Length of the current step in seconds.
    static inline double elapsed = 0;
    static inline bool fixedTimestep = true;
    static inline double maxElapsed = 0.1;
    static inline int updateFramerate = 120;
    static inline int drawFramerate = 120;
    // Stored only: nothing collides.
    static inline Rect worldBounds;

    static inline Game* game = nullptr;
    static inline Cameras cameras;
    // The first camera of the list, set by cameras.reset().
    static inline Ref<Camera> camera;

    // Made by the running game with its audio device.
    static inline Ref<SoundFrontEnd> sound;
    static inline Keys keys;
    static inline Gamepads gamepads;
    static inline Mouse mouse;
    static inline TimerManager timers;
    static inline TweenManager tweens;
    static inline Random random;
    // The save slot the game binds; until then the engine's own.
    static inline Save save;

    // Carried out at the start of the next step; a second request while one is pending is
    // ignored.
    static void switchState(Ref<State> next);
    // A fresh instance of the current state's class.
    static void resetState();

    static bool fullscreen();
    static void setFullscreen(bool on);
};

}  // namespace flx
