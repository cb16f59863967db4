#pragma once

#include "flx/text/Text.hpp"
#include "flx/ui/StrNameLabel.hpp"
#include "flx/ui/UI9SliceSprite.hpp"
#include "flx/ui/UIWidget.hpp"

#include <functional>
#include <string>
#include <vector>

namespace flx {

// A header showing the selected label, with a list that a click on the header opens under it.
// Choosing an entry closes the list, shows its label and calls back with its name (the id); a
// press anywhere else closes the list and does nothing more. A list taller than the room below
// the header on the game screen shows as many rows as fit and scrolls with the wheel.
class UIDropDownMenu : public UIWidget {
public:
    static constexpr double WIDTH = 120;
    static constexpr double ROW_HEIGHT = 20;

    UIDropDownMenu(double x = 0, double y = 0, std::vector<StrNameLabel> list = {},
                   std::function<void(const std::string& id)> callback = nullptr);

    // Entries named "0", "1", ... in order, or named by their labels.
    static std::vector<StrNameLabel> makeStrIdLabelArray(const std::vector<std::string>& labels,
                                                         bool useIndexId = false);

    std::function<void(const std::string& id)> callback;

    const std::string& selectedLabel() const { return selectedLabel_; }
    // A label that no entry has is shown as it is, with no selected id.
    void setSelectedLabel(const std::string& label);
    const std::string& selectedId() const { return selectedId_; }

    bool isOpen() const { return open_; }
    // The first entry shown while open.
    std::size_t firstShown() const { return first_; }
    bool raised() const override { return open_; }

    void update(double elapsed) override;

private:
    void setOpen(bool open);
    void scrollTo(std::ptrdiff_t first);
    // The row under the pointer, or -1.
    int rowUnderPointer() const;
    void choose(std::size_t entry);

    std::vector<StrNameLabel> list_;
    std::string selectedLabel_;
    std::string selectedId_;
    Ref<UI9SliceSprite> header_;
    Ref<Text> headerLabel_;
    Ref<Sprite> opener_;
    Ref<UI9SliceSprite> listBack_;
    Ref<Sprite> highlight_;
    std::vector<Ref<Text>> rows_;
    bool open_ = false;
    std::size_t first_ = 0;
    bool headerArmed_ = false;
    int rowArmed_ = -1;
};

}  // namespace flx
