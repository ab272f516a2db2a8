// How the elements the renderer draws meet assistive tools. A widget that
// draws an element carries the element's accessible role and, for a button,
// a press action; the surface that holds the elements lists them with the
// decoration left out, and what a decoration panel holds in its place.
#pragma once

#include <QAccessible>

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
};

// Marks `surface` as a surface of drawn elements, and installs the factory
// that gives drawn elements and their surfaces their accessible interfaces.
void make_accessible_surface(QWidget* surface);

}  // namespace duo
