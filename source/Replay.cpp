/*
 * Turns recorded lane presses and releases into a JSON file and back. SaveReplay takes the song
 * and difficulty from PlayState and only the events from its own replay data. LoadReplay starts
 * from the default contents and lets LoadFromJSON overwrite them. It returns an object even when
 * reading fails, so readError has to be checked before playback.
 */
#include "Replay.hpp"

#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/JsonRead.hpp"
#include "flx/util/LocalTime.hpp"

#include <chrono>
#include <stdexcept>

using flx::JsonRead;
using Json = nlohmann::ordered_json;

namespace {

// File names are appended directly, so the closing slash is needed.
const std::string FOLDER = "assets/replays/";

std::string localTimestamp() { return flx::LocalTime::now("%Y-%m-%d %H:%M:%S"); }

long long epochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The song name is made one safe file name: it comes from the chart, which anyone can write.
std::string fileName(const std::string& songName, long long epochMs) {
    // The millisecond stamp keeps several recordings of one song apart.
    return "replay-" + Paths::safeFileName(songName) + "-time" + std::to_string(epochMs) + ".vornReplay";
}

Json eventsToJson(const std::vector<ReplayKeyEvent>& events) {
    Json list = Json::array();
    for (const ReplayKeyEvent& event : events) list.push_back({{"time", event.time}, {"key", event.key}});
    return list;
}

// Entries that are not objects are dropped; a field of the wrong type reads as 0 or empty.
void readEvents(const Json& document, const char* key, std::vector<ReplayKeyEvent>& into) {
    const Json* list = JsonRead::array(document, key);
    if (!list) return;
    // Cleared only once the array is found, so a missing or mistyped list leaves the earlier
    // events in place. An array holding {"time": 1200.5, "key": "left"}, 7 and {"time": "x"}
    // yields two events: left at 1200.5, and one at 0 without a lane.
    into.clear();
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        into.push_back({JsonRead::number(entry, "time").value_or(0), JsonRead::text(entry, "key").value_or("")});
    }
}

}  // namespace

// Inside the body, path means the parameter, which has already been moved from; the member needs
// this->path.
Replay::Replay(std::string path) : path(std::move(path)) {
    replay.songName = "Tutorial";
    replay.songDiff = 1;
    replay.replayGameVer = version;
    replay.timestamp = localTimestamp();
}

std::shared_ptr<Replay> Replay::LoadReplay(const std::string& path) {
    auto rep = std::make_shared<Replay>(path);
    rep->LoadFromJSON();
    FLX_TRACE("basic replay data:\nSong Name: {}\nSong Diff: {}\nKeys Length: {}", rep->replay.songName,
              rep->replay.songDiff, rep->replay.keyPresses.size());
    return rep;
}

void Replay::SaveReplay() {
    const std::string song = PlayState::SONG ? PlayState::SONG->song() : std::string();
    // The song is stored in lower case here, while the file name is built from the title as the
    // chart has it.
    const Json data{
        {"songName", CoolUtil::lowerCase(song)},
        // The offset test plays the normal chart whatever the difficulty says.
        {"songDiff", PlayState::offsetTesting ? 1 : PlayState::storyDifficulty},
        {"keyPresses", eventsToJson(replay.keyPresses)},
        {"keyReleases", eventsToJson(replay.keyReleases)},
        {"timestamp", localTimestamp()},
        {"replayGameVer", version},
    };
    flx::FileSystem::removeUnfinishedWrites(FOLDER);
    if (!flx::FileSystem::replaceFile(FOLDER + fileName(song, epochMilliseconds()), data.dump())) {
        FLX_TRACE("replay not saved");
    }
}

void Replay::LoadFromJSON() {
    const std::string file = flx::FileSystem::workingDirectory() + FOLDER + path;
    FLX_TRACE("loading {} replay...", file);
    try {
        // Checked before the disk is read, so a name that leads into another folder does not get
        // as far as readText.
        if (!Paths::isPlainComponent(path)) throw std::runtime_error("Refused replay name " + path);
        auto text = flx::FileSystem::readText(file);
        if (!text) throw std::runtime_error("Could not read file:" + file);
        const Json document = JsonRead::parse(*text);
        if (!document.is_object()) throw std::runtime_error("A replay is a JSON object: " + file);
        const auto name = JsonRead::text(document, "songName");
        // This is the last deliberate refusal, and replay is still unchanged at this point. Moving
        // an assignment above it would leave a refused file's values mixed with the old ones.
        if (!name) throw std::runtime_error("A replay names its song: " + file);
        // The file's record, as it is: a value that is missing or of the wrong type is absent.
        replay.songName = *name;
        // A missing difficulty becomes 0, not the 1 set by the constructor. The version and
        // timestamp lose their defaults in the same way.
        replay.songDiff = flx::Haxe::saturate(JsonRead::number(document, "songDiff").value_or(0));
        readEvents(document, "keyPresses", replay.keyPresses);
        readEvents(document, "keyReleases", replay.keyReleases);
        replay.replayGameVer = JsonRead::text(document, "replayGameVer");
        replay.timestamp = JsonRead::text(document, "timestamp");
    } catch (const std::exception& error) {
        FLX_TRACE("failed!\n{}", error.what());
        readError = error.what();
    }
}
