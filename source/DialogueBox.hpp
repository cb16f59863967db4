#pragma once

#include "Alphabet.hpp"

#include "flx/display/Sprite.hpp"
#include "flx/display/SpriteGroup.hpp"
#include "flx/text/Text.hpp"
#include "flx/text/TypeText.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The pixel-art dialogue of the school songs: a box that opens, the speaker's portrait, and each
// line typed out in turn; any keyboard key shows the next line, and after the last the box fades
// and calls finishThing. Only the six school songs get the box's art; for any other song it
// shows nothing.
class DialogueBox : public flx::SpriteGroup, public std::enable_shared_from_this<DialogueBox> {
public:
    // Lines are ":speaker:text", speaker "dad" (the left portrait) or "bf" (the right one).
    // talkingRight has no effect. An empty list shows one empty page.
    DialogueBox(bool talkingRight, std::vector<std::string> dialogueList);

    flx::Ref<flx::Sprite> box;
    std::string curCharacter;
    flx::Ref<Alphabet> dialogue;
    // The lines still to show; the first is the current one.
    std::vector<std::string> dialogueList;
    flx::Ref<flx::TypeText> swagDialogue;
    flx::Ref<flx::Text> dropText;
    // Called once the box has closed.
    std::function<void()> finishThing;
    flx::Ref<flx::Sprite> portraitLeft;
    flx::Ref<flx::Sprite> portraitRight;
    flx::Ref<flx::Sprite> handSelect;
    flx::Ref<flx::Sprite> bgFade;
    bool dialogueOpened = false;
    bool dialogueStarted = false;
    bool isEnding = false;

    void update(double elapsed) override;

    // Types the first line and brings in its speaker's portrait.
    void startDialogue();
    // Splits the first line into its speaker and the text shown, which replaces the line.
    void cleanDialog();

private:
    void startClosing();

    std::string song_;
};
