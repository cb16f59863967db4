#pragma once

#include "HealthIcon.hpp"
#include "MusicBeatState.hpp"
#include "Note.hpp"
#include "SongData.hpp"
#include "TiledColumn.hpp"

#include "flx/audio/Sound.hpp"
#include "flx/core/Group.hpp"
#include "flx/core/Ref.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/platform/FileReference.hpp"
#include "flx/text/Text.hpp"
#include "flx/ui/UI.hpp"
#include "flx/ui/UICheckBox.hpp"
#include "flx/ui/UIInputText.hpp"
#include "flx/ui/UINumericStepper.hpp"
#include "flx/ui/UITabMenu.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// The chart editor: one section of a chart at a time on a grid of eight columns (the side that
// owns the section, then the other side), a strum line that follows the music, a cursor square
// that follows the mouse, and a tab box of the song's, the section's and the note's settings.
class ChartingState : public MusicBeatState {
public:
    // The selected note. It is found by where it is stored, kept current as notes before it in
    // its section are removed; once the note itself is removed (or its section emptied) only
    // the copy of its values is left, and edits then change nothing in the chart.
    struct SelectedNote {
        std::size_t section = 0;
        std::optional<std::size_t> index;
        SectionNote note;
        // E and Q change nothing on a note stored without a sustain value.
        bool hasSustainLength = false;
    };

    static constexpr int GRID_SIZE = 40;
    // The section the editor opens at; Enter stores the section shown before the play-test.
    static int lastSection;

    flx::Ref<flx::FileReference> _file;
    flx::Ref<flx::UITabMenu> UI_box;
    int curSection = 0;
    flx::Ref<flx::Text> bpmTxt;
    flx::Ref<flx::Sprite> strumLine;
    flx::Ref<flx::Text> writingNotesText;
    flx::Ref<flx::Sprite> dummyArrow;
    flx::Ref<flx::Group<Note>> curRenderedNotes;
    flx::Ref<flx::Group<flx::Sprite>> curRenderedSustains;
    flx::Ref<TiledColumn> gridBG;
    // The play state's chart itself when it has one.
    std::shared_ptr<SongData> _song;
    flx::Ref<flx::UIInputText> typingShit;
    std::optional<SelectedNote> curSelectedNote;
    int tempBpm = 0;
    flx::Ref<TiledColumn> gridBlackLine;
    flx::Ref<flx::Sound> vocals;
    flx::Ref<HealthIcon> leftIcon;
    flx::Ref<HealthIcon> rightIcon;
    // Kept after a redraw drops it from the grid: undo tells a shown note from a removed one.
    flx::Ref<Note> lastNote;
    flx::Ref<flx::UINumericStepper> stepperLength;
    flx::Ref<flx::UICheckBox> check_mustHitSection;
    flx::Ref<flx::UICheckBox> check_changeBPM;
    flx::Ref<flx::UINumericStepper> stepperSectionBPM;
    flx::Ref<flx::UICheckBox> check_altAnim;
    flx::Ref<flx::UINumericStepper> stepperSusLength;
    flx::Ref<flx::UI> tab_group_note;
    bool writingNotes = false;
    // Why the last reload failed; empty until one does.
    flx::Ref<flx::Text> loadErrorTxt;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    flx::Ref<flx::State> makeFresh() const override;
    void getEvent(const std::string& id, flx::Basic& sender, const flx::UIEventData& data) override;

    // Song time after the section's start at a height of the grid, and back; the grid's height
    // always stands for 16 steps.
    double getStrumTime(double y) const;
    double getYfromStrum(double strumTime) const;
    // Start of section curSection: four beats per section at the tempo carried to it.
    double sectionStartTime() const;
    // The grid, its divider, the notes and holds of section curSection, and the song clock's
    // tempo for it.
    void updateGrid();
    void updateHeads();
    void addSection(int lengthInSteps = 16);
    // An index without a section changes nothing.
    void changeSection(int sec = 0, bool updateMusic = true);
    void resetSection(bool songBeginning = false);
    // At the cursor square and the column under the mouse, or the given note back in its own
    // column; the new note is selected and the chart autosaved.
    void addNote(const flx::Ref<Note>& note = nullptr);
    // Both act on the notes of the section shown at the sprite's time and column.
    void selectNote(const flx::Ref<Note>& note);
    void deleteNote(const flx::Ref<Note>& note);
    void changeNoteSustain(double value);

    // The instrumental as the music and the vocals, both paused at 0.
    void loadSong(const std::string& daSong);
    int recalculateSteps();

    // The song tab's "Reset": every section emptied, back to the song's start.
    void resetChart();
    // Notes of section curSection - offset appended to section curSection (or of section 0 to
    // section offset, for an offset past the current section), shifted by offset sections.
    void copySection(int offset = 1);
    void clearSection();
    // Each note of the section to the other side, its values truncated to whole numbers.
    void swapSection();
    void updateSectionUI();
    void updateNoteUI();

    // The chart as a chart file: {"song": the chart}, compact.
    std::string chartText() const;
    // The save dialog, offering the song name made a safe file name, in lower case.
    void saveLevel();
    std::string defaultSaveName() const;
    void autosaveSong();
    // Both restart the editor on the chart read; a chart that cannot be read leaves the one
    // being edited as it is and says why.
    void loadJson(const std::string& song);
    void loadAutosave();

private:
    void addSongUI();
    void addSectionUI();
    void addNoteUI();
    void onSaveEnded();
    void showLoadError(const std::string& message);

    SectionData currentSection() const;
    // The tempo in force from the chart's start up to (not including) the section.
    int tempoBefore(int section) const;
    // Every change to a section's notes goes through these, so the selection stays right.
    void appendNote(int section, nlohmann::ordered_json entry);
    void removeNoteAt(int section, std::size_t index);
    void replaceNoteAt(int section, std::size_t index, nlohmann::ordered_json entry);
    void emptySection(int section);
    void select(int section, std::size_t index);

    flx::Ref<flx::Sound> music() const;
    void pauseTracks();
    void setTrackTime(double time);

    std::vector<std::string> characters_;
};
