#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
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

    // The writes below make the section an object, and its "sectionNotes" a list, when they are
    // not.
    void setLengthInSteps(int value);
    void setMustHitSection(bool value);
    void setBpm(int value);
    void setChangeBPM(bool value);
    void setAltAnim(bool value);

    // The entries of "sectionNotes" one at a time, read as sectionNotes() reads them.
    std::size_t noteCount() const;
    SectionNote note(std::size_t index) const;
    void addNote(nlohmann::ordered_json entry);
    void setNote(std::size_t index, nlohmann::ordered_json entry);
    void removeNote(std::size_t index);
    // Whether the entry is a list whose third value is a number.
    bool hasSustainLength(std::size_t index) const;
    // The third value of an entry that is a list, filled out to three values first.
    void setSustainLength(std::size_t index, double value);
    // A new empty list.
    void clearNotes();

    nlohmann::ordered_json& json() { return *node_; }
    const nlohmann::ordered_json& json() const { return *node_; }

private:
    nlohmann::ordered_json& field(const char* key);
    nlohmann::ordered_json& notes();

    nlohmann::ordered_json* node_;
};
