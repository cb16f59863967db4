/*
 * Starts child programs without a shell and counts the cores this process may use. Both run and
 * launch go through spawn, which takes a path and not a bare name, so a name is looked up with
 * findProgram first. After that run reads the child's output to its end and collects the exit
 * code, while launch returns at once.
 */
#include "flx/platform/Process.hpp"

#include "flx/platform/Trace.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace flx {

namespace {

// Spawns arguments[0], which is a path. Returns the child's pid, or -1.
pid_t spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions) {
    if (arguments.empty()) return -1;
    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which have to stay unchanged until posix_spawn
    // returns.
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    int error = posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ);
    if (error != 0) {
        FLX_TRACE("Could not run {}: {}", arguments[0], std::strerror(error));
        return -1;
    }
    return pid;
}

int waitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child ended by a signal has no exit code and gives -1, as a failed wait does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<std::string> Process::findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    std::string folders = path;
    std::size_t start = 0;
    // For "/usr/bin:/bin", 13 characters long, start goes 0, 9, 14, and 14 ends the loop.
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;  // a relative folder follows the cwd
        std::string file = folder + "/" + name;
        if (access(file.c_str(), X_OK) == 0) return file;
    }
    return std::nullopt;
}

Process::Result Process::run(const std::vector<std::string>& arguments) {
    Result result;
    int out[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes on its stdout
    // stays open.
    if (pipe2(out, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t pid = spawn(arguments, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, the read loop below would never see the end of the
    // output.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return result;
    }
    char buffer[4096];
    for (;;) {
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    // Waiting before the output is read could hang: a child blocked on a full pipe does not exit.
    result.exitCode = waitForExit(pid);
    return result;
}

bool Process::launch(const std::vector<std::string>& arguments) {
    pid_t pid = spawn(arguments, nullptr);
    if (pid < 0) return false;
    // Somebody has to wait for the child, or it stays a zombie after it ends.
    std::thread([pid] { waitForExit(pid); }).detach();
    return true;
}

unsigned Process::cores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // The affinity mask may allow fewer cores than the machine has. The fallback may report 0,
    // hence the floor of 1.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return unsigned(std::max(CPU_COUNT(&allowed), 1));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace flx
