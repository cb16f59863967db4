/*
 * Reads and edits one chart section directly in its JSON node, without keeping a copy. Reading
 * falls back to 0, false or an empty result where a value is missing or mistyped, and leaves the
 * node alone. Writing goes through field and notes, which first replace a node or list of the
 * wrong kind.
 */
#include "SectionData.hpp"

#include "flx/util/Haxe.hpp"
#include "flx/util/JsonRead.hpp"

using flx::JsonRead;
using Json = nlohmann::ordered_json;

namespace {

// Missing or non-numeric places read as 0: [1200, 3] gives 1200, 3, 0. An entry that is no array
// gives three defaults.
SectionNote readNote(const Json& entry) {
    if (!entry.is_array()) return {};
    auto at = [&entry](std::size_t i) {
        return i < entry.size() && entry[i].is_number() ? entry[i].get<double>() : 0.0;
    };
    return {at(0), at(1), at(2)};
}

}  // namespace

std::vector<SectionNote> SectionData::sectionNotes() const {
    std::vector<SectionNote> notes;
    const Json* list = JsonRead::array(*node_, "sectionNotes");
    if (!list) return notes;
    notes.reserve(list->size());
    // Malformed entries still produce a note, so positions here match the indexes that note and
    // setNote take.
    for (const Json& entry : *list) notes.push_back(readNote(entry));
    return notes;
}

int SectionData::lengthInSteps() const {
    return flx::Haxe::toInt(JsonRead::number(*node_, "lengthInSteps").value_or(0));
}
int SectionData::typeOfSection() const {
    return flx::Haxe::toInt(JsonRead::number(*node_, "typeOfSection").value_or(0));
}
bool SectionData::mustHitSection() const { return JsonRead::boolean(*node_, "mustHitSection").value_or(false); }
double SectionData::bpm() const { return JsonRead::number(*node_, "bpm").value_or(0); }
// Tells a missing tempo from a stored 0, which bpm cannot.
bool SectionData::hasBpm() const { return JsonRead::number(*node_, "bpm").has_value(); }
bool SectionData::changeBPM() const { return JsonRead::boolean(*node_, "changeBPM").value_or(false); }
bool SectionData::altAnim() const { return JsonRead::boolean(*node_, "altAnim").value_or(false); }

Json& SectionData::field(const char* key) {
    // Indexing a JSON array or number by key would throw, so such a node becomes an empty object
    // first. An absent key is created as null for the caller to fill. Use the reference at once,
    // because adding another key may move the values.
    if (!node_->is_object()) *node_ = Json::object();
    return (*node_)[key];
}

Json& SectionData::notes() {
    Json& list = field("sectionNotes");
    if (!list.is_array()) list = Json::array();
    return list;
}

void SectionData::setLengthInSteps(int value) { field("lengthInSteps") = value; }
void SectionData::setMustHitSection(bool value) { field("mustHitSection") = value; }
void SectionData::setBpm(int value) { field("bpm") = value; }
void SectionData::setChangeBPM(bool value) { field("changeBPM") = value; }
void SectionData::setAltAnim(bool value) { field("altAnim") = value; }

std::size_t SectionData::noteCount() const {
    const Json* list = JsonRead::array(*node_, "sectionNotes");
    return list ? list->size() : 0;
}

SectionNote SectionData::note(std::size_t index) const {
    const Json* list = JsonRead::array(*node_, "sectionNotes");
    return list && index < list->size() ? readNote((*list)[index]) : SectionNote{};
}

void SectionData::addNote(Json entry) { notes().push_back(std::move(entry)); }

void SectionData::setNote(std::size_t index, Json entry) {
    Json& list = notes();
    // An index past the end is ignored, but notes has by then created the list if it was absent.
    if (index < list.size()) list[index] = std::move(entry);
}

void SectionData::removeNote(std::size_t index) {
    Json& list = notes();
    // Later notes move down by one, so indexes held from before no longer fit.
    if (index < list.size()) list.erase(list.begin() + std::ptrdiff_t(index));
}

// Separates [1200, 3] from [1200, 3, 0], which note reads as equal.
bool SectionData::hasSustainLength(std::size_t index) const {
    const Json* list = JsonRead::array(*node_, "sectionNotes");
    return list && index < list->size() && (*list)[index].is_array() && (*list)[index].size() > 2 &&
           (*list)[index][2].is_number();
}

void SectionData::setSustainLength(std::size_t index, double value) {
    Json& list = notes();
    if (index >= list.size() || !list[index].is_array()) return;
    Json& entry = list[index];
    while (entry.size() < 3) entry.push_back(0);
    // The padding makes sure place 2 exists: [1200] given 250 becomes [1200, 0, 250].
    entry[2] = value;
}

void SectionData::clearNotes() { field("sectionNotes") = Json::array(); }
