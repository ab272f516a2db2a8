/*
 * Copies the state a widget changed by itself from an Event into the matching element of a Screen.
 * take_player_changes returns at once for events that carry no such state. Otherwise it walks the
 * elements with a Taker, which writes only into elements matching the event's index and name.
 * Check boxes take `checked`, line edits `text`, and list boxes `selected`.
 */
#include "ui/player_changes.h"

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
    void visit(LineEdit& box) override {
        if (e_.kind == Event::Kind::text_change && named(box)) box.text = e_.text;
    }
    void visit(ListBox& list) override {
        if (e_.kind == Event::Kind::selection_change && named(list)) list.selected = e_.selected;
    }

private:
    // Both index and name must match, so elements that share a name at different indices stay
    // apart.
    bool named(const Element& element) const { return element.index == e_.index && element.name == e_.element; }
    const Event& e_;
};

}  // namespace

void take_player_changes(Screen& screen, const Event& event) {
    // Nothing changed by the widget itself: no need to look.
    if (!event.checked && event.kind != Event::Kind::text_change && event.kind != Event::Kind::selection_change)
        return;
    Taker taker(event);
    screen.for_each_element(taker);
}

}  // namespace duo
