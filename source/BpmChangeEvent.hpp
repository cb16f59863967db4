#pragma once

// One tempo change of a chart: where the new tempo starts and the tempo from there on.
struct BpmChangeEvent {
    int stepTime = 0;
    double songTime = 0;
    int bpm = 0;
};
