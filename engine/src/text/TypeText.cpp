/*
 * Reveals a text character by character: start() sets the pace, and update() turns elapsed time
 * into whole characters of finalText_. shown_ is a byte offset into that text, moved by Utf8::next
 * so that a cut falls between characters.
 */
#include "flx/text/TypeText.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Utf8.hpp"

#include <cmath>

namespace flx {

TypeText::TypeText(double px, double py, double fieldWidth, const std::string& text, int size)
    : Text(px, py, fieldWidth, "", size), finalText_(text) {}

// Leaves typing_ as it is: a run in progress goes on with the new text, an idle one waits for
// start().
void TypeText::resetText(const std::string& text) {
    finalText_ = text;
    shown_ = 0;
    timer_ = 0;
    setText("");
}

void TypeText::start(double delayPerChar, bool forceRestart) {
    delay = delayPerChar;
    if (forceRestart) {
        shown_ = 0;
        setText("");
    }
    timer_ = 0;
    typing_ = true;
}

void TypeText::update(double elapsed) {
    Text::update(elapsed);
    if (!typing_) return;
    timer_ += elapsed;
    // Without a delay everything shows at once.
    double count = delay > 0 ? std::floor(timer_ / delay) : double(finalText_.size());
    // Takes off only the time used: with delay 0.05 and timer_ 0.12, two characters are due and
    // 0.02 carries over.
    if (delay > 0) timer_ -= count * delay;
    std::size_t before = shown_;
    for (double i = 0; i < count && shown_ < finalText_.size(); ++i) shown_ = Utf8::next(finalText_, shown_);
    if (shown_ >= finalText_.size()) typing_ = false;
    if (shown_ == before) return;
    setText(finalText_.substr(0, shown_));
    if (sounds.empty()) return;
    for (const Ref<Sound>& sound : sounds) {
        if (sound) sound->stop();
    }
    if (const Ref<Sound>& picked = G::random.getObject(sounds)) picked->play(true);
}

}  // namespace flx
