// Check boxes and push buttons: the toolkit's own, each sending its
// element's click.
#include <cmath>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPalette>
#include <QPushButton>

#include "renderer.h"
#include "renderer_parts.h"
#include "ui/look.h"

namespace duo {

namespace {

void set_back(QWidget* w, Rgb back, Rgb text) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color(back));
    pal.setColor(QPalette::Base, color(back));
    pal.setColor(QPalette::WindowText, color(text));
    w->setPalette(pal);
}

}  // namespace

void Renderer::Builder::connect_click(QAbstractButton* w, const Element& e, Taken taken) {
    QObject::connect(w, &QAbstractButton::clicked, r_.receiver_.get(),
                     [send = r_.send_, n = e.name, i = e.index, w, taken = std::move(taken)] {
                         Event ev = element_event(Event::Kind::click, n, i);
                         if (taken) taken(ev, w);
                         send(ev);
                     });
}

void Renderer::Builder::visit(CheckBox& e) {
    const auto [entry, w, old, again, changed] = open<QCheckBox>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (entry.fresh) {
        w->setAutoFillBackground(true);
        connect_click(w, e, [record = &entry](Event& ev, QAbstractButton* box) {
            // Qt has ticked or unticked the box: the record says so, and
            // the game is told in the same event.
            ev.checked = box->isChecked();
            std::get<CheckBox>(record->last).checked = box->isChecked();
        });
    }
    if (entry.fresh || old.caption != e.caption) w->setText(qstr(e.caption));
    if (entry.fresh || old.checked != e.checked) w->setChecked(e.checked);
    if (again || old.back != e.back) set_back(w, ground_colour(r_.look_, e.back), control_colours(r_.look_).text);
    if (again) w->setFont(r_.font(Font{}));
    if (entry.fresh || old.caption != e.caption || old.description != e.description)
        w->setAccessibleName(qstr(e.description.empty() ? e.caption : e.description));
    place(w, e, old, again);
    finish(entry, w, e, old);
}

void Renderer::Builder::visit(Button& e) {
    const auto [entry, w, old, again, changed] = open<QPushButton>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (entry.fresh) {
        connect_click(w, e);
        // Enter, like Space, presses the button that has the focus.
        w->setAutoDefault(true);
    }
    if (entry.fresh || old.caption != e.caption) {
        w->setText(qstr(e.caption));
        w->setAccessibleName(qstr(e.caption));
    }
    if (again) set_control_colours(w, r_.look_);
    place(w, e, old, again);
    // A caption longer than the button, as in a longer language, is
    // drawn smaller, so that all of it shows.
    if (again || old.font != e.font || old.caption != e.caption || geometry_changed(old, e)) {
        const int room = w->width() - static_cast<int>(std::lround(8 * r_.zoom_));
        w->setFont(fitted_font(r_.font(e.font), qstr(e.caption), room, 50));
    }
    take_focus(entry, w, e, old);
    finish(entry, w, e, old);
}

}  // namespace duo
