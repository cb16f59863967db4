/*
 * Runs the box as a small state machine driven by update. The constructor builds the sprites and
 * starts the opening animation; when that ends, update calls startDialogue for the first line, and
 * each key press drops the front of dialogueList and types the next. On the last line a press goes
 * to startClosing, whose timers fade the sprites and then call finishThing. The box has to be
 * owned by a shared pointer, because the closing timer reaches it through weak_from_this and does
 * nothing if that comes back empty.
 */
#include "DialogueBox.hpp"

#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/core/G.hpp"
#include "flx/input/Key.hpp"
#include "flx/util/Haxe.hpp"

#include <algorithm>

namespace {

// What differs between the songs' boxes. An empty music starts no track, and normalFrame picks the
// one frame of the boxPrefix animation that is held once the box is open.
struct SongArt {
    std::string music;
    std::string boxAtlas;
    std::string boxPrefix;
    int normalFrame = 0;
    std::string leftPortrait;
};

// The entries are static, so the returned pointer stays valid for the whole run. The names are
// matched exactly, which is why the constructor lower-cases the song name first; any other song
// gives null.
const SongArt* artOf(const std::string& song) {
    static const SongArt senpai{"Lunchbox", "weeb/pixelUI/dialogueBox-pixel", "Text Box Appear", 4,
                                "senpai instance 1"};
    static const SongArt roses{"", "weeb/pixelUI/dialogueBox-pixel", "Text Box Appear", 4,
                               "senpaiangry instance 1"};
    static const SongArt thorns{"LunchboxScary", "weeb/pixelUI/dialogueBox-evil", "Spirit Textbox spawn", 11,
                                "spirit instance 1"};
    if (song == "senpai" || song == "senpai-pixel") return &senpai;
    if (song == "roses" || song == "roses-pixel") return &roses;
    if (song == "thorns" || song == "thorns-pixel") return &thorns;
    return nullptr;
}

// Builds one speaker's portrait with an "enter" animation that plays once. The hitbox is updated
// after the scaling, so later centring works with the size on screen. Callers hide the portrait
// until its speaker has a line.
flx::Ref<flx::Sprite> portrait(const std::string& prefix, bool pixel) {
    auto sprite = flx::make<flx::Sprite>(-50, 40);
    sprite->setFrames(Paths::getSparrowAtlas(pixel ? "weeb/Portraits-pixel" : "weeb/Portraits"));
    sprite->animation.addByPrefix("enter", prefix, 24, false);
    sprite->setGraphicSize(flx::Haxe::toInt(sprite->width * PlayState::daPixelZoom * (pixel ? 0.9 : 0.15)));
    sprite->antialiasing = !pixel;
    sprite->updateHitbox();
    sprite->scrollFactor.set(0, 0);
    return sprite;
}

flx::Ref<flx::Text> lineText(flx::Ref<flx::Text> text, flx::Color color) {
    text->setFont("Pixel Arial 11 Bold");
    text->setColor(color);
    return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

DialogueBox::DialogueBox(bool, std::vector<std::string> lines) : SpriteGroup(0, 0) {
    song_ = PlayState::SONG ? CoolUtil::lowerCase(PlayState::SONG->song()) : "";
    const SongArt* art = artOf(song_);
    // Closing needs a last line, so a box is never without one.
    if (lines.empty()) lines.emplace_back();

    // The track starts at volume 0 and fades up to 0.8 over one second; playMusic has to come
    // first, since the fade is applied to the music it sets.
    if (art && !art->music.empty()) {
        flx::G::sound->playMusic(Paths::music(art->music), 0);
        flx::G::sound->music->fadeIn(1, 0, 0.8);
    }

    bgFade = flx::make<flx::Sprite>(-200, -200);
    bgFade->makeGraphic(flx::Haxe::toInt(flx::G::width * 1.3), flx::Haxe::toInt(flx::G::height * 1.3),
                        flx::Color(0xFFB3DFD8));
    bgFade->scrollFactor.set(0, 0);
    bgFade->setAlpha(0);
    add(bgFade);
    // Runs from creation, so the backdrop may be partly in when the box comes on screen.
    flx::G::timers.start(
        0.83, [fade = bgFade](flx::Timer&) { fade->setAlpha(std::min(fade->alpha() + 1.0 / 5 * 0.7, 0.7)); }, 5);

    box = flx::make<flx::Sprite>(-20, 45);
    if (song_ == "roses" || song_ == "roses-pixel") flx::G::sound->play(Paths::sound("ANGRY_TEXT_BOX"));
    dialogueList = std::move(lines);
    // Leaving here keeps swagDialogue null, and update takes that as the sign that there is no
    // dialogue to run. Whatever update uses beyond that test must therefore be created below this
    // line.
    if (!art) return;
    box->setFrames(Paths::getSparrowAtlas(art->boxAtlas));
    box->animation.addByPrefix("normalOpen", art->boxPrefix, 24, false);
    box->animation.addByIndices("normal", art->boxPrefix, {art->normalFrame}, "", 24);

    const bool pixel = song_.ends_with("-pixel");
    portraitLeft = add(portrait(art->leftPortrait, pixel));
    portraitLeft->visible = false;
    portraitRight = add(portrait("bf instance 1", pixel));
    portraitRight->visible = false;

    box->animation.play("normalOpen");
    box->setGraphicSize(flx::Haxe::toInt(box->width * PlayState::daPixelZoom * 0.9));
    box->updateHitbox();
    add(box);
    box->screenCenter(flx::Sprite::Axes::X);
    portraitLeft->screenCenter(flx::Sprite::Axes::X);

    handSelect = add(
        flx::make<flx::Sprite>(flx::G::width * 0.9, flx::G::height * 0.9, Paths::image("weeb/pixelUI/hand_textbox")));

    const double textWidth = flx::Haxe::toInt(flx::G::width * 0.6);
    dropText = lineText(flx::make<flx::Text>(242, 502, textWidth, "", 32), flx::Color(0xFFD89494));
    add(dropText);
    swagDialogue = flx::make<flx::TypeText>(240, 500, textWidth, "", 32);
    lineText(swagDialogue, flx::Color(0xFF3F2021));
    swagDialogue->sounds = {flx::G::sound->load(Paths::sound("pixelText"), 0.6)};
    add(swagDialogue);

    dialogue = flx::make<Alphabet>(0, 80, "", false, true);
}

void DialogueBox::update(double elapsed) {
    // Without the art of a school song there is nothing to open.
    if (!swagDialogue) {
        SpriteGroup::update(elapsed);
        return;
    }

    if (song_ == "thorns" || song_ == "thorns-pixel") {
        swagDialogue->setColor(flx::Color::WHITE);
        dropText->setColor(flx::Color::BLACK);
    }

    // The shadow text copies the typed text before the group's own update, so it shows what the
    // previous update left.
    dropText->setText(swagDialogue->text());

    const flx::Animation* boxAnim = box->animation.curAnim();
    // The switch to "normal" also keeps this from firing again, since the current animation is no
    // longer "normalOpen".
    if (boxAnim && boxAnim->name == "normalOpen" && boxAnim->finished) {
        box->animation.play("normal");
        dialogueOpened = true;
    }

    if (dialogueOpened && !dialogueStarted) {
        startDialogue();
        dialogueStarted = true;
    }

    if (flx::G::keys.justPressed(flx::Key::ANY) && dialogueStarted) {
        flx::G::sound->play(Paths::sound("clickText"), 0.8);
        // The last line stays in the list while the box fades, so the list is never emptied here.
        // Further presses during the fade still land in this branch, and isEnding keeps them from
        // starting a second set of timers.
        if (dialogueList.size() == 1) {
            if (!isEnding) startClosing();
        } else {
            dialogueList.erase(dialogueList.begin());
            startDialogue();
        }
    }

    SpriteGroup::update(elapsed);
}

void DialogueBox::startClosing() {
    isEnding = true;
    if ((song_ == "senpai" || song_ == "thorns") && flx::G::sound->music) flx::G::sound->music->fadeOut(2.2, 0);

    // Five steps 0.2 seconds apart take the box from alpha 1 to 0 and the backdrop from 0.7 to 0
    // in steps of 0.14, ending at 1.0 second. The lambda captures the sprites rather than the
    // dialogue box itself.
    flx::G::timers.start(
        0.2,
        [box = box, bgFade = bgFade, left = portraitLeft, right = portraitRight, swag = swagDialogue,
         drop = dropText](flx::Timer&) {
            box->setAlpha(box->alpha() - 1.0 / 5);
            bgFade->setAlpha(bgFade->alpha() - 1.0 / 5 * 0.7);
            left->visible = false;
            right->visible = false;
            swag->setAlpha(swag->alpha() - 1.0 / 5);
            drop->setAlpha(swag->alpha());
        },
        5);

    // Fires at 1.2 seconds, after the last fade step. The weak pointer makes this a no-op if the
    // box is already gone, and the locked one keeps it alive through finishThing, even if that
    // callback drops the last other owner.
    flx::G::timers.start(1.2, [self = weak_from_this()](flx::Timer&) {
        auto box = self.lock();
        if (!box) return;
        if (box->finishThing) box->finishThing();
        box->kill();
    });
}

void DialogueBox::startDialogue() {
    if (dialogueList.empty()) return;
    // Has to come before resetText, because it strips the speaker from the front line and sets
    // curCharacter, which picks the portrait below.
    cleanDialog();
    swagDialogue->resetText(dialogueList.front());
    swagDialogue->start(0.04, true);

    // "enter" plays only when the portrait was hidden, so several lines in a row by one speaker do
    // not replay it. A speaker other than these two leaves the portraits as they are.
    if (curCharacter == "dad") {
        portraitRight->visible = false;
        if (!portraitLeft->visible) {
            portraitLeft->visible = true;
            portraitLeft->animation.play("enter");
        }
    } else if (curCharacter == "bf") {
        portraitLeft->visible = false;
        if (!portraitRight->visible) {
            portraitRight->visible = true;
            portraitRight->animation.play("enter");
        }
    }
}

void DialogueBox::cleanDialog() {
    if (dialogueList.empty()) return;
    std::string& line = dialogueList.front();
    const std::vector<std::string> splitName = split(line, ':');
    curCharacter = splitName.size() > 1 ? splitName[1] : "";
    // The 2 counts the colons around the name. For ":dad:Hello" the name has 3 characters, so the
    // text starts at index 5, "Hello". Cutting by length rather than joining the parts keeps later
    // colons in the text.
    const std::size_t from = curCharacter.size() + 2;
    line = CoolUtil::trim(from < line.size() ? line.substr(from) : "");
}
