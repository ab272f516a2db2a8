// Labels: a text in a box, drawn by the program so that it fits its room
// at every zoom and in every language; and how a text is fitted.
#include <algorithm>
#include <cmath>
#include <string>

#include <QFontMetrics>
#include <QPainter>

#include "accessibility.h"
#include "renderer.h"
#include "renderer_parts.h"
#include "ui/look.h"

namespace duo {

namespace {

// Numbers must stay readable when they are wider than their square: centred
// labels get this much room on each side to overflow into, symmetrically.
constexpr int overflow_pad = 12;

class LabelWidget final : public ElementWidget {
public:
    using ElementWidget::ElementWidget;
    Label label;
    QColor fore, back;  // as the look draws them
    bool plain = false;  // the look draws no shadow twins
    QFont font;
    QFont drawn_font;  // the font, or a smaller size of it that fits the text

protected:
    void paintEvent(QPaintEvent*) override {
        if (label.role == Role::status) return;  // read, not drawn
        if (plain && label.shadow) return;
        QPainter p(this);
        if (!label.transparent) p.fillRect(inner, back);
        p.setFont(drawn_font);
        p.setPen(fore);
        const int flags = label_text_flags(label);
        // A centred line may overflow evenly into the room on its sides; a
        // wrapped text keeps to its box.
        const QRect text_rect = label.align == Align::center && !label.word_wrap ? rect() : inner;
        QRect drawn;
        p.drawText(text_rect, flags, qstr(label.caption), &drawn);
        const int line = std::max(2, static_cast<int>(std::lround(2 * zoom)));
        if (label.struck && !label.caption.empty())
            p.fillRect(drawn.left(), drawn.center().y(), drawn.width(), line, fore);
        if (label.bar == Edge::top) p.fillRect(inner.left(), inner.top(), inner.width(), line, fore);
        if (label.bar == Edge::bottom) p.fillRect(inner.left(), inner.bottom() - line + 1, inner.width(), line, fore);
    }
};

// What a label's drawing is made from: a change of any of it measures,
// fits and draws the text again. The rest of a label (its role, whether it
// shows, its pointer, its order) is applied on its own.
struct LabelText {
    std::string caption;
    Rgb fore, back;
    bool transparent = false;
    Align align = Align::left;
    Font font;
    bool auto_size = false;
    bool word_wrap = false;
    int text_height = 0;
    std::string description;
    Edge bar = Edge::none;
    bool struck = false;
    bool shadow = false;
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const LabelText&, const LabelText&) = default;
};

LabelText text_of(const Label& l) {
    return {.caption = l.caption,
            .fore = l.fore,
            .back = l.back,
            .transparent = l.transparent,
            .align = l.align,
            .font = l.font,
            .auto_size = l.auto_size,
            .word_wrap = l.word_wrap,
            .text_height = l.text_height,
            .description = l.description,
            .bar = l.bar,
            .struck = l.struck,
            .shadow = l.shadow,
            .left = l.left,
            .top = l.top,
            .width = l.width,
            .height = l.height};
}

// Places a label's widget at `r`, its designed rectangle scaled, and chooses
// the size its text is drawn at.
void place_label(LabelWidget& w, const Label& e, QRect r, double zoom) {
    if (e.auto_size && e.visible) {
        const QFontMetrics fm(w.font);
        r.setSize(QSize(fm.horizontalAdvance(qstr(e.caption)) + 2, fm.height()));
    }
    const int width = r.width();
    const int height = e.text_height > 0 && e.word_wrap ? std::min(r.height(), static_cast<int>(std::lround(e.text_height * zoom)))
                                                        : r.height();
    const bool centred = e.align == Align::center;
    const int pad = centred ? static_cast<int>(std::lround(overflow_pad * zoom)) : 0;
    w.setGeometry(r.left() - pad, r.top(), width + 2 * pad, r.height());
    w.inner = QRect(pad, 0, width, r.height());
    w.zoom = zoom;
    w.set_keyboard(e.role == Role::button, zoom);
    w.setProperty("elementRect", r);
    // A centred line of text fits with a pixel clear of each side: a
    // number shrinks a little and then overflows evenly, words shrink
    // further. Other texts shrink to fit their room, so that a longer
    // language is not cut off.
    const QString text = qstr(e.caption);
    const bool words = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    if (centred && !e.word_wrap)
        w.drawn_font = fitted_font(w.font, text, width - static_cast<int>(std::lround(2 * zoom)), words ? 50 : 70);
    else if (words && !e.auto_size)
        w.drawn_font = fitted_box_font(w.font, text, QSize(width, height), label_text_flags(e));
    else
        w.drawn_font = w.font;
    w.setProperty("drawnPixelSize", w.drawn_font.pixelSize());
    // Words that do not fit even at the smallest size are cut off: the
    // tests of longer languages look for this mark.
    bool overflow = false;
    w.setProperty("words", words && e.role != Role::status);
    if (words && !e.auto_size && e.role != Role::status) {
        const QFontMetrics fm(w.drawn_font);
        if (e.word_wrap) {
            const QRect needed = fm.boundingRect(QRect(0, 0, width, 1 << 20), label_text_flags(e), text);
            overflow = needed.height() > height || needed.width() > width;
        } else {
            overflow = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), label_text_flags(e) & ~Qt::AlignCenter & ~Qt::AlignRight, text).width() > width;
        }
    }
    w.setProperty("textOverflow", overflow);
    // Where the words are drawn, in the parent's coordinates: the tests
    // check that nothing drawn above a text covers it.
    QRect drawn = r;
    if (!e.auto_size && !text.isEmpty()) {
        const QRect area = centred && !e.word_wrap ? w.geometry()
                                                   : QRect(w.inner.topLeft(), QSize(width, height)).translated(w.geometry().topLeft());
        drawn = QFontMetrics(w.drawn_font).boundingRect(area, label_text_flags(e), text);
    }
    w.setProperty("textRect", drawn);
    w.setProperty("opaque", !e.transparent && e.role != Role::status);
    w.setProperty("shadow", e.shadow);
}

}  // namespace

void Renderer::Builder::visit(Label& e) {
    const auto [entry, w, old, again, changed] = open<LabelWidget>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (again || old.font != e.font) w->font = r_.font(e.font);
    // A label that sizes itself is measured when it shows, not before.
    const bool appears = e.auto_size && e.visible && !old.visible;
    if (again || text_of(old) != text_of(e) || appears) {
        w->label = e;
        w->fore = color(text_colour(r_.look_, e.fore));
        w->back = color(ground_colour(r_.look_, e.back));
        // A shadow twin shades its caption in the designed look only.
        w->plain = r_.look_ != Look::standard;
        place_label(*w, e, r_.scaled(e.left, e.top, e.width, e.height), r_.zoom_);
        w->setAccessibleName(qstr(e.description.empty() ? e.caption : e.description));
        if (e.role == Role::status && !e.caption.empty() && (entry.fresh || old.caption != e.caption))
            announce(w);
        w->update();
    }
    if (entry.fresh || old.role != e.role) {
        set_access(*w, e, true);
        w->setAttribute(Qt::WA_TransparentForMouseEvents, e.role == Role::status);
    }
    finish(entry, w, e, old);
}

int label_text_flags(const Label& label) {
    int flags = Qt::AlignVCenter;
    if (label.align == Align::center) flags = Qt::AlignCenter;
    if (label.align == Align::right) flags |= Qt::AlignRight;
    if (label.word_wrap) flags = (flags & ~Qt::AlignVCenter) | Qt::AlignTop | Qt::TextWordWrap;
    return flags;
}

QFont fitted_box_font(const QFont& designed, const QString& text, QSize room, int flags) {
    const int designed_px = designed.pixelSize();
    const bool wrapped = flags & Qt::TextWordWrap;
    auto fits = [&](const QFont& f) {
        const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
        return wrapped ? needed.height() <= room.height() && needed.width() <= room.width()
                       : needed.width() <= room.width();
    };
    if (designed_px <= 0 || text.isEmpty() || fits(designed)) return designed;
    const int smallest = (designed_px + 1) / 2;
    QFont f = designed;
    for (int px = designed_px - 1; px > smallest; --px) {
        f.setPixelSize(px);
        if (fits(f)) return f;
    }
    f.setPixelSize(smallest);
    return f;
}

QFont fitted_font(const QFont& designed, const QString& text, int width, int smallest_percent) {
    // Wider than its room: the largest smaller size that fits, down to
    // smallest_percent of the designed size; beyond that the text overflows
    // evenly.
    const int designed_px = designed.pixelSize();
    if (designed_px <= 0 || QFontMetrics(designed).horizontalAdvance(text) <= width) return designed;
    const int smallest = (designed_px * smallest_percent + 99) / 100;
    QFont f = designed;
    for (int px = designed_px - 1; px > smallest; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width) return f;
    }
    f.setPixelSize(smallest);
    return f;
}

}  // namespace duo
