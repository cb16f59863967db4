#pragma once

#include "flx/text/Text.hpp"
#include "flx/ui/StrNameLabel.hpp"
#include "flx/ui/UI.hpp"
#include "flx/ui/UI9SliceSprite.hpp"
#include "flx/ui/UIWidget.hpp"

#include <string>
#include <vector>

namespace flx {

// A box with a row of tabs across its top, ordered by name, and under them the content area
// showing the group of the selected tab; only that group is updated and drawn. A click on a tab
// selects it. Attaching the first group selects the first tab.
class UITabMenu : public UIWidget {
public:
    static constexpr double TAB_HEIGHT = 20;
    static constexpr double TAB_WIDTH = 80;

    // Stretched tabs share the box's width; others are TAB_WIDTH wide.
    explicit UITabMenu(std::vector<StrNameLabel> tabs = {}, bool stretchTabs = true);

    // Under the tab of the group's name, with the group's members placed from the top-left of
    // the content area. A group whose name no tab has is left out, with a trace line.
    void addGroup(const Ref<UI>& group);

    // The whole box, tabs included.
    void resize(double width, double height);

    // -1 until a group is attached. An index without a tab changes nothing.
    int selectedTab() const { return selected_; }
    void setSelectedTab(int index);
    // "" while none is selected.
    std::string selectedTabName() const;

    void update(double elapsed) override;

private:
    struct Tab {
        StrNameLabel names;
        Ref<UI9SliceSprite> plate;
        Ref<Text> label;
        Ref<UI> group;
        bool armed = false;
    };

    void layOut();
    void showSelected();

    std::vector<Tab> tabs_;
    bool stretchTabs_;
    int selected_ = -1;
    Ref<UI9SliceSprite> back_;
};

}  // namespace flx
