/*
 * Copies a check box's new state from an event into the screen's element before the screen handles
 * that event. A visitor walks every element and sets checked on the one whose name and index both
 * match the event's.
 */
#include "screens/player_changes.h"

namespace duo {

namespace {

class Taker final : public ElementVisitor {
public:
    explicit Taker(const Event& e) : e_(e) {}

    void visit(Label&) override {}
    void visit(Picture&) override {}
    void visit(Shape&) override {}
    void visit(CheckBox& box) override {
        if (e_.checked && named(box)) box.checked = *e_.checked;
    }
    void visit(Button&) override {}
    void visit(TextBox&) override {}

private:
    bool named(const Element& element) const { return element.index == e_.index && element.name == e_.element; }
    const Event& e_;
};

}  // namespace

void take_player_changes(Screen& screen, const Event& event) {
    if (!event.checked) return;  // nothing changed by the widget itself: no need to look
    Taker taker(event);
    screen.for_each_element(taker);
}

}  // namespace duo
