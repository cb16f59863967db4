/*
 * Adds to Character the timing and follow-up animations of the player's side, all skipped in debug
 * mode.
 */
#include "Boyfriend.hpp"

Boyfriend::Boyfriend(double x, double y, const std::string& character) : Character(x, y, character, true) {}

void Boyfriend::update(double elapsed) {
    if (!debugMode) {
        // Taken before playAnim can change the animation, so both checks below judge the same one.
        const std::string name = animation.name();
        const bool finished = animation.curAnim() && animation.curAnim()->finished;
        if (name.starts_with("sing")) {
            holdTimer += elapsed;
        } else {
            holdTimer = 0;
        }
        if (name.ends_with("miss") && finished) playAnim("idle", true, false, 10);
        if (name == "firstDeath" && finished) playAnim("deathLoop");
    }
    Character::update(elapsed);
}
