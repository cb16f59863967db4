#pragma once

#include "flx/core/Basic.hpp"
#include "flx/util/Point.hpp"

namespace flx {

// A positioned box with a hitbox, a scroll factor and simple motion.
class Object : public Basic {
public:
    Object(double x = 0, double y = 0, double width = 0, double height = 0);

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point scrollFactor{1, 1};
    Point velocity;
    Point acceleration;
    Point maxVelocity{10000, 10000};
    bool moves = true;

    virtual void setPosition(double px, double py);
    Point getMidpoint() const { return {x + width / 2, y + height / 2}; }

    void update(double elapsed) override;

protected:
    // Midpoint rule: the position moves by the mean of the velocities before and after.
    void updateMotion(double elapsed);
};

}  // namespace flx
