// The game's text data: the title's intro lines, the freeplay list, the chart editor's character
// list and the school songs' dialogue.
#include "Output.hpp"
#include "Registry.hpp"
#include "songs/SongTable.hpp"

#include <string>
#include <vector>

namespace assetgen::songs {
namespace {

// Lines joined by LF with none after the last: the readers split at "\n" and would turn a final
// line break into an empty entry.
std::string lines(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& e : entries)
        text += (text.empty() ? "" : "\n") + e;
    return text;
}

// Pairs shown on the title's beats, drawn in bold letters: letters and blanks only.
const std::vector<std::string> INTRO_TEXT{
    "turn it up--feel the beat",       "four arrows--one heart",        "sing it back--if you can",
    "left down up right--repeat",      "no microphone--no problem",     "tap your feet--not the desk",
    "hold the long ones--let go",      "the beat goes on--and on",      "practice makes--perfect combos",
    "keep your cool--keep your combo", "loud speakers--louder singers", "the crowd is waiting--go",
    "one more song--just one more",    "stay on beat--stay alive",      "sing loud--sing proud",
    "boop--bop",
};

const std::vector<std::string> CHARACTERS{
    "bf",           "bf-bad",          "bf-car",       "bf-christmas",      "bf-pixel",     "bf-pixel-dead",
    "bf-pixel2",    "dad",             "gf",           "gf-bad",            "gf-car",       "gf-christmas",
    "gf-iphone",    "gf-pixel",        "mom-car",      "monster",           "monster-christmas",
    "monster-iphone", "parents-christmas", "pico",     "pico-bad",          "senpai",       "senpai-angry",
    "senpai-angry-pixel", "senpai-pixel", "spirit",    "spirit-pixel",      "spirit-pixelnew",
    "spirit-template", "spooky",
};

// ":speaker:text", one box a line: "dad" is the opponent's portrait, "bf" the player's.
const std::vector<std::string> SENPAI_DIALOGUE{
    ":dad:Oh? A new face at this school. You look like you can carry a tune.",
    ":dad:Tell you what. Sing with me, and if you keep up, you can walk her home.",
    ":bf:Beep bop!",
    ":dad:Ha! Confident. I like that. Try not to trip over the first verse.",
};

const std::vector<std::string> ROSES_DIALOGUE{
    ":dad:You again? Everyone in the hallway is talking about you now.",
    ":dad:Nobody upstages me on my own stage!",
    ":bf:Bop?",
    ":dad:This time I am not holding back. Keep up if you can!",
};

const std::vector<std::string> THORNS_DIALOGUE{
    ":dad:So you walked back into this hollow place.",
    ":dad:The school you saw was a painting over a cage, and I have been its only student for far too long.",
    ":dad:Sing, then. Sing until your voice gives out, and perhaps I will let you leave.",
    ":bf:...Beep.",
};

void writeData(Output& out) {
    out.text("default", "data/introText.txt", lines(INTRO_TEXT));
    std::vector<std::string> freeplay;
    for (const SongInfo& info : songTable())
        freeplay.push_back(info.song + ":" + info.icon + ":" + std::to_string(info.week));
    out.text("default", "data/freeplaySonglist.txt", lines(freeplay));
    out.text("default", "data/characterList.txt", lines(CHARACTERS));
    out.text("default", "data/senpai/senpaiDialogue.txt", lines(SENPAI_DIALOGUE));
    out.text("default", "data/roses/rosesDialogue.txt", lines(ROSES_DIALOGUE));
    out.text("default", "data/thorns/thornsDialogue.txt", lines(THORNS_DIALOGUE));
}

const Registration DATA{"data-text", &writeData};

} // namespace
} // namespace assetgen::songs
