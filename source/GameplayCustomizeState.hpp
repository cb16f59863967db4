#pragma once

#include "Boyfriend.hpp"
#include "Character.hpp"
#include "MusicBeatState.hpp"

#include "flx/core/Group.hpp"
#include "flx/display/Camera.hpp"
#include "flx/display/Sprite.hpp"

// Where the play state shows its rating pop-ups: the "sick" pop-up over a mock stage with both
// singers dancing to the menu music, dragged with the mouse. A release over the pop-up saves its
// position ("changedHitX", "changedHitY") and turns "changedHit" on, which makes the play state
// use it.
class GameplayCustomizeState : public MusicBeatState {
public:
    GameplayCustomizeState();

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;

    // The four receptors of a side (0 opponent, 1 player) on the strum line.
    void generateStaticArrows(int player);

    double defaultX;
    double defaultY;
    flx::Ref<flx::Sprite> background;
    flx::Ref<flx::Sprite> curt;
    flx::Ref<flx::Sprite> front;
    flx::Ref<flx::Sprite> sick;
    flx::Ref<Boyfriend> bf;
    flx::Ref<Character> dad;
    flx::Ref<flx::Sprite> strumLine;
    flx::Ref<flx::Group<flx::Sprite>> strumLineNotes;
    flx::Ref<flx::Group<flx::Sprite>> playerStrums;
    flx::Ref<flx::Camera> camHUD;

private:
    // Over the pop-up as camHUD, the camera that draws it, sees the pointer.
    bool pointerOverSick() const;
};
