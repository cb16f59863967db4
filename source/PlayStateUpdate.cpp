/*
 * Runs one frame of play and the reactions to each step and beat. A frame goes in a fixed order:
 * score line and menu keys first, then the song clock, then what depends on it, namely camera,
 * cues, death check, note spawning, recorded frames, note passes and live keys.
 * Conductor::songPosition is the state they share. advanceSongClock moves it every frame, while
 * stepHit compares it with the music and calls resyncVocals on a drift; waitsForMusic_ then
 * carries the wait over to the following frames.
 */
#include "PlayState.hpp"

#include "ChartingState.hpp"
#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Discord.hpp"
#include "GameOverSubstate.hpp"
#include "GitarooPause.hpp"
#include "PauseSubState.hpp"

#include "flx/core/G.hpp"
#include "flx/core/Game.hpp"
#include "flx/tween/Ease.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/Math.hpp"

#include <chrono>
#include <cmath>

namespace {

// Entries of notesHitArray are compared with this value, so they have to be milliseconds since the
// epoch too.
double wallClockMs() {
    using namespace std::chrono;
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Where the sprite stands on the stage camera's screen.
flx::Point screenPosition(const flx::Sprite& sprite) {
    const flx::Point& scroll = flx::G::camera->scroll;
    // Scroll factor 1 moves the sprite fully with the camera and 0 pins it to the screen: x 770
    // with scroll 200 and factor 1 gives 570. Zoom is not taken into account.
    return {sprite.x - scroll.x * sprite.scrollFactor.x, sprite.y - scroll.y * sprite.scrollFactor.y};
}

}  // namespace

void PlayState::update(double elapsed) {
    perfectMode = false;

    const std::optional<double> fpsCap = flx::G::save.getNumber("fpsCap");
    // Counting frames up to the saved cap refreshes the rate about once a second when the game
    // runs at that cap. Without a saved number the counter just grows and nps is left alone.
    if (fpsCap && currentFrames == *fpsCap) {
        const double now = wallClockMs();
        // Hits of the last 2000 ms stay, and halving their number gives a rate per second, rounded
        // down: 7 hits make 3.
        std::erase_if(notesHitArray, [now](double hitMs) { return hitMs + 2000 < now; });
        nps = flx::Haxe::floor(notesHitArray.size() / 2.0);
        currentFrames = 0;
    } else {
        ++currentFrames;
    }

    if (flx::G::keys.justPressed(flx::Key::NINE)) {
        iconP1->animation.play(iconP1->animation.name() == "bf-old" ? SONG->player1() : "bf-old");
    }

    // The train steps at most once a frame, at 24 steps a second at most: its speed follows the
    // frame rate.
    if (curStage == "philly" && trainMoving) {
        trainFrameTiming += elapsed;
        // The timer restarts from zero and drops the remainder. At 60 frames a second the third
        // frame brings it to 0.05, past 0.0417, so the train makes 20 steps a second.
        if (trainFrameTiming >= 1.0 / 24) {
            updateTrainPos();
            trainFrameTiming = 0;
        }
    }

    // The base class still sees the song position of the previous frame here, since
    // advanceSongClock runs further down.
    MusicBeatState::update(elapsed);

    scoreLine();

    if (flx::G::keys.justPressed(flx::Key::ENTER) && startedCountdown && canPause) {
        // The stage stays drawn behind the pause menu but stops updating. This frame still runs to
        // its end, and paused keeps advanceSongClock from moving songTime.
        persistentUpdate = false;
        persistentDraw = true;
        paused = true;
        if (flx::G::random.boolean(0.1)) {
            flx::G::switchState(flx::make<GitarooPause>());
        } else {
            const flx::Point at = screenPosition(*boyfriend);
            openSubState(flx::make<PauseSubState>(at.x, at.y));
        }
    }

    if (flx::G::keys.justPressed(flx::Key::SEVEN)) {
        DiscordClient::changePresence("Chart Editor", std::nullopt, std::nullopt, true);
        // Leaving for the editor ends a playback or an offset test. With loadRep cleared, the rest
        // of this frame no longer plays recorded frames or puts off the death check.
        loadRep = false;
        offsetTesting = false;
        flx::G::switchState(flx::make<ChartingState>());
    }

    placeIcons();
    advanceSongClock();
    followSinger();

    if (camZooming) {
        // Each frame keeps 95 percent of the distance to the resting zoom: with a default of 1.05,
        // a beat's bump to 1.065 falls to 1.06425. The step is per frame, not scaled by elapsed.
        flx::G::camera->zoom = flx::Math::lerp(defaultCamZoom, flx::G::camera->zoom, 0.95);
        camHUD->zoom = flx::Math::lerp(1, camHUD->zoom, 0.95);
    }

    songCues();

    // A playback decides at its recorded frames instead (they close the live frames), once any
    // are left: a miss and the hit that made up for it in one live frame may fall in two of its own.
    if (health <= 0 && !(loadRep && recordedFramesLeft())) die();

    // At most one note enters per frame, once it is less than 1500 ms ahead: at position 10000 a
    // note at 11499 enters and one at 11500 waits. Only the front is looked at, so unspawnNotes
    // has to be ordered by strumTime.
    if (!unspawnNotes.empty() && unspawnNotes.front()->strumTime - Conductor::songPosition < 1500) {
        notes->add(unspawnNotes.front());
        unspawnNotes.erase(unspawnNotes.begin());
    }

    if (generatedMusic) {
        // The recorded frames due by now run first, each at its own time, as the live play ran them.
        if (loadRep && !inCutscene) playRecordedFrames();
        passNotes();
    }

    // Live keys come after the note pass, so they meet the notes as notePass has left them.
    if (!inCutscene) keyShit();
}

void PlayState::passNotes() {
    // A pass may take notes out of the group: walk the notes that were there at its start.
    const std::vector<flx::Ref<Note>> live = notes->members;
    for (const flx::Ref<Note>& daNote : live) {
        // Tested again for each note, because an earlier notePass in this walk may have killed one
        // that the copied list still holds.
        if (daNote->exists && daNote->alive) notePass(daNote);
    }
}

void PlayState::scoreLine() {
    if (offsetTesting) {
        scoreTxt->setText("Suggested Offset: " + flx::Haxe::string(offsetTest));
        return;
    }
    const std::string npsText = option("npsDisplay") ? "NPS: " + std::to_string(nps) + " | " : "";
    if (option("accuracyDisplay")) {
        // A negative etternaModeScore is shown as 0, with the plain score beside it: -350 and 1200
        // read "0 (1200)".
        const std::string score = option("etternaMode")
                                      ? std::to_string(std::max(0, etternaModeScore)) + " (" +
                                            std::to_string(songScore) + ")"
                                      : std::to_string(songScore);
        scoreTxt->setText(npsText + "Score:" + score + " | Combo Breaks:" + std::to_string(misses) + " | Accuracy:" +
                          flx::Haxe::string(truncateFloat(accuracy, 2)) + "% | " + generateRanking());
    } else {
        scoreTxt->setText(npsText + "Score:" + std::to_string(songScore));
    }
}

void PlayState::placeIcons() {
    for (const flx::Ref<HealthIcon>& icon : {iconP1, iconP2}) {
        // Half of the width above 150 goes each frame, so an icon swollen to 180 by beatHit drops
        // to 165 on the next one. updateHitbox has to follow, as it brings width in line with the
        // new size for the next round.
        icon->setGraphicSize(flx::Haxe::toInt(150 + 0.5 * (icon->width - 150)));
        icon->updateHitbox();
    }
    const double percent = healthBar->percent();
    // The percentage is mirrored because the icons move left as it rises. With the bar at x 340
    // and 600 wide, 50 percent puts iconP1 at 614 and 75 percent puts it at 464.
    const double remapped = flx::Math::remapToRange(percent, 0, 100, 100, 0);
    iconP1->x = healthBar->x + healthBar->width * remapped / 100 - 26;
    iconP2->x = healthBar->x + healthBar->width * remapped / 100 - (iconP2->width - 26);

    // Only the upper end is capped here; zero and below are left to the death check in update.
    if (health > 2) health = 2;
    // An icon without faces of its own has no animation to switch (it shows the default cell).
    if (flx::Animation* face = iconP1->animation.curAnim()) face->setCurFrame(percent < 20 ? 1 : 0);
    if (flx::Animation* face = iconP2->animation.curAnim()) face->setCurFrame(percent > 80 ? 1 : 0);
}

void PlayState::advanceSongClock() {
    // During the countdown the position climbs towards zero, and startSong is called on the first
    // frame that reaches it. The early return leaves songTime and songPositionBar untouched until
    // then.
    if (startingSong) {
        if (startedCountdown) {
            Conductor::songPosition += flx::G::elapsed * 1000;
            if (Conductor::songPosition >= 0) startSong();
        }
        return;
    }
    if (waitsForMusic_) {
        const flx::Ref<flx::Sound>& music = flx::G::sound->music;
        const bool playing = music && music->playing();
        // The wait ends once the music has reached the clock or no longer plays. With the clock at
        // 5000 and the music at 4970, the clock stands practically still for about 30 ms.
        waitsForMusic_ = playing && music->time() < Conductor::songPosition;
        if (waitsForMusic_) {
            // Still, it moves a hair each frame: no two frames share a moment, so a replay tells
            // the presses of each apart.
            Conductor::songPosition = std::nextafter(Conductor::songPosition, HUGE_VAL);
        } else {
            // Playing music is level with the clock or past it by now, so taking its time does not
            // turn the clock back. Without playing music the frame time carries the clock on.
            Conductor::songPosition = playing ? music->time() : Conductor::songPosition + flx::G::elapsed * 1000;
        }
    } else {
        Conductor::songPosition += flx::G::elapsed * 1000;
    }
    songPositionBar = Conductor::songPosition;
    if (!paused) {
        const int ticks = int(flx::G::game->ticks());
        songTime += ticks - previousFrameTime;
        previousFrameTime = ticks;
        // songTime runs on tick differences and is pulled halfway to the clock whenever that has
        // moved: 1016 against 1000 becomes 1008.
        if (Conductor::lastSongPos != Conductor::songPosition) {
            songTime = (songTime + Conductor::songPosition) / 2;
            Conductor::lastSongPos = Conductor::songPosition;
        }
    }
}

void PlayState::followSinger() {
    if (!generatedMusic) return;
    // Sixteen steps make a section, so step 35 falls in section 2. Where the chart has no section,
    // the camera target stays as it is.
    const std::optional<SectionData> section = sectionAt(flx::Haxe::toInt(curStep / 16.0));
    if (!section) return;
    const std::string song = CoolUtil::lowerCase(SONG->song());

    if (!section->mustHitSection()) {
        const flx::Point mid = dad->getGraphicMidpoint();
        // A matching x means the camera target is already set for this singer. In the tutorial
        // this also keeps the zoom tween from being started anew on every frame.
        if (camFollow->x == mid.x + 150) return;
        camFollow->setPosition(mid.x + 150, mid.y - 100);
        const std::string& opponent = dad->curCharacter;
        if (opponent == "senpai" || opponent == "senpai-angry") camFollow->x = mid.x + 230;
        if (opponent == "senpai-pixel" || opponent == "senpai-angry-pixel") {
            camFollow->y = mid.y - 430;
            camFollow->x = mid.x - 100;
        }
        if (opponent == "mom") vocals->setVolume(1);
        if (song == "tutorial") tweenCamIn();
    } else {
        const flx::Point mid = boyfriend->getGraphicMidpoint();
        if (camFollow->x == mid.x - 100) return;
        camFollow->setPosition(mid.x - 100, mid.y - 100);
        // Later cases overwrite earlier ones, so an offset for a song wins over the one for its
        // stage.
        if (curStage == "limo") camFollow->x = mid.x - 300;
        if (curStage == "mall") camFollow->y = mid.y - 200;
        if (song == "roses" || song == "senpai" || song == "thorns") camFollow->setPosition(mid.x - 200, mid.y - 170);
        if (song == "roses-pixel" || song == "senpai-pixel" || song == "thorns-pixel") {
            camFollow->setPosition(mid.x - 200, mid.y - 200);
        }
        if (song == "tutorial") {
            // Four steps, turned from milliseconds into seconds: a step of 150 ms gives a tween of
            // 0.6 seconds.
            flx::G::tweens.tween(flx::G::camera, {{&flx::Camera::zoom, 1.0}}, Conductor::stepCrochet * 4 / 1000,
                                 {.ease = flx::Ease::elasticInOut});
        }
    }
}

// Runs every frame, so a cue is applied again for as long as its beat lasts. That works because
// each one sets a fixed value instead of adding to it.
void PlayState::songCues() {
    if (curSong == "Fresh") {
        if (curBeat == 16) {
            camZooming = true;
            gfSpeed = 2;
        }
        if (curBeat == 48 || curBeat == 112) gfSpeed = 1;
        if (curBeat == 80) gfSpeed = 2;
    }
    if (curSong == "Bopeebo" && curBeat >= 128 && curBeat <= 130) vocals->setVolume(0);
}

void PlayState::die() {
    boyfriend->stunned = true;
    // Unlike a pause, this also stops drawing the stage. Without updates beneath the substate, the
    // death check in update does not fire again while it is open.
    persistentUpdate = false;
    persistentDraw = false;
    paused = true;
    vocals->stop();
    if (flx::G::sound->music) flx::G::sound->music->stop();
    const flx::Point at = screenPosition(*boyfriend);
    openSubState(flx::make<GameOverSubstate>(at.x, at.y));
    presence("GAME OVER -- " + SONG->song() + " (" + storyDifficultyText + ") " + generateRanking(),
             accuracyLine("\n"), false);
}

void PlayState::stepHit() {
    MusicBeatState::stepHit();
    const flx::Ref<flx::Sound>& music = flx::G::sound->music;
    if (!music) return;
    // A drift of up to 20 ms is tolerated: music at 5020 against a clock at 5000 passes, 5021
    // causes a resync.
    if (std::abs(music->time() - Conductor::songPosition) > 20) resyncVocals();
    songLength = music->length();
    presence(songDetails(detailsText), accuracyLine(), true, songLength - Conductor::songPosition);
}

// The music is dereferenced unchecked, so a caller has to make sure it exists, as stepHit does.
void PlayState::resyncVocals() {
    flx::Sound& music = *flx::G::sound->music;
    vocals->pause();
    music.play();
    // The clock never runs back: what it has judged stays judged, and a replay meets its events
    // in the order they were played. Music behind the clock is waited for; music ahead is joined.
    waitsForMusic_ = music.playing() && music.time() < Conductor::songPosition;
    if (music.playing() && !waitsForMusic_) Conductor::songPosition = music.time();
    // The vocals are set to the music's time, not the clock's, so both tracks line up even while
    // the clock waits.
    vocals->setTime(music.time());
    vocals->play();
    presence(songDetails(detailsText), accuracyLine("\n"), false);
}

void PlayState::beatHit() {
    MusicBeatState::beatHit();

    if (generatedMusic) {
        // Descending y puts the note lowest on the screen first, and passNotes walks the group in
        // that order.
        notes->sort([](int order, const flx::Ref<Note>& a, const flx::Ref<Note>& b) {
            return flx::Sort::byValues(order, a->y, b->y);
        }, flx::Sort::DESCENDING);
    }

    if (const std::optional<SectionData> section = sectionAt(flx::Haxe::floor(curStep / 16.0))) {
        // A new tempo has to be set before wiggleShit reads crochet below.
        if (section->changeBPM()) Conductor::changeBPM(flx::Haxe::toInt(section->bpm()));
        // The opponent dances only in the player's sections, so the beat does not cut off his
        // singing in his own.
        if (section->mustHitSection()) dad->dance();
    }

    wiggleShit.update(Conductor::crochet);

    // This bump adds to the one below: on beat 168 the camera can gain 0.03 and the HUD 0.06. Both
    // blocks stop once the camera zoom reaches 1.35.
    if (CoolUtil::lowerCase(curSong) == "milf" && curBeat >= 168 && curBeat <= 199 && camZooming &&
        flx::G::camera->zoom < 1.35) {
        flx::G::camera->zoom += 0.015;
        camHUD->zoom += 0.03;
    }
    if (camZooming && flx::G::camera->zoom < 1.35 && curBeat % 4 == 0) {
        flx::G::camera->zoom += 0.015;
        camHUD->zoom += 0.03;
    }

    for (const flx::Ref<HealthIcon>& icon : {iconP1, iconP2}) icon->setGraphicSize(flx::Haxe::toInt(icon->width + 30));
    iconP1->updateHitbox();
    iconP2->updateHitbox();

    // gfSpeed is a divisor and must not be zero; 2 makes her dance on even beats only.
    if (curBeat % gfSpeed == 0) gf->dance();
    if (!boyfriend->animation.name().starts_with("sing")) boyfriend->playAnim("idle");

    if (curBeat % 8 == 7 && curSong == "Bopeebo") boyfriend->playAnim("hey", true);
    // Within these bounds the condition holds on beats 31 and 47.
    if (curBeat % 16 == 15 && SONG->song() == "Tutorial" && dad->curCharacter == "gf" && curBeat > 16 &&
        curBeat < 48) {
        boyfriend->playAnim("hey", true);
        dad->playAnim("cheer", true);
    }

    stageBeat();
}
