/*
 * Builds text out of AlphaCharacter sprites, either at once in addText or one character per timer
 * tick in typeNext. Both ways carry lastSprite and lastWasSpace from glyph to glyph, so the
 * characters must be handled in order. For menu items, update also moves the whole group towards
 * its slot.
 */
#include "Alphabet.hpp"

#include "CoolUtil.hpp"
#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Math.hpp"

namespace {

bool inSet(const std::string& set, const std::string& c) { return set.find(c) != std::string::npos; }

}  // namespace

Alphabet::Alphabet(double x, double y, const std::string& text, bool bold, bool typed)
    : SpriteGroup(x, y), text(text), _finalText(text), widthOfWords(flx::G::width), isBold(bold) {
    if (text.empty()) return;
    if (typed) {
        startTypedText();
    } else {
        addText();
    }
}

// The typing timer calls back into this object, so it must not outlive it.
Alphabet::~Alphabet() {
    if (typing_) typing_->cancel();
}

void Alphabet::doSplitWords() {
    splitWords.clear();
    // One string per byte keeps the indices of splitWords equal to those of _finalText, which
    // typeNext relies on.
    for (char c : _finalText) splitWords.emplace_back(1, c);
}

void Alphabet::addText() {
    doSplitWords();
    double xPos = 0;
    for (const std::string& c : splitWords) {
        // Set before the filter skips the blank itself, and kept until the next letter uses it up;
        // a leading blank therefore moves the first letter to 40.
        if (c == " " || c == "-") lastWasSpace = true;
        if (!inSet(AlphaCharacter::alphabet, CoolUtil::lowerCase(c))) continue;
        // Glyphs hold world positions; the layout works in the text's own.
        if (lastSprite) xPos = lastSprite->x - x + lastSprite->width;
        if (lastWasSpace) {
            xPos += 40;
            lastWasSpace = false;
        }
        auto letter = flx::make<AlphaCharacter>(xPos, 0);
        if (isBold) {
            letter->createBold(c);
        } else {
            letter->createLetter(c);
        }
        add(letter);
        lastSprite = letter;
    }
    // What follows a row (the freeplay icons) reads its size.
    width = boundsWidth();
    height = boundsHeight();
}

void Alphabet::startTypedText() {
    _finalText = text;
    doSplitWords();
    // typeNext indexes splitWords without a check, so an empty text must not start the timer.
    if (splitWords.empty()) return;
    typedIndex_ = 0;
    typedX_ = 0;
    typedRow_ = 0;
    // Two running timers would both advance typedIndex_ and carry it past the end.
    if (typing_) typing_->cancel();
    typing_ = flx::G::timers.start(0.05, [this](flx::Timer& timer) { typeNext(timer); }, int(splitWords.size()));
}

void Alphabet::typeNext(flx::Timer& timer) {
    std::size_t i = typedIndex_;
    // The break resets the pen and moves one line down. The newline is in none of the character
    // sets, so it makes no glyph but still uses up a tick.
    if (i < _finalText.size() && _finalText[i] == '\n') {
        yMulti += 1;
        xPosResetted = true;
        typedX_ = 0;
        typedRow_ += 1;
    }
    const std::string& c = splitWords[i];
    if (c == " ") lastWasSpace = true;

    bool isNumber = inSet(AlphaCharacter::numbers, c);
    bool isSymbol = inSet(AlphaCharacter::symbols, c);
    bool isLetter = inSet(AlphaCharacter::alphabet, CoolUtil::lowerCase(c));
    if (isNumber || isSymbol || isLetter) {
        // The pen moves by the previous glyph's width plus 3, so after widths of 40 and 30 the
        // third glyph stands at 76. The first glyph of a new line skips this, as lastSprite
        // belongs to the line above.
        if (lastSprite && !xPosResetted) {
            lastSprite->updateHitbox();
            typedX_ += lastSprite->width + 3;
        } else {
            xPosResetted = false;
        }
        if (lastWasSpace) {
            typedX_ += 20;
            lastWasSpace = false;
        }
        auto letter = flx::make<AlphaCharacter>(typedX_, 55 * yMulti);
        // Must be set before createLetter, which works out y from the row.
        letter->row = typedRow_;
        if (isBold) {
            letter->createBold(c);
        } else {
            if (isNumber) {
                letter->createNumber(c);
            } else if (isSymbol) {
                letter->createSymbol(c);
            } else {
                letter->createLetter(c);
            }
            // Only the sprite is shifted, not typedX_, so the 90 px indent does not add up from
            // glyph to glyph.
            letter->x += 90;
        }
        // The voice sounds may be missing: a missing sound plays as silence.
        if (flx::G::random.boolean(40)) flx::G::sound->play(Paths::soundRandom("GF_", 1, 4));
        add(letter);
        lastSprite = letter;
    }
    typedIndex_ += 1;
    // Draws a new wait after each character, so the 0.05 given at the start covers only the first.
    timer.time = flx::G::random.real(0.04, 0.09);
}

// Per update step, not scaled by the frame time: the glide is faster at higher update rates.
void Alphabet::update(double elapsed) {
    if (isMenuItem) {
        double scaledY = flx::Math::remapToRange(targetY, 0, 1, 0, 1.3);
        // Rows are 1.3 * 120 = 156 px apart and each steps 20 px to the right. Every update covers
        // 30% of the remaining way: a distance of 100 shrinks to 70, then 49.
        y += (scaledY * 120 + flx::G::height * 0.48 - y) * 0.3;
        x += (targetY * 20 + 90 - x) * 0.3;
    }
    SpriteGroup::update(elapsed);
}

void Alphabet::destroy() {
    if (typing_) typing_->cancel();
    typing_ = nullptr;
    lastSprite = nullptr;
    SpriteGroup::destroy();
}
