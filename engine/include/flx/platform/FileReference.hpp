#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace flx {

// Saves a text where the user chooses, through the desktop's file chooser (zenity or kdialog)
// when one is installed, else in the working folder under the default name, or the first free
// name after it ("name-2.json") when that is taken: never over a file unasked. The chooser runs
// on a worker thread; exactly one of the three events follows each save, on the main thread
// (MainQueue::drain). Create it with flx::make: the events go to the reference while it lives.
class FileReference : public std::enable_shared_from_this<FileReference> {
public:
    std::function<void()> onComplete;
    std::function<void()> onCancel;
    std::function<void()> onIOError;

    // False, and nothing happens, while this reference still waits for an earlier save.
    // A default name that is not one plain file name ends in onIOError.
    bool save(const std::string& text, const std::string& defaultName);
    bool saving() const { return saving_; }

private:
    enum class Outcome { COMPLETE, CANCEL, IO_ERROR };
    static constexpr int MAX_UNASKED_NAMES = 1000;

    static Outcome runDialog(const std::string& text, const std::string& defaultName);
    static Outcome saveUnasked(const std::string& text, const std::string& defaultName);
    void deliver(Outcome outcome);

    std::atomic<bool> saving_ = false;
};

}  // namespace flx
