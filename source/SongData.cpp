/*
 * Typed access to one ordered JSON record, which is the only state. Reads go through JsonRead and
 * fall back to a default, writes go straight into the record, and sections are handed out as views
 * that point into it.
 */
#include "SongData.hpp"

#include "flx/util/Haxe.hpp"
#include "flx/util/JsonRead.hpp"


using flx::JsonRead;

std::string SongData::song() const { return JsonRead::text(record_, "song").value_or(""); }
// The fraction is lost here; bpmValue() keeps it.
int SongData::bpm() const { return flx::Haxe::toInt(bpmValue()); }
double SongData::bpmValue() const { return JsonRead::number(record_, "bpm").value_or(0); }
bool SongData::needsVoices() const { return JsonRead::boolean(record_, "needsVoices").value_or(false); }
double SongData::speed() const { return JsonRead::number(record_, "speed").value_or(0); }
std::string SongData::player1() const { return JsonRead::text(record_, "player1").value_or(""); }
std::string SongData::player2() const { return JsonRead::text(record_, "player2").value_or(""); }
bool SongData::validScore() const { return JsonRead::boolean(record_, "validScore").value_or(false); }

// Like the setters below, this replaces the value in place or appends the key when it is missing.
void SongData::setValidScore(bool value) { record_["validScore"] = value; }
void SongData::setSong(const std::string& value) { record_["song"] = value; }
void SongData::setBpm(int value) { record_["bpm"] = value; }
void SongData::setNeedsVoices(bool value) { record_["needsVoices"] = value; }
void SongData::setSpeed(double value) { record_["speed"] = value; }
void SongData::setPlayer1(const std::string& value) { record_["player1"] = value; }
void SongData::setPlayer2(const std::string& value) { record_["player2"] = value; }

void SongData::addSection(nlohmann::ordered_json section) {
    auto& list = record_["notes"];
    // A missing "notes" has just been created as null, so it takes this path too.
    if (!list.is_array()) list = nlohmann::ordered_json::array();
    list.push_back(std::move(section));
}

std::size_t SongData::sectionCount() const {
    const auto* list = JsonRead::array(record_, "notes");
    return list ? list->size() : 0;
}

// at() throws for a missing list or an index past the end, so keep index below sectionCount().
SectionData SongData::section(std::size_t index) { return SectionData(record_.at("notes").at(index)); }

// SectionData takes a mutable node, hence the cast; the const result offers only its const
// members.
const SectionData SongData::section(std::size_t index) const {
    return SectionData(const_cast<nlohmann::ordered_json&>(record_.at("notes").at(index)));
}
