#pragma once

#include <optional>
#include <string>
#include <vector>

namespace flx {

// Files and folders of the host, with text read and written as UTF-8 bytes.
class FileSystem {
public:
    // The process's working folder, ending with a separator.
    static std::string workingDirectory();
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // Creates the folder and its parents; throws "Could not create directory:" + path.
    static void createDirectory(const std::string& path);
    // Names of the folder's files and folders, sorted; empty when it cannot be read.
    static std::vector<std::string> readDirectory(const std::string& path);
    // None when the file cannot be read.
    static std::optional<std::string> readText(const std::string& path);
    // Throws "Could not write file:" + path.
    static void writeText(const std::string& path, const std::string& text);
    // Creates the folder and its missing parents for the user only (0700); a folder that exists
    // keeps its mode. Throws as createDirectory does.
    static void createUserOnlyDirectory(const std::string& path);
    // Writes a temporary file beside the target, readable by its user only, and renames it over
    // the target, so the target is always either the old file or the new one, whole.
    static bool replaceFile(const std::string& path, const std::string& text);
    // Writes as replaceFile does, but never over a file that exists: false then, or when the
    // file cannot be written.
    static bool createFile(const std::string& path, const std::string& text);
    // Removes the temporary files that writes killed midway left in the folder.
    static void removeUnfinishedWrites(const std::string& folder);
    // Renames the file beside itself to <name>.<label>-<local date and time>, never over another
    // file. The new path, or none when the file could not be moved.
    static std::optional<std::string> moveAside(const std::string& path, const std::string& label);
    // The user's data folder: XDG_DATA_HOME, else ~/.local/share; empty when neither is known.
    static std::string userDataFolder();
};

}  // namespace flx
