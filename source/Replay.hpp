#pragma once

#include "ReplayData.hpp"

#include <memory>
#include <optional>
#include <string>

// A recorded play: every lane press and release of one song, saved into "assets/replays/" under
// the working folder when the song ends and read back for playback.
class Replay {
public:
    static inline const std::string version = "1.0";

    // Default contents: "Tutorial", difficulty 1, no events, this version, stamped now.
    explicit Replay(std::string path);

    // The file name inside the replay folder.
    std::string path;
    ReplayData replay;
    // Why the file could not be read as a replay, when it could not: such a replay is not played.
    std::optional<std::string> readError;

    static std::shared_ptr<Replay> LoadReplay(const std::string& path);

    // Writes this recording for the play state's chart and difficulty to a new file. A file that
    // cannot be written is traced and the caller goes on.
    void SaveReplay();
    // Replaces the contents with the file's; a file that cannot be read or parsed, one that is not
    // a JSON object naming its song, or a name that is not one plain file name, is traced and the
    // contents stay as they are.
    void LoadFromJSON();
};
