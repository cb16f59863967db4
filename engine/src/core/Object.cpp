/*
 * Advances a box by its velocity and acceleration, each axis on its own, while its moves flag is
 * set.
 */
#include "flx/core/Object.hpp"

#include <algorithm>

namespace flx {

Object::Object(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

void Object::setPosition(double px, double py) {
    x = px;
    y = py;
}

void Object::update(double elapsed) {
    if (moves) updateMotion(elapsed);
}

void Object::updateMotion(double elapsed) {
    auto step = [elapsed](double& position, double& speed, double accel, double limit) {
        double next = std::clamp(speed + accel * elapsed, -limit, limit);
        // Averaging old and new speed is exact for constant acceleration: from rest at 100, 0.1 s
        // gives speed 10 and moves 0.5.
        position += (speed + next) / 2 * elapsed;
        speed = next;
    };
    step(x, velocity.x, acceleration.x, maxVelocity.x);
    step(y, velocity.y, acceleration.y, maxVelocity.y);
}

}  // namespace flx
