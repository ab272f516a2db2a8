// What the screens have in common: each fills one struct of elements, whose
// window is the screen's window and whose `each` hands the front end every
// element; and the keys a window takes when none of its controls does.
#pragma once

#include "ui/screen.h"

namespace duo {

// A screen that fills `Elements`: a struct with a `window` and an `each`
// that calls its argument on every element.
template <class Elements>
class ScreenOf : public Screen {
public:
    Elements screen;

    const Window& window() const override { return screen.window; }
    void for_each_element(ElementVisitor& v) override { screen.each(VisitEach<ElementVisitor>{v}); }

protected:
    // Escape and Enter that no control takes: Escape is the window's cancel
    // key, Enter presses its default button. Neither does anything unless
    // the screen says what; a screen that has them hands its events to
    // window_key first.
    virtual void escape_key() {}
    virtual void enter_key() {}

    // Carries out Escape or Enter; false for every other event.
    bool window_key(const Event& e) {
        if (e.kind != Event::Kind::key_down) return false;
        if (e.code == Key::escape) escape_key();
        else if (e.code == Key::enter) enter_key();
        else return false;
        return true;
    }
};

}  // namespace duo
