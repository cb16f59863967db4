#pragma once

#include "flx/display/Sprite.hpp"
#include "flx/util/Point.hpp"

#include <map>
#include <string>

// One arrow of a lane, or one piece of a hold, in the skin of the play state's song. Every frame
// it works out whether it lies inside the hit window.
class Note : public flx::Sprite {
public:
    // Without a preceding note the note is its own predecessor.
    Note(double strumTime, int noteData, Note* prevNote = nullptr, bool sustainNote = false);

    double strumTime = 0;
    std::map<std::string, flx::Point> animOffsets;
    bool mustPress = false;
    int noteData = 0;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    // Not owned: the note generated just before this one, read while the notes are built.
    Note* prevNote = nullptr;
    double sustainLength = 0;
    bool isSustainNote = false;
    double noteScore = 1;
    std::string rating = "shit";

    static constexpr double swagWidth = 160 * 0.7;
    static constexpr int PURP_NOTE = 0;
    static constexpr int GREEN_NOTE = 2;
    static constexpr int BLUE_NOTE = 1;
    static constexpr int RED_NOTE = 3;

    // The skins the song names choose between.
    enum class Skin { Default, Week6, Pixel };
    static Skin skinOf(const std::string& songName);
    // The skin of the play state's chart (the default one without a chart).
    static Skin currentSkin();
    // The Sparrow atlas key of the two atlas skins.
    static std::string atlasKey(Skin skin);

    void update(double elapsed) override;
    // canBeHit and tooLate (or, for the opponent's notes, wasGoodHit) with the song clock at the
    // position: what update works out every frame, for a judgement at a moment of its own.
    void updateHitWindow(double position);
    void addOffset(const std::string& name, double x = 0, double y = 0);
};
