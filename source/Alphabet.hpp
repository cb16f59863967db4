#pragma once

#include "AlphaCharacter.hpp"

#include "flx/display/SpriteGroup.hpp"
#include "flx/tween/Timer.hpp"

#include <string>
#include <vector>

// Menu lettering: one glyph sprite per character, laid out once at creation as plain text, bold
// text, or typed text that appears one character per tick with voice blips. A menu item glides
// every update towards the slot of its row.
class Alphabet : public flx::SpriteGroup {
public:
    Alphabet(double x = 0, double y = 0, const std::string& text = "", bool bold = false, bool typed = false);
    ~Alphabet() override;

    double delay = 0.05;
    bool paused = false;
    // The row's place in its list relative to the selected row (0: selected, below 0: above).
    double targetY = 0;
    bool isMenuItem = false;
    std::string text;
    std::string _finalText;
    std::string _curText;
    double widthOfWords;
    // The typed text's line, from 1.
    double yMulti = 1;
    flx::Ref<AlphaCharacter> lastSprite;
    bool xPosResetted = false;
    bool lastWasSpace = false;
    std::vector<std::string> splitWords;
    bool isBold = false;
    std::string personTalking = "gf";

    // Letters only; a run of blanks or hyphens is one 40 px gap.
    void addText();
    void doSplitWords();
    void startTypedText();

    void update(double elapsed) override;
    void destroy() override;

private:
    void typeNext(flx::Timer& timer);

    flx::Ref<flx::Timer> typing_;
    std::size_t typedIndex_ = 0;
    double typedX_ = 0;
    int typedRow_ = 0;
};
