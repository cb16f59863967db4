/*
 * Shows one content group at a time under a row of clickable tabs. The constructor sorts the tabs
 * by name and builds a plate and a label for each, and layOut places them for the current position
 * and size. addGroup and setSelectedTab both end in showSelected, which brings the plate frames
 * and the groups' active and visible flags in line with selected_. A negative selected_ stands for
 * no selection.
 */
#include "flx/ui/UITabMenu.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/ui/UIInputText.hpp"

#include <algorithm>

namespace flx {

namespace {

constexpr double DEFAULT_SIZE = 200;
constexpr int INACTIVE = 0;
constexpr int ACTIVE = 1;

// Whether the widget is the group or lies anywhere inside it.
bool holds(const SpriteGroup& group, const Basic* widget) {
    for (const auto& member : group.group.members) {
        if (!member) continue;
        if (member.get() == widget) return true;
        // Groups can be nested, so the search goes down into each inner group until the widget
        // turns up.
        if (auto* inner = dynamic_cast<const SpriteGroup*>(member.get()); inner && holds(*inner, widget)) return true;
    }
    return false;
}

}  // namespace

UITabMenu::UITabMenu(std::vector<StrNameLabel> tabs, bool stretchTabs) : stretchTabs_(stretchTabs) {
    // Sorting fixes the tab indices: "Song" and "Assets" become 1 and 0 whatever order the caller
    // used. The sort is stable, so equal names keep their given order.
    std::stable_sort(tabs.begin(), tabs.end(), [](const StrNameLabel& a, const StrNameLabel& b) { return a.name < b.name; });
    width = DEFAULT_SIZE;
    height = DEFAULT_SIZE;
    back_ = make<UI9SliceSprite>(0, TAB_HEIGHT, std::string(SKIN_FOLDER) + "panel.png", 1, width, height - TAB_HEIGHT);
    add(back_);
    for (StrNameLabel& names : tabs) {
        Tab tab;
        tab.plate = make<UI9SliceSprite>(0, 0, std::string(SKIN_FOLDER) + "tab.png", 2, TAB_WIDTH, TAB_HEIGHT);
        tab.label = make<Text>(0, 0, TAB_WIDTH, names.label, 8);
        tab.label->setColor(INK);
        tab.label->setAlignment(TextAlign::CENTER);
        tab.names = std::move(names);
        add(tab.plate);
        add(tab.label);
        tabs_.push_back(std::move(tab));
    }
    layOut();
}

void UITabMenu::resize(double w, double h) {
    width = w;
    height = h;
    layOut();
}

// Positions are set relative to the box and then moved to where it stands.
void UITabMenu::layOut() {
    members();
    // A box no taller than the tab strip still gets a panel 1 px high rather than one of zero or
    // negative height.
    back_->resize(width, std::max(1.0, height - TAB_HEIGHT));
    back_->setPosition(x, y + TAB_HEIGHT);
    // Stretched tabs share the width evenly, so 3 tabs in 300 px are 100 px each; the empty check
    // avoids dividing by zero.
    double tabWidth = stretchTabs_ && !tabs_.empty() ? width / double(tabs_.size()) : TAB_WIDTH;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        Tab& tab = tabs_[i];
        double left = x + tabWidth * double(i);
        tab.plate->resize(tabWidth, TAB_HEIGHT);
        tab.plate->setPosition(left, y);
        tab.label->setFieldWidth(tabWidth);
        tab.label->setPosition(left, y + (TAB_HEIGHT - tab.label->height) / 2);
    }
    showSelected();
}

void UITabMenu::addGroup(const Ref<UI>& group) {
    if (!group) return;
    auto tab = std::find_if(tabs_.begin(), tabs_.end(), [&](const Tab& t) { return t.names.name == group->name; });
    if (tab == tabs_.end()) {
        FLX_TRACE("no tab named \"{}\" for its group", group->name);
        return;
    }
    // A tab holds one group, so a second group of the same name takes the place of the first.
    if (tab->group) remove(tab->group, true);
    tab->group = group;
    group->setPosition(0, TAB_HEIGHT);
    add(group);
    // The count runs after the assignment, so 1 means that this tab alone has a group. The
    // selection then goes to tab 0 in name order, which need not be this group's tab.
    bool first = std::count_if(tabs_.begin(), tabs_.end(), [](const Tab& t) { return t.group != nullptr; }) == 1;
    if (first) setSelectedTab(0);
    else showSelected();
}

void UITabMenu::setSelectedTab(int index) {
    if (index < 0 || index >= int(tabs_.size())) return;
    // A field on a tab going out of sight would keep the keyboard with nobody to type into it.
    UIInputText* typing = UIInputText::focused();
    // Choosing the current tab again keeps the focus, and so does a focused field outside the
    // group being hidden.
    if (index != selected_ && selected_ >= 0 && typing && tabs_[std::size_t(selected_)].group &&
        holds(*tabs_[std::size_t(selected_)].group, typing)) {
        typing->setFocus(false);
    }
    selected_ = index;
    showSelected();
}

std::string UITabMenu::selectedTabName() const { return selected_ >= 0 ? tabs_[std::size_t(selected_)].names.name : ""; }

void UITabMenu::showSelected() {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        Tab& tab = tabs_[i];
        bool shown = int(i) == selected_;
        tab.plate->animation.setFrameIndex(shown ? ACTIVE : INACTIVE);
        if (tab.group) tab.group->active = tab.group->visible = shown;
    }
}

void UITabMenu::update(double elapsed) {
    UIWidget::update(elapsed);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // Every plate is asked on every update, even after one reports a click, because clicked
        // also clears the armed flag once the button is up.
        if (clicked(*tabs_[i].plate, tabs_[i].armed)) setSelectedTab(int(i));
    }
}

}  // namespace flx
