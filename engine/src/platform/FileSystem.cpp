/*
 * Wraps file and folder work for the engine, reporting failure by exception, empty result or
 * false, depending on the method. replaceFile and createFile first write a temporary file beside
 * the target and then move it into place, so a reader never finds half a file under the final
 * name. removeUnfinishedWrites clears temporary files that an interrupted run left behind.
 */
#include "flx/platform/FileSystem.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/util/LocalTime.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace flx {

std::string FileSystem::workingDirectory() {
    std::error_code error;
    std::string folder = fs::current_path(error).string();
    // Callers can append a file name directly. If the folder cannot be read, the result is "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool FileSystem::exists(const std::string& path) {
    std::error_code error;
    // A path that cannot be examined counts as missing.
    return fs::exists(path, error);
}

bool FileSystem::isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

void FileSystem::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !isDirectory(path)) throw std::runtime_error("Could not create directory:" + path);
}

std::vector<std::string> FileSystem::readDirectory(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms do not throw; on an error the loop ends and the names read so far are
    // still returned.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    if (error) FLX_TRACE("Could not read directory {}: {}", path, error.message());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FileSystem::readText(const std::string& path) {
    // On Linux a directory can be opened as a stream, so it is ruled out first.
    if (isDirectory(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Reading an empty file sets a fail bit on text, not on in, so it gives an empty string
    // instead of nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

void FileSystem::writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk shows up in the test below.
    out.close();
    if (!out) throw std::runtime_error("Could not write file:" + path);
}

namespace {

// Temporary files end in this and mkstemp's six characters, so that leftovers are known as ours.
constexpr std::string_view UNFINISHED = ".unfinished-";
// Must equal the number of X's in the mkstemp template.
constexpr std::size_t UNIQUE_CHARS = 6;

// The text in a new user-only file beside path; the temporary file's path, or none.
std::optional<std::string> writeTemporary(const std::string& path, const std::string& text) {
    // Lies in the target's folder, because rename and link work only within one file system.
    std::string temp = path + std::string(UNFINISHED) + "XXXXXX";
    int fd = mkstemp(temp.data());  // mode 0600
    if (fd < 0) return std::nullopt;
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal arrived before anything was written; try again from the same place.
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the file gets its final name, so a crash cannot leave that
    // name on missing contents.
    written = written && fchmod(fd, S_IRUSR | S_IWUSR) == 0 && fsync(fd) == 0;
    // close comes first in the expression so that it runs even after a failed write.
    written = (::close(fd) == 0) && written;
    if (!written) {
        // unlink may change errno, which the callers report.
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return std::nullopt;
    }
    return temp;
}

// Unlike rename, fails with EEXIST instead of replacing the target.
bool renameNoReplace(const std::string& from, const std::string& to) {
    // link creates the second name in one step and fails if it exists; removing the old name
    // completes the move.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

bool isUnfinishedWrite(const std::string& name) {
    const std::size_t at = name.rfind(UNFINISHED);
    // "a.sav.unfinished-Ab12Cd" matches: the marker is at 5, and 5 + 12 + 6 is the full length of
    // 23. Something must come before the marker.
    return at != std::string::npos && at > 0 && name.size() == at + UNFINISHED.size() + UNIQUE_CHARS;
}

}  // namespace

void FileSystem::createUserOnlyDirectory(const std::string& path) {
    fs::path partial;
    for (const fs::path& part : fs::path(path)) {
        partial /= part;
        // Folders that already exist keep their permissions; new ones are open to the user alone.
        // The check after the loop decides success.
        if (::mkdir(partial.c_str(), S_IRWXU) != 0 && errno != EEXIST) break;
    }
    if (!isDirectory(path)) throw std::runtime_error("Could not create directory:" + path);
}

bool FileSystem::replaceFile(const std::string& path, const std::string& text) {
    auto temp = writeTemporary(path, text);
    // rename swaps the new file in for an existing one in a single step.
    if (!temp || std::rename(temp->c_str(), path.c_str()) != 0) {
        FLX_TRACE("Could not write {}: {}", path, std::strerror(errno));
        if (temp) ::unlink(temp->c_str());
        return false;
    }
    return true;
}

bool FileSystem::createFile(const std::string& path, const std::string& text) {
    auto temp = writeTemporary(path, text);
    if (!temp || !renameNoReplace(*temp, path)) {
        FLX_TRACE("Could not write {}: {}", path, std::strerror(errno));
        if (temp) ::unlink(temp->c_str());
        return false;
    }
    return true;
}

void FileSystem::removeUnfinishedWrites(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        // Folders and other special entries stay, even with a matching name.
        if (!isUnfinishedWrite(it->path().filename().string()) || !it->is_regular_file(ignored)) continue;
        if (fs::remove(it->path(), ignored)) FLX_TRACE("Removed {}, left by an unfinished write", it->path().string());
    }
}

std::optional<std::string> FileSystem::moveAside(const std::string& path, const std::string& label) {
    const std::string stem = path + "." + label + "-" + LocalTime::now("%Y%m%d-%H%M%S");
    // For "a.sav" and label "bad" the first try is "a.sav.bad-" plus the time, then the same with
    // "-2", up to "-99". Errors other than a taken name end the search.
    for (int n = 1; n < 100; ++n) {
        const std::string aside = n == 1 ? stem : stem + "-" + std::to_string(n);
        if (renameNoReplace(path, aside)) return aside;
        if (errno != EEXIST) break;
    }
    FLX_TRACE("Could not move {} aside: {}", path, std::strerror(errno));
    return std::nullopt;
}

std::string FileSystem::userDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return dataHome;  // relative values are to be ignored
    const char* home = std::getenv("HOME");
    // An empty result means no folder is known, so callers must test for it before adding a path.
    if (!home || !home[0]) return "";
    return std::string(home) + "/.local/share";
}

}  // namespace flx
