// Every song of the weeks: its instrumental, its vocals and its three charts, all from one score,
// one job per song.
#include "Output.hpp"
#include "Registry.hpp"
#include "audio/OggVorbis.hpp"
#include "audio/Singer.hpp"
#include "songs/Band.hpp"
#include "songs/Chart.hpp"

#include <algorithm>

namespace assetgen::songs {
namespace {

using audio::Wave;

constexpr float QUALITY = 0.3f;

audio::Vowel vowelOf(int lane) {
    static const audio::Vowel BY_LANE[] = {audio::Vowel::A, audio::Vowel::O, audio::Vowel::I, audio::Vowel::E};
    return BY_LANE[lane];
}

// Both sides' sung notes, each starting on the frame its chart note sits on.
Wave singAll(const Score& score, std::size_t frames) {
    const SongInfo& info = score.info;
    const audio::Singer opponent = audio::singerFor(info.player2);
    const audio::Singer second = audio::singerFor("mom");
    const audio::Singer player = audio::singerFor(info.player1);
    const double stepMs = info.stepMs();
    Wave voices(1, frames);
    for (const SungNote& n : score.notes) {
        const audio::Singer& singer = n.player ? player : n.alt ? second : opponent;
        const double gate = std::max(0.04, n.length * stepMs / 1000 - 0.035);
        const std::size_t at = frameOfStep(stepMs, n.step);
        const unsigned seed = info.seed * 7919u + unsigned(n.step);
        voices.add(at, audio::sing(singer, info.root + 12 + scaleNote(info.mode, n.degree), gate, vowelOf(n.lane), seed), 0.6f);
        if (n.chord)
            voices.add(at, audio::sing(singer, info.root + 12 + scaleNote(info.mode, n.degree + 2), gate, vowelOf(n.chordLane), seed + 1),
                       0.35f);
    }
    voices.normalise(0.8f);
    return voices;
}

void makeSong(const SongInfo& info, Output& out) {
    const Score score = compose(info);
    const std::size_t frames = frameOfStep(info.stepMs(), info.bars * 16);
    const std::string folder = info.folder() + "/";
    {
        // Encoded and freed before the vocals are sung: every core runs a song at once.
        Wave inst = playBand(score.groove, 0);
        inst.resize(frames);
        inst.fadeOut(0.05);
        out.write("songs", folder + "Inst.ogg", audio::encodeOgg(inst, QUALITY, folder + "Inst"), AssetType::Sound);
    }
    out.write("songs", folder + "Voices.ogg", audio::encodeOgg(singAll(score, frames), QUALITY, folder + "Voices"),
              AssetType::Sound);
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        out.text("default", chartPath(info, d), chartJson(score, d));
}

const bool registered = [] {
    for (const SongInfo& info : songTable())
        Registry::instance().add("song-" + info.folder(), [&info](Output& out) { makeSong(info, out); });
    return true;
}();

} // namespace
} // namespace assetgen::songs
