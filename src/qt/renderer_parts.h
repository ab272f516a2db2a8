// What the parts of the renderer share. Each kind of element is drawn in a
// file of its own (renderer_labels.cpp, renderer_pictures.cpp, ...); this
// header holds the helpers they use, the record the renderer keeps of each
// element, and the visitor whose visits those files define, with the
// opening and closing every visit has in common.
#pragma once

#include <QColor>
#include <QCursor>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "accessibility.h"
#include "element_widget.h"
#include "renderer.h"
#include "ui/elements.h"
#include "zoom.h"

class QAbstractButton;

namespace duo {

inline QColor color(Rgb c) { return QColor(c.r, c.g, c.b); }

inline QString qstr(const std::string& s) { return QString::fromStdString(s); }

// The mouse pointer shown over an element.
QCursor cursor(Pointer p);

// A drawn element's role and name for screen readers.
void set_access(ElementWidget& w, const Element& e, bool shows_text);

// The toolkit's controls in the colours of the look; the standard look is
// the toolkit's own palette.
void set_control_colours(QWidget* w, Look look);

struct Renderer::Entry {
    std::string name;
    int index = -1;
    QWidget* widget = nullptr;
    std::variant<Label, Picture, Shape, CheckBox, Button, TextBox, LineEdit, ListBox, Chart, DataTable> last;
    bool fresh = true;
    int view_seen = 0;  // the renderer's view generation it was last applied under
};

// Visits a screen's elements, creating and syncing their widgets. Every
// visit opens the same way (open) and ends the same way (finish); what
// lies between is the element's own, in the file of its kind.
class Renderer::Builder final : public ElementVisitor {
public:
    explicit Builder(Renderer& r) : r_(r) {}
    bool order_changed = false;
    bool created = false;

    void visit(Label& e) override;      // renderer_labels.cpp
    void visit(Picture& e) override;    // renderer_pictures.cpp
    void visit(Shape& e) override;      // renderer_pictures.cpp
    void visit(CheckBox& e) override;   // renderer_buttons.cpp
    void visit(Button& e) override;     // renderer_buttons.cpp
    void visit(TextBox& e) override;    // renderer_text_boxes.cpp
    void visit(LineEdit& e) override;   // renderer_text_boxes.cpp
    void visit(ListBox& e) override;    // renderer_lists.cpp
    void visit(Chart& e) override;      // renderer_charts_tables.cpp
    void visit(DataTable& e) override;  // renderer_charts_tables.cpp

private:
    // An element's record and widget as its visit begins. `old` is the
    // element as last applied; `again` says that everything is applied
    // afresh (a new widget, or a new zoom or look); `changed` is false when
    // there is nothing to do.
    template <class W, class E>
    struct Opened {
        Entry& entry;
        W* w;
        const E& old;
        bool again;
        bool changed;
    };

    // The opening of every visit: the element's widget, found or made, and
    // whether anything of it is to be applied.
    template <class W, class E>
    Opened<W, E> open(E& e) {
        auto [entry, w] = get<W>(e);
        const E& old = std::get<E>(entry.last);
        const bool again = follows_view(e) ? redo(entry) : entry.fresh;
        return {entry, w, old, again, again || !unchanged(entry, old, e)};
    }

    // The element's record and widget, both made on its first visit.
    template <class W, class E>
    std::pair<Entry&, W*> get(E& e) {
        // A screen visits its elements in the same order every time: the
        // next entry in line is the usual answer, found without building a
        // name or hashing one.
        if (cursor_ < r_.sequence_.size()) {
            Entry* next = r_.sequence_[cursor_++];
            if (next->index == e.index && next->name == e.name) return {*next, static_cast<W*>(next->widget)};
        }
        const std::string key = e.object_name();
        auto it = r_.entries_.find(key);
        if (it == r_.entries_.end()) {
            auto entry = std::make_unique<Entry>();
            QWidget* parent = r_.surface_;
            if (!e.parent.empty()) {
                auto p = r_.entries_.find(e.parent);
                if (p != r_.entries_.end()) parent = p->second->widget;
            }
            // The program's own widgets know their element, to send its
            // events; the toolkit's controls are made as they come.
            W* w;
            if constexpr (std::is_constructible_v<W, QWidget*, std::string, int, Renderer::Send>)
                w = new W(parent, e.name, e.index, r_.send_);
            else
                w = new W(parent);
            w->setObjectName(qstr(key));
            if (r_.style_ && !std::is_base_of_v<ElementWidget, W>) r_.style_->apply(w);
            entry->name = e.name;
            entry->index = e.index;
            entry->widget = w;
            entry->last = E{};
            it = r_.entries_.emplace(key, std::move(entry)).first;
            r_.sequence_.push_back(it->second.get());
        }
        return {*it->second, static_cast<W*>(it->second->widget)};
    }

    // Whether a change of zoom or look applies the element again: a chart
    // or a table is placed at its designed rectangle, and is applied only
    // when it changes.
    static bool follows_view(const Element&) { return true; }
    static bool follows_view(const Chart&) { return false; }
    static bool follows_view(const DataTable&) { return false; }

    // Everything a zoom or a look decides is applied again after a change of either.
    bool redo(const Entry& entry) const { return entry.fresh || entry.view_seen != r_.view_generation_; }

    // Whether the element is as last applied. A list box's entries are
    // compared with its widget's rows, since its record does not keep them
    // (see keep).
    template <class E>
    static bool unchanged(const Entry&, const E& old, const E& e) {
        return old == e;
    }
    static bool unchanged(const Entry& entry, const ListBox& old, const ListBox& e);

    // A designed rectangle moved or resized.
    static bool geometry_changed(const Element& a, const Element& b) {
        return a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height;
    }

    // Places a control at its designed rectangle, scaled, when that is new;
    // says whether it did.
    bool place(QWidget* w, const Element& e, const Element& old, bool again) {
        if (!again && !geometry_changed(old, e)) return false;
        w->setGeometry(r_.scaled(e.left, e.top, e.width, e.height));
        return true;
    }

    // The screen raises an element's focus count to give it the keyboard.
    template <class E>
    static void take_focus(const Entry& entry, QWidget* w, const E& e, const E& old) {
        if (entry.fresh ? e.focus > 0 : e.focus != old.focus) w->setFocus(Qt::OtherFocusReason);
    }

    // A check box or button sends its element's click when the player clicks
    // it. `taken` first notes what the click changed in the widget by itself.
    using Taken = std::function<void(Event&, QAbstractButton*)>;
    void connect_click(QAbstractButton* w, const Element& e, Taken taken = {});

    // What the record of an element keeps to compare with next time: all
    // of it, but for a list box its entries, which its rows hold already
    // (a class's names may be many).
    template <class E>
    static void keep(decltype(Entry::last)& last, const E& e) {
        last = e;
    }
    static void keep(decltype(Entry::last)& last, const ListBox& e);

    // The closing of every visit: what every element has, then the element
    // becomes the last one applied.
    template <class E>
    void finish(Entry& entry, QWidget* w, const E& e, const E& old) {
        // The toolkit's controls lay out again at a new zoom.
        if (!entry.fresh && redo(entry) && r_.style_ && !dynamic_cast<ElementWidget*>(w)) ZoomStyle::restyle(w);
        if (entry.fresh || old.visible != e.visible) {
            // A new identity first, so that assistive tools hear the
            // showing or hiding of the one they will read.
            if (!entry.fresh) shown_or_hidden(w);
            w->setVisible(e.visible);
        }
        if (entry.fresh || old.enabled != e.enabled) w->setEnabled(e.enabled);
        if (entry.fresh || old.pointer != e.pointer) w->setCursor(cursor(e.pointer));
        if (!entry.fresh && old.order != e.order) order_changed = true;
        if (entry.fresh) created = true;
        keep(entry.last, e);
        entry.fresh = false;
        entry.view_seen = r_.view_generation_;
    }

    Renderer& r_;
    std::size_t cursor_ = 0;
};

}  // namespace duo
