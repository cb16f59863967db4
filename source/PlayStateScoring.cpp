/*
 * Turns each hit or miss into health, score, combo and accuracy, and shows the hit on screen. A
 * hit goes through popUpScore, which does the counting, builds the falling rating and timing text,
 * and hands the combo digits to showCombo; a miss goes through noteMiss. Both add to
 * totalNotesHit, but only noteMiss calls updateAccuracy itself, so after a hit that call is left
 * to the caller. generateRanking reads the resulting counters and accuracy.
 */
#include "PlayState.hpp"

#include "Conductor.hpp"
#include "EtternaFunctions.hpp"
#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/Math.hpp"

#include <algorithm>
#include <cmath>

// Expects the distance as an absolute value, since a negative one would fall through to "sick".
// With a window of 100, 75 gives "shit", 60 "bad", 47 "good" and 40 "sick".
std::string PlayState::ratingFor(double noteDiff) {
    const double window = Conductor::safeZoneOffset;
    if (noteDiff > window * 0.7) return "shit";
    if (noteDiff > window * 0.5) return "bad";
    // From 0.44 of the window up: the band between "sick" and "good" counts as "good".
    if (noteDiff >= window * 0.44) return "good";
    return "sick";
}

// Hits and misses both pass this to wife3, so they are weighed on the same curve.
double PlayState::timeScale() { return option("etternaMode") ? 1 : 1.7; }

// The rating is read from the note, not worked out here, so it must be set before the call. The
// combo is not raised here either: this only shows it, or clears it on "shit".
void PlayState::popUpScore(const flx::Ref<Note>& daNote) {
    const double noteDiff = std::abs(daNote->strumTime - Conductor::songPosition);
    const double wife = EtternaFunctions::wife3(noteDiff, timeScale());
    vocals->setVolume(1);

    // Never added to the state: it only lends its x to the rating sprite.
    auto coolText = flx::make<flx::Text>(0, 0, 0, std::to_string(combo), 32);
    coolText->screenCenter();
    coolText->x = flx::G::width * 0.55;

    double score = 350;
    totalNotesHit += wife;
    const std::string daRating = daNote->rating;
    if (daRating == "bad") {
        health -= 0.06;
        ss = false;
        ++bads;
        score = 0;
    } else if (daRating == "good") {
        ss = false;
        ++goods;
        score = 200;
        if (health < 2) health += 0.04;
    } else if (daRating == "shit") {
        // A "shit" hit also counts as a miss and breaks the combo, which showCombo then shows as
        // 0.
        combo = 0;
        ++misses;
        health -= 0.2;
        ss = false;
        ++shits;
        score = -300;
    } else {
        // Every rating other than the three above lands here, keeps the full 350 and counts as a
        // sick. The test comes before the gain, so health can end a little over 2: 1.95 becomes
        // 2.05.
        if (health < 2) health += 0.1;
        ++sicks;
    }

    if (option("etternaMode")) {
        // Near the curve's zero crossing the points come close to 0: the change is huge but stays
        // a number the score can hold.
        const double change = std::floor(score / wife + 0.5);
        // Points of 0 with a score of 0 give NaN, which is skipped. Otherwise the quotient is
        // rounded to the nearest whole: 350 / 0.8 = 437.5 adds 438.
        if (!std::isnan(change)) etternaModeScore = flx::Haxe::saturate(double(etternaModeScore) + change);
    }
    songScore += flx::Haxe::round(score);

    const bool pixel = curStage.starts_with("school");
    const std::string pixelShitPart1 = pixel ? "weeb/pixelUI/" : "";
    const std::string pixelShitPart2 = pixel ? "-pixel" : "";

    auto rating = flx::make<flx::Sprite>(0, 0, Paths::image(pixelShitPart1 + daRating + pixelShitPart2));
    rating->screenCenter();
    rating->y -= 50;
    rating->x = coolText->x - 125;
    // A position the player has saved replaces the default one; a missing coordinate counts as 0.
    if (option("changedHit")) {
        rating->x = flx::G::save.getNumber("changedHitX").value_or(0);
        rating->y = flx::G::save.getNumber("changedHitY").value_or(0);
    }
    rating->acceleration.y = 550;
    rating->velocity.y -= flx::G::random.integer(140, 175);
    rating->velocity.x -= flx::G::random.integer(0, 10);

    const double msTiming = flx::Math::roundDecimal(noteDiff, 3);
    // One timing text is kept for the whole state, so the previous one goes before the new one is
    // made. timeShown restarts with it, as it counts fade updates for the current text.
    if (currentTimingShown) remove(currentTimingShown);
    currentTimingShown = flx::make<flx::Text>(0, 0, 0, "0ms");
    timeShown = 0;
    if (daRating == "good") currentTimingShown->setColor(0xFF008000);
    if (daRating == "bad" || daRating == "shit") currentTimingShown->setColor(0xFFFF0000);
    if (daRating == "sick") currentTimingShown->setColor(0xFF00FFFF);
    currentTimingShown->setBorderStyle(flx::TextBorderStyle::OUTLINE, flx::Color::BLACK, 1);
    currentTimingShown->setText(flx::Haxe::string(msTiming) + "ms");
    currentTimingShown->setSize(20);

    if (offsetTesting && msTiming >= 0.03) {
        // Three samples from each end make room for the newest; the list then holds only it.
        const std::size_t front = std::min<std::size_t>(3, hits.size());
        // Both cuts are capped by the list's length, so a short list is emptied instead of being
        // cut past its end.
        hits.erase(hits.begin(), hits.begin() + long(front));
        hits.resize(hits.size() - std::min<std::size_t>(3, hits.size()));
        hits.push_back(msTiming);
        double sum = 0;
        for (double hit : hits) sum += hit;
        offsetTest = truncateFloat(sum / double(hits.size()), 2);
    }

    if (currentTimingShown->alpha() != 1) currentTimingShown->setAlpha(1);
    add(currentTimingShown);

    // Not added to the state either: its position and sideways speed steer the timing text below.
    auto comboSpr = flx::make<flx::Sprite>(0, 0, Paths::image(pixelShitPart1 + "combo" + pixelShitPart2));
    comboSpr->screenCenter();
    comboSpr->x = rating->x;
    comboSpr->y = rating->y + 100;
    comboSpr->acceleration.y = 600;
    comboSpr->velocity.y -= 150;
    comboSpr->velocity.x += flx::G::random.integer(1, 10);

    currentTimingShown->screenCenter();
    currentTimingShown->x = comboSpr->x + 100;
    currentTimingShown->y = rating->y + 100;
    currentTimingShown->acceleration.y = 600;
    currentTimingShown->velocity.y -= 150;
    currentTimingShown->velocity.x += comboSpr->velocity.x;

    add(rating);
    const double popUpScale = pixel ? daPixelZoom * 0.7 : 0.7;
    rating->setGraphicSize(flx::Haxe::toInt(rating->width * popUpScale));
    comboSpr->setGraphicSize(flx::Haxe::toInt(comboSpr->width * popUpScale));
    rating->antialiasing = !pixel;
    comboSpr->antialiasing = !pixel;
    currentTimingShown->updateHitbox();
    comboSpr->updateHitbox();
    rating->updateHitbox();
    const std::vector<flx::Ref<flx::Camera>> hud{camHUD};
    currentTimingShown->cameras = hud;
    comboSpr->cameras = hud;
    rating->cameras = hud;

    showCombo(rating, pixel);

    // The crochet is in milliseconds: 500 holds the popup for 0.5 s before the 0.2 s fade.
    const double delay = Conductor::crochet * 0.001;
    flx::G::tweens.num(1, 0, 0.2,
                       {.startDelay = delay,
                        .onUpdate =
                            [this](flx::Tween&) {
                                // The text is shared by all running popups, so an older hit's
                                // tween also fades a newer text. An earlier completion may have
                                // cleared it, hence the null check.
                                if (currentTimingShown) currentTimingShown->setAlpha(currentTimingShown->alpha() - 0.02);
                                ++timeShown;
                            }},
                       [rating](double value) { rating->setAlpha(value); });
    flx::G::tweens.num(1, 0, 0.2,
                       {.startDelay = delay,
                        .onComplete =
                            [this, coolText, comboSpr, rating](flx::Tween&) {
                                coolText->destroy();
                                comboSpr->destroy();
                                // The text goes only after 20 counted updates since the latest
                                // hit; until then it stays for a later popup to remove.
                                if (currentTimingShown && timeShown >= 20) {
                                    remove(currentTimingShown);
                                    currentTimingShown = nullptr;
                                }
                                dropSprite(rating);
                            }},
                       [comboSpr](double value) { comboSpr->setAlpha(value); });

    ++curSection;
}

// Draws the combo one sprite per digit, 43 pixels apart. Two digits are padded to three, so 42
// shows as 042, while 7 stays a single digit and 1234 takes four.
void PlayState::showCombo(const flx::Ref<flx::Sprite>& rating, bool pixel) {
    std::string digits = std::to_string(combo);
    if (digits.size() == 2) digits = "0" + digits;
    const std::string pixelShitPart1 = pixel ? "weeb/pixelUI/" : "";
    const std::string pixelShitPart2 = pixel ? "-pixel" : "";
    for (std::size_t daLoop = 0; daLoop < digits.size(); ++daLoop) {
        auto numScore = flx::make<flx::Sprite>(
            0, 0, Paths::image(pixelShitPart1 + "num" + digits[daLoop] + pixelShitPart2));
        numScore->screenCenter();
        numScore->x = rating->x + 43 * double(daLoop) - 50;
        numScore->y = rating->y + 100;
        numScore->cameras = {camHUD};
        if (pixel) {
            numScore->setGraphicSize(flx::Haxe::toInt(numScore->width * daPixelZoom));
        } else {
            numScore->antialiasing = true;
            numScore->setGraphicSize(flx::Haxe::toInt(numScore->width * 0.5));
        }
        numScore->updateHitbox();
        numScore->acceleration.y = flx::G::random.integer(200, 300);
        numScore->velocity.y -= flx::G::random.integer(140, 160);
        numScore->velocity.x = flx::G::random.real(-5, 5);
        // A combo of 1 to 9 stays off the screen, but 0 is drawn, so a broken combo is visible.
        if (combo >= 10 || combo == 0) add(numScore);
        flx::G::tweens.num(1, 0, 0.2,
                           {.startDelay = Conductor::crochet * 0.002,
                            .onComplete = [this, numScore](flx::Tween&) { dropSprite(numScore); }},
                           [numScore](double value) { numScore->setAlpha(value); });
    }
}

void PlayState::dropSprite(const flx::Ref<flx::Sprite>& sprite) {
    // Taken out of the state first, so the state does not keep a destroyed sprite.
    remove(sprite);
    sprite->destroy();
}

void PlayState::noteMiss(int direction, const flx::Ref<Note>& daNote) {
    // While stunned a miss costs nothing: no health, score, combo or accuracy changes.
    if (boyfriend->stunned) return;
    health -= 0.04;
    // Has to look at the combo before it is cleared below.
    if (combo > 5 && gf->animOffsets.contains("sad")) gf->playAnim("sad");
    combo = 0;
    ++misses;

    songScore -= 10;
    totalNotesHit += EtternaFunctions::wife3(std::abs(daNote->strumTime - Conductor::songPosition), timeScale());

    flx::G::sound->play(Paths::soundRandom("missnote", 1, 3), flx::G::random.real(0.1, 0.2));

    static const std::array<std::string, 4> missAnims{"singLEFTmiss", "singDOWNmiss", "singUPmiss", "singRIGHTmiss"};
    // Another direction skips the animation only; the penalties above still stand.
    if (direction >= 0 && direction < 4) boyfriend->playAnim(missAnims[std::size_t(direction)], true);

    updateAccuracy();
}

void PlayState::updateAccuracy() {
    // This reads the accuracy left by the previous call, as the new value is computed below.
    fc = !(misses > 0 || accuracy < 96);
    ++totalPlayed;
    // totalPlayed has just been raised, so the first call divides by 1. The sum can go negative
    // through bad timing, hence the floor of 0; 9.5 points over 10 notes give 95.
    accuracy = std::max(0.0, totalNotesHit / totalPlayed * 100);
    lowestHealth = std::min(lowestHealth, health);
    highestCombo = std::max(highestCombo, combo);
}

// Joins a clear type with a letter grade: no misses, three goods and an accuracy of 97 give "(GFC)
// AA.".
std::string PlayState::generateRanking() const {
    std::string ranking;
    if (misses == 0 && bads == 0 && shits == 0 && goods == 0) {
        ranking = "(MFC)";
    } else if (misses == 0 && bads == 0 && shits == 0 && goods >= 1) {
        ranking = "(GFC)";
    } else if (misses == 0) {
        ranking = "(FC)";
    } else if (misses < 10) {
        ranking = "(SDCB)";
    } else {
        ranking = "(Clear)";
    }

    // Must stay sorted from high to low, because the search stops at the first floor reached.
    // Below 60 the " D" remains.
    static const std::array<std::pair<double, const char*>, 15> grades{{
        {99.9935, " AAAAA"}, {99.98, " AAAA:"}, {99.97, " AAAA."}, {99.955, " AAAA"}, {99.9, " AAA:"},
        {99.8, " AAA."},     {99.7, " AAA"},    {99, " AA:"},       {96.5, " AA."},    {93, " AA"},
        {90, " A:"},         {85, " A."},       {80, " A"},         {70, " B"},        {60, " C"},
    }};
    const char* grade = " D";
    for (const auto& [floor, name] : grades) {
        if (accuracy >= floor) {
            grade = name;
            break;
        }
    }
    if (accuracy == 0) return "N/A";
    return ranking + grade;
}
