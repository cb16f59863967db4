#pragma once

#include "flx/audio/Sound.hpp"
#include "flx/text/Text.hpp"

#include <string>
#include <vector>

namespace flx {

// Text that types itself out. text() is what shows so far; the final text is set by resetText.
// Each update while typing adds floor(timer / delay) characters and keeps the remainder; in an
// update that added any, every typing sound stops and one of them, picked at random, plays from
// its start.
class TypeText : public Text {
public:
    explicit TypeText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int size = 8);

    // Seconds per character.
    double delay = 0.05;
    // Sounds from G::sound (load keeps them in its list); empty types silently.
    std::vector<Ref<Sound>> sounds;

    // The text to type from now on; nothing shows until typing adds it.
    void resetText(const std::string& text);
    // Types from what shows now, or from nothing with forceRestart.
    void start(double delayPerChar = 0.05, bool forceRestart = false);
    bool typing() const { return typing_; }
    const std::string& finalText() const { return finalText_; }

    void update(double elapsed) override;

private:
    std::string finalText_;
    std::size_t shown_ = 0;
    double timer_ = 0;
    bool typing_ = false;
};

}  // namespace flx
