/*
 * A header that shows the selected label and, while open, a list of rows below it. setOpen()
 * builds the panel, highlight and rows anew on opening and removes them on closing. rows_ is a
 * window onto list_: first_ is the entry in the top row, and scrollTo() moves it. A press arms the
 * header or a row, and the release acts only over that same target; choose() then closes the list,
 * selects the entry and calls back.
 */
#include "flx/ui/UIDropDownMenu.hpp"

#include "flx/core/G.hpp"

#include <algorithm>
#include <cmath>

namespace flx {

namespace {

constexpr Color ROW_HIGHLIGHT = 0xFFC4BED2;
constexpr double LABEL_INSET = 4;

}  // namespace

UIDropDownMenu::UIDropDownMenu(double px, double py, std::vector<StrNameLabel> list,
                               std::function<void(const std::string& id)> onChoose)
    : UIWidget(px, py), callback(std::move(onChoose)), list_(std::move(list)) {
    width = WIDTH;
    height = ROW_HEIGHT;
    header_ = make<UI9SliceSprite>(0, 0, std::string(SKIN_FOLDER) + "input.png", 1, WIDTH, ROW_HEIGHT);
    headerLabel_ = make<Text>(LABEL_INSET, 0, WIDTH - ROW_HEIGHT - LABEL_INSET, "", 8);
    headerLabel_->setWordWrap(false);
    headerLabel_->setColor(INK);
    opener_ = make<Sprite>(WIDTH - ROW_HEIGHT, 0, std::string(SKIN_FOLDER) + "dropdown.png");
    add(header_);
    add(headerLabel_);
    add(opener_);
    setSelectedLabel(list_.empty() ? "" : list_.front().label);
}

std::vector<StrNameLabel> UIDropDownMenu::makeStrIdLabelArray(const std::vector<std::string>& labels, bool useIndexId) {
    std::vector<StrNameLabel> entries;
    entries.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // With useIndexId the labels "Easy" and "Hard" get the ids "0" and "1"; without it each
        // label is its own id.
        entries.push_back({useIndexId ? std::to_string(i) : labels[i], labels[i]});
    }
    return entries;
}

// A label that is not in the list is still shown, but with an empty id. Of equal labels, the first
// one's id is taken.
void UIDropDownMenu::setSelectedLabel(const std::string& label) {
    selectedLabel_ = label;
    auto entry = std::find_if(list_.begin(), list_.end(), [&](const StrNameLabel& e) { return e.label == label; });
    selectedId_ = entry != list_.end() ? entry->name : "";
    headerLabel_->setText(label);
    // Centred on the header, as the font sets the label's height.
    headerLabel_->setPosition(headerLabel_->x, header_->y + (ROW_HEIGHT - headerLabel_->height) / 2);
}

void UIDropDownMenu::setOpen(bool open) {
    if (open && list_.empty()) return;
    // The old parts go first whatever the state was, so opening an open list does not add a second
    // set.
    for (auto& row : rows_) remove(row, true);
    rows_.clear();
    if (listBack_) remove(listBack_, true);
    if (highlight_) remove(highlight_, true);
    listBack_ = nullptr;
    highlight_ = nullptr;
    open_ = open;
    headerArmed_ = false;
    rowArmed_ = -1;
    if (!open) return;

    // The rows that fit between the header and the bottom of the game screen.
    double scroll = G::camera ? G::camera->scroll.y * scrollFactor.y : 0;
    double room = G::height - (y - scroll + ROW_HEIGHT);
    // Shows at least one row even without room for it, and no more rows than entries. The return
    // on an empty list above keeps the upper bound from falling below 1.
    std::size_t shown = std::clamp<std::size_t>(std::size_t(std::max(0.0, std::floor(room / ROW_HEIGHT))), 1,
                                                list_.size());
    listBack_ = make<UI9SliceSprite>(0, ROW_HEIGHT, std::string(SKIN_FOLDER) + "panel.png", 1, WIDTH,
                                     double(shown) * ROW_HEIGHT);
    highlight_ = make<Sprite>(1, ROW_HEIGHT);
    highlight_->makeGraphic(int(WIDTH) - 2, int(ROW_HEIGHT), ROW_HIGHLIGHT);
    highlight_->visible = false;
    add(listBack_);
    add(highlight_);
    for (std::size_t i = 0; i < shown; ++i) {
        auto row = make<Text>(LABEL_INSET, 0, WIDTH - 2 * LABEL_INSET, "", 8);
        row->setWordWrap(false);
        row->setColor(INK);
        row->y = ROW_HEIGHT * double(i + 1) + (ROW_HEIGHT - row->height) / 2;
        rows_.push_back(row);
        add(row);
    }
    // Open at the selected entry where it can be.
    auto selected = std::find_if(list_.begin(), list_.end(), [&](const StrNameLabel& e) { return e.name == selectedId_; });
    scrollTo(selected != list_.end() ? selected - list_.begin() : 0);
}

void UIDropDownMenu::scrollTo(std::ptrdiff_t first) {
    // The highest first entry that still fills the rows: 10 entries in 4 rows give 6, so first_ +
    // i stays inside list_.
    std::ptrdiff_t last = std::ptrdiff_t(list_.size()) - std::ptrdiff_t(rows_.size());
    first_ = std::size_t(std::clamp<std::ptrdiff_t>(first, 0, std::max<std::ptrdiff_t>(last, 0)));
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setText(list_[first_ + i].label);
}

int UIDropDownMenu::rowUnderPointer() const {
    // open_ is tested first because listBack_ is null while the list is closed.
    if (!open_ || !pointerOver(*listBack_)) return -1;
    int row = int(std::floor(G::mouse.relativeTo(*listBack_).y / ROW_HEIGHT));
    return std::clamp(row, 0, int(rows_.size()) - 1);
}

void UIDropDownMenu::choose(std::size_t entry) {
    StrNameLabel chosen = list_[entry];
    setOpen(false);
    setSelectedLabel(chosen.label);
    // setSelectedLabel() finds the first entry with this label, so the id is set again to tell
    // entries with equal labels apart.
    selectedId_ = chosen.name;
    if (callback) {
        auto run = callback;
        run(chosen.name);
    }
}

void UIDropDownMenu::update(double elapsed) {
    UIWidget::update(elapsed);
    if (!open_) {
        if (clicked(*this, headerArmed_)) setOpen(true);
        return;
    }
    // Scrolls before the row is looked up; a positive wheel value moves towards the start of the
    // list.
    if (G::mouse.wheel != 0 && pointerOver(*listBack_)) scrollTo(std::ptrdiff_t(first_) - G::mouse.wheel);
    int row = rowUnderPointer();
    highlight_->visible = row >= 0;
    if (row >= 0) highlight_->setPosition(highlight_->x, listBack_->y + row * ROW_HEIGHT);
    if (G::mouse.justPressed()) {
        bool mine = takePress();
        if (mine && pointerOver(*this)) {
            headerArmed_ = true;
        } else if (mine && row >= 0) {
            rowArmed_ = row;
        } else {
            // A press outside the header and rows, or one that takePress() refuses, closes the
            // list.
            setOpen(false);
            return;
        }
    }
    if (G::mouse.justReleased()) {
        bool header = headerArmed_ && pointerOver(*this);
        int armedRow = rowArmed_;
        // Both are cleared on each release, so a press on one row let go over another chooses
        // nothing.
        headerArmed_ = false;
        rowArmed_ = -1;
        if (header) setOpen(false);
        else if (armedRow >= 0 && armedRow == row) choose(first_ + std::size_t(row));
    }
}

}  // namespace flx
