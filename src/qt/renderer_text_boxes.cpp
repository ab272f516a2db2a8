// Text boxes: many lines to read, and a line the player types into.
#include <string>

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

#include "renderer.h"
#include "renderer_parts.h"
#include "ui/look.h"

namespace duo {

void Renderer::Builder::visit(TextBox& e) {
    const auto [entry, w, old, again, changed] = open<QPlainTextEdit>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (entry.fresh || old.read_only != e.read_only) {
        w->setReadOnly(e.read_only);
        w->setTextInteractionFlags(e.read_only ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
    }
    // Text boxes wrap their lines: they never scroll sideways.
    if (entry.fresh) w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (entry.fresh || old.scroll_bar != e.scroll_bar)
        w->setVerticalScrollBarPolicy(e.scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (again || old.font != e.font) w->setFont(r_.font(e.font));
    if (again || old.fore != e.fore || old.back != e.back) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Text, color(text_colour(r_.look_, e.fore)));
        pal.setColor(QPalette::Base, color(ground_colour(r_.look_, e.back)));
        w->setPalette(pal);
    }
    place(w, e, old, again);
    // The text last, once font and width are known, so that it is laid
    // out once; a hidden box gets its text when it shows.
    if (e.visible && (entry.fresh || old.text != e.text || !old.visible)) {
        w->setPlainText(qstr(e.text));
        w->setAccessibleName(qstr(e.text.substr(0, e.text.find('.') + 1)));
    }
    finish(entry, w, e, old);
}

void Renderer::Builder::visit(LineEdit& e) {
    const auto [entry, w, old, again, changed] = open<QLineEdit>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (entry.fresh) {
        // What the player types reaches the screen at once, so the
        // widget and the screen never disagree on the text.
        QObject::connect(w, &QLineEdit::textEdited, r_.receiver_.get(),
                         [send = r_.send_, n = e.name, i = e.index, record = &entry](const QString& t) {
            // The record says what the widget shows, and the screen is
            // told in the same event; should it keep another text, the
            // next sync puts that back.
            std::get<LineEdit>(record->last).text = t.toStdString();
            Event ev = element_event(Event::Kind::text_change, n, i);
            ev.text = t.toStdString();
            send(ev);
        });
        QObject::connect(w, &QLineEdit::returnPressed, r_.receiver_.get(), [send = r_.send_, n = e.name, i = e.index] {
            Event ev = element_event(Event::Kind::key_press, n, i);
            ev.key = '\r';
            send(ev);
        });
    }
    if (again || old.font != e.font) w->setFont(r_.font(e.font));
    if (again) set_control_colours(w, r_.look_);
    if (entry.fresh || old.max_length != e.max_length) w->setMaxLength(e.max_length > 0 ? e.max_length : 32767);
    if (entry.fresh || old.text != e.text) w->setText(qstr(e.text));
    if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
    place(w, e, old, again);
    take_focus(entry, w, e, old);
    finish(entry, w, e, old);
}

}  // namespace duo
