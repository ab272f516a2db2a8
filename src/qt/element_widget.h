// The widget a drawn element (a label, a picture, a shape) is made of: it
// sends the player's mouse actions on the element to its screen, and tells
// assistive tools what the element is.
#pragma once

#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <string>
#include <utility>

#include "accessibility.h"
#include "renderer.h"

namespace duo {

// An event of the player's on one element.
inline Event element_event(Event::Kind kind, const std::string& name, int index) {
    Event ev;
    ev.kind = kind;
    ev.element = name;
    ev.index = index;
    return ev;
}

// Mouse handling shared by the drawn elements: press, moves while pressed
// (relative to the element, even outside it), release, and a click when the
// release is over the element. A screen reader's press is a click.
class ElementWidget : public QWidget, public AccessibleElement {
public:
    ElementWidget(QWidget* parent, std::string name, int index, Renderer::Send send)
        : QWidget(parent), name_(std::move(name)), index_(index), send_(std::move(send)) {}

    QRect inner;  // the element's own rectangle inside the widget
    double zoom = 1.0;  // widget pixels to the element's designed pixels

    void press() override {
        send_(element_event(Event::Kind::click, name_, index_));
    }
    QRect access_area() const override { return inner; }

    // An element that works as a button is a stop of the Tab key; it takes
    // no focus from a click, so that the board keeps the keys it reads.
    void set_keyboard(bool button, double z) {
        zoom = z;
        setFocusPolicy(button ? Qt::TabFocus : Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !inner.contains(e->position().toPoint())) {
            e->ignore();
            return;
        }
        pressed_ = true;
        send(Event::Kind::mouse_down, e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (pressed_) send(Event::Kind::mouse_move, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!pressed_ || e->button() != Qt::LeftButton) return;
        pressed_ = false;
        const bool over = inner.contains(e->position().toPoint());
        send(Event::Kind::mouse_up, e);
        if (over) send(Event::Kind::click, e);
    }

private:
    void send(Event::Kind kind, QMouseEvent* e) {
        Event ev = element_event(kind, name_, index_);
        const QPointF p = (e->position() - QPointF(inner.topLeft())) / zoom;
        ev.x = static_cast<int>(std::floor(p.x()));
        ev.y = static_cast<int>(std::floor(p.y()));
        send_(ev);
    }
    std::string name_;
    int index_;
    Renderer::Send send_;
    bool pressed_ = false;
};

}  // namespace duo
