#include "SectionData.hpp"

#include "flx/util/Haxe.hpp"
#include "flx/util/JsonRead.hpp"

using flx::JsonRead;
using Json = nlohmann::ordered_json;

std::vector<SectionNote> SectionData::sectionNotes() const {
    std::vector<SectionNote> notes;
    const Json* list = JsonRead::array(*node_, "sectionNotes");
    if (!list) return notes;
    notes.reserve(list->size());
    for (const Json& entry : *list) {
        SectionNote note;
        if (entry.is_array()) {
            auto at = [&entry](std::size_t i) {
                return i < entry.size() && entry[i].is_number() ? entry[i].get<double>() : 0.0;
            };
            note = {at(0), at(1), at(2)};
        }
        notes.push_back(note);
    }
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
bool SectionData::hasBpm() const { return JsonRead::number(*node_, "bpm").has_value(); }
bool SectionData::changeBPM() const { return JsonRead::boolean(*node_, "changeBPM").value_or(false); }
bool SectionData::altAnim() const { return JsonRead::boolean(*node_, "altAnim").value_or(false); }
