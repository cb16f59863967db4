/*
 * Saves text to a file the user picks, without blocking the caller. A separate thread runs the
 * zenity or kdialog chooser and writes the file, then the outcome is posted to MainQueue, where
 * deliver() calls one listener. With neither program installed, the file goes to the working
 * directory under a free name.
 */
#include "flx/platform/FileReference.hpp"

#include "flx/platform/FileSystem.hpp"
#include "flx/platform/MainQueue.hpp"
#include "flx/platform/Process.hpp"
#include "flx/platform/Trace.hpp"

#include <thread>
#include <vector>

namespace flx {

namespace {

// The name must stay a single path component, so separators and the two dot names are refused.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

bool FileReference::save(const std::string& text, const std::string& defaultName) {
    // Test and set in one step: while a save is under way, another returns false and starts
    // nothing.
    if (saving_.exchange(true)) return false;
    // A weak reference does not keep this object alive. If it is gone by then, the file is still
    // written but no listener runs. The object must be owned by a shared_ptr for the outcome to
    // arrive.
    std::weak_ptr<FileReference> self = weak_from_this();
    std::thread([self, text, defaultName] {
        Outcome outcome = runDialog(text, defaultName);
        MainQueue::post([self, outcome] {
            if (auto reference = self.lock()) reference->deliver(outcome);
        });
    }).detach();
    return true;
}

FileReference::Outcome FileReference::runDialog(const std::string& text,
                                                const std::string& defaultName) {
    if (!isPlainFileName(defaultName)) {
        FLX_TRACE("Refused default file name \"{}\"", defaultName);
        return Outcome::IO_ERROR;
    }
    std::string file;
    if (auto zenity = Process::findProgram("zenity")) {
        auto result = Process::run({*zenity, "--file-selection", "--save", "--confirm-overwrite",
                                    "--filename=" + defaultName});
        // Exit code 1 is taken as the user cancelling, other non-zero codes as failure.
        if (result.exitCode == 1) return Outcome::CANCEL;
        if (result.exitCode != 0) return Outcome::IO_ERROR;
        file = result.output;
    } else if (auto kdialog = Process::findProgram("kdialog")) {
        auto result = Process::run({*kdialog, "--getsavefilename", defaultName});
        if (result.exitCode == 1) return Outcome::CANCEL;
        if (result.exitCode != 0) return Outcome::IO_ERROR;
        file = result.output;
    } else {
        return saveUnasked(text, defaultName);
    }
    while (!file.empty() && (file.back() == '\n' || file.back() == '\r')) file.pop_back();
    if (file.empty()) return Outcome::CANCEL;
    // The chooser has asked before an existing file is replaced.
    return FileSystem::replaceFile(file, text) ? Outcome::COMPLETE : Outcome::IO_ERROR;
}

FileReference::Outcome FileReference::saveUnasked(const std::string& text, const std::string& defaultName) {
    const std::size_t dot = defaultName.rfind('.');
    // A leading dot alone is no extension. "a.tar.gz" splits into "a.tar" and ".gz", so its second
    // name is "a.tar-2.gz", while ".profile" becomes ".profile-2".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? defaultName.substr(0, dot) : defaultName;
    const std::string extension = hasExtension ? defaultName.substr(dot) : "";
    for (int n = 1; n <= MAX_UNASKED_NAMES; ++n) {
        const std::string file =
            FileSystem::workingDirectory() + (n == 1 ? defaultName : stem + "-" + std::to_string(n) + extension);
        if (FileSystem::exists(file)) continue;
        if (FileSystem::createFile(file, text)) {
            FLX_TRACE("Saved {}", file);
            return Outcome::COMPLETE;
        }
        // If the name now exists, something else took it after the check above, so the next is
        // tried. Otherwise the write itself failed and other names would not help.
        if (!FileSystem::exists(file)) return Outcome::IO_ERROR;
    }
    FLX_TRACE("Not saved: {} and the next {} names beside it are taken", defaultName, MAX_UNASKED_NAMES - 1);
    return Outcome::IO_ERROR;
}

void FileReference::deliver(Outcome outcome) {
    // Cleared before the listener runs, so the listener can start another save.
    saving_ = false;
    std::function<void()> listener = outcome == Outcome::COMPLETE ? onComplete
                                     : outcome == Outcome::CANCEL ? onCancel
                                                                  : onIOError;
    if (listener) listener();
}

}  // namespace flx
