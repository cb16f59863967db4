#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One note entry of a section: [strumTime, noteData, sustainLength].
struct SectionNote {
    double strumTime = 0;
    double noteData = 0;
    double sustainLength = 0;
};

// A view of one section of a chart record. The record keeps every key as read; the typed reads
// treat a missing value or one of the wrong type as 0, false or empty. A view stays valid while
// the chart's section array is not resized.
class SectionData {
public:
    explicit SectionData(nlohmann::ordered_json& node) : node_(&node) {}

    std::vector<SectionNote> sectionNotes() const;
    int lengthInSteps() const;
    int typeOfSection() const;
    bool mustHitSection() const;
    double bpm() const;
    bool hasBpm() const;
    bool changeBPM() const;
    bool altAnim() const;

    nlohmann::ordered_json& json() { return *node_; }
    const nlohmann::ordered_json& json() const { return *node_; }

private:
    nlohmann::ordered_json* node_;
};
