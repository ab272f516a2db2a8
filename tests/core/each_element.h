// Visits every element of a screen alike, whatever its kind, back to front.
#pragma once

#include "ui/screen.h"

namespace duo::testing {

template <class F>
void each_element(Screen& screen, F f) {
    // Every visit override forwards to the same f, so f must accept each of these element types,
    // for example a lambda taking auto&.
    struct Alike final : ElementVisitor {
        // Refers to the function's own copy of f, which outlives this visitor because both end
        // with the call.
        F& f;
        explicit Alike(F& fn) : f(fn) {}
        void visit(Label& e) override { f(e); }
        void visit(Picture& e) override { f(e); }
        void visit(Shape& e) override { f(e); }
        void visit(CheckBox& e) override { f(e); }
        void visit(Button& e) override { f(e); }
        void visit(TextBox& e) override { f(e); }
        void visit(LineEdit& e) override { f(e); }
        void visit(ListBox& e) override { f(e); }
        void visit(Chart& e) override { f(e); }
        void visit(DataTable& e) override { f(e); }
    } alike(f);
    screen.for_each_element(alike);
}

}  // namespace duo::testing
