/*
 * Turns a screen's elements into widgets on one surface. sync walks every element through a
 * Builder, then updates the surface's reading order, tab order and stacking only when they
 * changed. The helpers here map the game's pointers, roles and looks onto Qt cursors,
 * accessibility roles and palettes, while scaled and font apply the zoom chosen by set_view.
 */
#include "renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCursor>
#include <QPalette>

#include "accessibility.h"
#include "renderer_parts.h"
#include "ui/look.h"

namespace duo {

namespace {

// A 12-point size at zoom 1.5 becomes 12 × 96 / 72 × 1.5 = 24 pixels; adding 0.5 before the cast
// rounds to the nearest pixel.
QFont qfont(const Font& f, double zoom) {
    QFont font(qstr(f.face));
    // Sizes are points of a 96-dpi screen; set as pixels so that the layout
    // does not depend on the screen's dpi.
    font.setPixelSize(static_cast<int>(f.size * 96.0 / 72.0 * zoom + 0.5));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

}  // namespace

QCursor cursor(Pointer p) {
    switch (p) {
        case Pointer::hand: return Media::hand_cursor();
        case Pointer::no_drop: return QCursor(Qt::ForbiddenCursor);
        case Pointer::hourglass: return QCursor(Qt::WaitCursor);
        // Falls out of the switch to the plain arrow.
        case Pointer::normal: break;
    }
    return QCursor(Qt::ArrowCursor);
}

void set_access(ElementWidget& w, const Element& e, bool shows_text) {
    switch (e.role) {
        case Role::button: w.access_role = QAccessible::Button; break;
        case Role::decoration: w.access_role = QAccessible::NoRole; break;
        case Role::status: w.access_role = QAccessible::Notification; break;
        // A label showing text is static text; any other element is a graphic when it has a
        // description and has no role otherwise, which also hides it.
        case Role::automatic:
            w.access_role = shows_text ? QAccessible::StaticText
                                       : e.description.empty() ? QAccessible::NoRole : QAccessible::Graphic;
            break;
    }
    w.access_hidden = w.access_role == QAccessible::NoRole;
}

void set_control_colours(QWidget* w, Look look) {
    // Restores the default palette, undoing any colours an earlier look set.
    if (look == Look::standard) {
        w->setPalette(QPalette());
        return;
    }
    const ControlColours c = control_colours(look);
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        pal.setColor(role, color(c.text));
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        pal.setColor(role, color(c.ground));
    pal.setColor(QPalette::HighlightedText, color(c.selected_text));
    pal.setColor(QPalette::Highlight, color(c.selected_ground));
    // All four frame shades get the one frame colour, so edges are drawn in a single colour.
    pal.setColor(QPalette::Light, color(c.frame));
    pal.setColor(QPalette::Mid, color(c.frame));
    pal.setColor(QPalette::Dark, color(c.frame));
    pal.setColor(QPalette::Shadow, color(c.frame));
    w->setPalette(pal);
}

Renderer::Renderer(QWidget* surface, Send send)
    : surface_(surface), send_([alive = alive_, send = std::move(send)](const Event& e) {
          if (*alive) send(e);
      }) {
    make_accessible_surface(surface_);
}

Renderer::~Renderer() {
    *alive_ = false;
    receiver_.reset();
}

void Renderer::set_view(double zoom, Look look) {
    if (zoom == zoom_ && look == look_) return;
    zoom_ = zoom;
    look_ = look;
    // The counter moves only on a real change of zoom or look.
    ++view_generation_;
}

QRect Renderer::scaled(int left, int top, int width, int height) const {
    // At zoom 1 the rectangle is returned as designed, with no rounding.
    if (zoom_ == 1.0) return QRect(left, top, width, height);
    auto at = [this](int v) { return static_cast<int>(std::lround(v * zoom_)); };
    // Zoom 1.5, left 3, width 3: the left edge is lround(4.5) = 5 and the right is lround(9) − 1 =
    // 8; a neighbour at left 6 starts at 9, so the two still meet.
    return QRect(QPoint(at(left), at(top)), QPoint(at(left + width) - 1, at(top + height) - 1));
}

QFont Renderer::font(const Font& f) const { return qfont(f, zoom_); }

void Renderer::apply_tab_order(Screen& screen) {
    // The screen's own order first, right after the client area.
    QWidget* before = surface_;
    // Names with no widget are skipped, and the chain continues from the last widget found.
    for (const std::string& name : screen.tab_order())
        if (QWidget* w = widget(name)) {
            QWidget::setTabOrder(before, w);
            before = w;
        }
}

void Renderer::sync(Screen& screen) {
    Builder builder(*this);
    screen.for_each_element(builder);
    // A screen with no reading order is compared with an empty one, so the surface is cleared once
    // and then left alone.
    static const ReadingOrder none;
    const ReadingOrder* order = screen.reading_order();
    if (!order) order = &none;
    if (!reading_shown_ || !(*reading_shown_ == *order)) {
        set_reading_order(surface_, *order);
        reading_shown_ = *order;
    }
    if (builder.created) apply_tab_order(screen);
    if (builder.order_changed) {
        // Restack: declaration order, then whatever was brought to the front.
        std::vector<std::pair<int, Entry*>> stack;
        for (std::size_t i = 0; i < sequence_.size(); ++i) {
            const int order = std::visit([](const auto& e) { return e.order; }, sequence_[i]->last);
            stack.emplace_back(order, sequence_[i]);
        }
        // stable_sort keeps declaration order among equal orders; raising in that sequence leaves
        // the highest order on top.
        std::stable_sort(stack.begin(), stack.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [order, entry] : stack) entry->widget->raise();
    }
}

QWidget* Renderer::widget(const std::string& object_name) const {
    auto it = entries_.find(object_name);
    return it == entries_.end() ? nullptr : it->second->widget;
}

}  // namespace duo
