/*
 * Updates and draws a group of widgets in opposite orders, so that what is drawn on top is updated
 * first. Raised widgets are updated before the others and drawn after them; within each pass,
 * update() goes from last to first and draw() from first to last.
 */
#include "flx/ui/UI.hpp"

#include "flx/display/Cameras.hpp"

namespace flx {

namespace {

bool isRaised(const Ref<Sprite>& member) {
    auto* widget = dynamic_cast<const UIWidget*>(member.get());
    return widget && widget->raised();
}

}  // namespace

UI::UI(const std::string& groupName) { name = groupName; }

void UI::update(double elapsed) {
    Object::update(elapsed);
    // Copies: a member may add or remove members, or rise or fall, while it updates.
    std::vector<Ref<Sprite>> list = members();
    // Recorded before the passes, as a widget that rises or falls during them could otherwise be
    // updated twice or not at all.
    std::vector<bool> raised(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) raised[i] = isRaised(list[i]);
    for (bool raisedPass : {true, false}) {
        for (std::size_t i = list.size(); i-- > 0;) {
            const Ref<Sprite>& member = list[i];
            if (member && member->exists && member->active && raised[i] == raisedPass) member->update(elapsed);
        }
    }
}

void UI::draw() {
    std::vector<Ref<Sprite>> list = members();
    Cameras::ScopedDefaults scope(group.cameras);
    double saved = inheritedAlpha_;
    inheritedAlpha_ *= alpha();
    for (bool raisedPass : {false, true}) {
        for (const Ref<Sprite>& member : list) {
            if (member && member->exists && member->visible && isRaised(member) == raisedPass) member->draw();
        }
    }
    inheritedAlpha_ = saved;
}

}  // namespace flx
