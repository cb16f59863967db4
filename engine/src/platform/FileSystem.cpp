#include "flx/platform/FileSystem.hpp"

#include "flx/platform/Trace.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace flx {

std::string FileSystem::workingDirectory() {
    std::error_code error;
    std::string folder = fs::current_path(error).string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool FileSystem::exists(const std::string& path) {
    std::error_code error;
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
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    if (error) FLX_TRACE("Could not read directory {}: {}", path, error.message());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FileSystem::readText(const std::string& path) {
    if (isDirectory(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

void FileSystem::writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) throw std::runtime_error("Could not write file:" + path);
}

bool FileSystem::replaceFile(const std::string& path, const std::string& text) {
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());  // mode 0600
    if (fd < 0) {
        FLX_TRACE("Could not write {}: {}", path, std::strerror(errno));
        return false;
    }
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    written = written && fchmod(fd, S_IRUSR | S_IWUSR) == 0 && fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        FLX_TRACE("Could not write {}: {}", path, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string FileSystem::userDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return dataHome;  // relative values are to be ignored
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) return "";
    return std::string(home) + "/.local/share";
}

}  // namespace flx
