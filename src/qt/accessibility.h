// How the elements the renderer draws meet assistive tools. A widget that
// draws an element carries the element's accessible role and, for a button,
// a press action; the surface that holds the elements lists them with the
// decoration left out, and what a decoration panel holds in its place, in
// the reading order its screen gives, with its tables read as tables.
#pragma once

#include <QAccessible>
#include <QRect>

#include "ui/elements.h"

class QWidget;

namespace duo {

// Mixed into the widgets that draw elements.
class AccessibleElement {
public:
    virtual ~AccessibleElement() = default;
    QAccessible::Role access_role = QAccessible::StaticText;
    bool access_hidden = false;  // decoration: not in the accessibility tree
    // A button's action: the element's click.
    virtual void press() = 0;
    // The element's own rectangle inside its widget, which may be larger
    // (a centred number has room to overflow into); empty: the whole widget.
    virtual QRect access_area() const { return {}; }
};

// Marks `surface` as a surface of drawn elements, and installs the factory
// that gives drawn elements and their surfaces their accessible interfaces.
void make_accessible_surface(QWidget* surface);

// The reading order and the tables of the screen the surface now shows.
void set_reading_order(QWidget* surface, const ReadingOrder& order);

// An element is about to show or hide. Assistive tools keep what they once read
// of an element's states, and Qt 6.4 tells them only that it is showing,
// not that it is visible: so that one hidden when first read is not skipped
// for ever after, each such element (or what a decoration holds) takes a
// new identity, read afresh.
void shown_or_hidden(QWidget* w);

// Tells screen readers that a status element has new words, once its name
// holds them: it shows itself anew, and a notice that shows is spoken. One
// that is hidden says them as it shows.
void announce(QWidget* status);

}  // namespace duo
