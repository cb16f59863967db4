#pragma once

#include "SectionData.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

// The chart record: the value of a chart file's "song" key, kept whole so that every key read
// is written back. The typed reads treat a missing value or one of the wrong type as 0, false
// or empty.
class SongData {
public:
    SongData() = default;
    explicit SongData(nlohmann::ordered_json record) : record_(std::move(record)) {}

    std::string song() const;
    int bpm() const;
    double bpmValue() const;
    bool needsVoices() const;
    double speed() const;
    std::string player1() const;
    std::string player2() const;
    bool validScore() const;

    void setValidScore(bool value);
    void setSong(const std::string& value);
    void setBpm(int value);
    void setNeedsVoices(bool value);
    void setSpeed(double value);
    void setPlayer1(const std::string& value);
    void setPlayer2(const std::string& value);
    // Appends to "notes", which becomes a list first when it is not one.
    void addSection(nlohmann::ordered_json section);

    std::size_t sectionCount() const;
    SectionData section(std::size_t index);
    const SectionData section(std::size_t index) const;

    nlohmann::ordered_json& json() { return record_; }
    const nlohmann::ordered_json& json() const { return record_; }

private:
    nlohmann::ordered_json record_ = nlohmann::ordered_json::object();
};
