#pragma once

#include "Alphabet.hpp"
#include "MusicBeatState.hpp"
#include "OptionCatagory.hpp"

#include "flx/core/Group.hpp"
#include "flx/text/Text.hpp"

#include <string>
#include <vector>

// The options: first the categories, then the entries of the one entered. Left and Right edit the
// frame-rate cap and the scroll speed on their rows and the note offset everywhere else; the
// bottom line shows the number being edited and the selected entry's description. The save slot
// is flushed at the end of every update and on leaving (the file is written only when something
// changed), and at most four times a second while Left or Right is held.
class OptionsMenu : public MusicBeatState {
public:
    // Builds the categories from the saved settings as they are now.
    OptionsMenu();

    void create() override;
    void update(double elapsed) override;
    void destroy() override;

    void changeSelection(int change = 0);

    // Rounds half up to `precision` decimals.
    static double truncateFloat(double number, int precision);

    int curSelected = 0;
    std::vector<flx::Ref<OptionCatagory>> options;
    std::string currentDescription;
    flx::Ref<flx::Group<Alphabet>> grpControls;
    flx::Ref<flx::Text> versionShit;
    flx::Ref<OptionCatagory> currentSelectedCat;
    bool isCat = false;

private:
    // Replaces every row with one per text, row i in the slot of index i.
    void showRows(const std::vector<std::string>& texts);
    static flx::Ref<Alphabet> makeRow(const std::string& text, int index);
    void showCategories();
    // The text of the bottom line for this frame; edits the number the selected row stands for.
    std::string editNumbers();
    void accept();
    void flushSettings(double elapsed);

    // Seconds until a flush may write again while an arrow is held.
    double heldFlushWait = 0;
};
