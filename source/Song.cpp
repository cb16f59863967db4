/*
 * Turns chart text into a SongData fit to play, or throws. loadFromJson checks the names, fetches
 * the text and cuts it back to its last closing brace; parseJSONshit then parses it, takes the
 * "song" object, marks it and runs unplayableReason, so both entry points apply the same checks.
 */
#include "Song.hpp"

#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "flx/assets/Assets.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/JsonRead.hpp"

#include <cmath>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// Walks lists and objects to any depth. Integers, strings, booleans and null count as finite.
bool allNumbersFinite(const Json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    if (value.is_array() || value.is_object()) {
        for (const auto& item : value) {
            if (!allNumbersFinite(item)) return false;
        }
    }
    return true;
}

// What the play state and the song clock need to play the chart at all.
std::string unplayableReason(const SongData& chart) {
    if (!flx::JsonRead::array(chart.json(), "notes")) return "it has no \"notes\" list";
    if (!allNumbersFinite(chart.json())) return "it holds a number that is not finite";
    // This must come before the step length below, which divides by bpm().
    if (chart.bpm() <= 0) return "its \"bpm\" is not above 0";
    // Notes scroll by the speed: without one above 0 every note would stand on the strum line.
    if (!(chart.speed() > 0)) return "its \"speed\" is not above 0";
    // Milliseconds per step: at 120 bpm, 60 / 120 * 1000 / 4 = 125.
    const double stepCrochet = (60.0 / chart.bpm()) * 1000 / 4;
    long notes = 0;
    for (std::size_t i = 0; i < chart.sectionCount(); ++i) {
        for (const auto& note : chart.section(i).sectionNotes()) {
            // A note counts as one plus its hold pieces: a sustain of 500 at 125 per step adds 1 +
            // 4 = 5. The cap of 1e9 keeps the value within a 32-bit long, and a negative sustain
            // adds no pieces.
            notes += 1 + long(std::max(0.0, std::min(std::floor(note.sustainLength / stepCrochet), 1e9)));
            if (notes >= Song::maxNotesWithPieces) return "it holds too many notes and hold pieces";
        }
    }
    return {};
}

}  // namespace

SongData Song::loadFromJson(const std::string& jsonInput, const std::string& folder) {
    const std::string name = CoolUtil::lowerCase(jsonInput);
    const std::string dir = CoolUtil::lowerCase(folder);
    const std::string key = "data/" + dir + "/" + name + ".json";
    if (!Paths::isPlainComponent(name) || !Paths::isPlainComponent(dir)) {
        FLX_TRACE("Refused chart name {}", key);
        throw std::runtime_error("Missing chart " + key);
    }
    const std::string id = Paths::json(dir + "/" + name);
    auto text = flx::Assets::getText(id);
    if (!text) throw std::runtime_error("Missing chart " + id);
    // Text after the last brace is dropped; text without a brace becomes empty and is left to the
    // parser.
    std::string raw = CoolUtil::trim(*text);
    while (!raw.empty() && raw.back() != '}') raw.pop_back();
    return parseJSONshit(raw, id);
}

SongData Song::parseJSONshit(const std::string& rawJson, const std::string& origin) {
    Json document;
    try {
        document = flx::JsonRead::parse(rawJson);
    } catch (const std::exception& error) {
        throw std::runtime_error("Could not read the chart " + origin + ": " + error.what());
    }
    const Json* record = flx::JsonRead::object(document, "song");
    if (!record) throw std::runtime_error("The chart " + origin + " has no \"song\" object");
    // The record is copied, so the chart does not depend on the local document.
    SongData chart(*record);
    chart.setValidScore(true);
    if (auto reason = unplayableReason(chart); !reason.empty()) {
        throw std::runtime_error("The chart " + origin + " cannot be played: " + reason);
    }
    return chart;
}
