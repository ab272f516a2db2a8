// Pictures of the program's media and plain shapes (filled rectangles and
// frames), drawn by the program in the colours of the look.
#include <algorithm>
#include <cmath>
#include <string>

#include <QPainter>

#include "renderer.h"
#include "renderer_parts.h"
#include "text/translation.h"
#include "ui/look.h"

namespace duo {

namespace {

// A picture as the high-contrast look draws it: a panel or banner flat in
// its ground with its words, a cross or a frame as plain lines in its ink.
void paint_plainly(QPainter& p, const PictureLook& look_of, Look look, double zoom, const QRect& r) {
    if (look_of.ground) {
        p.fillRect(r, color(ground_colour(look, *look_of.ground)));
        if (!look_of.words.empty() && look_of.ink) {
            QFont f(QStringLiteral("Arial"));
            f.setBold(true);
            f.setPixelSize(std::max(1, static_cast<int>(r.height() * 0.6)));
            p.setFont(f);
            p.setPen(color(text_colour(look, *look_of.ink)));
            p.drawText(r, Qt::AlignCenter, QString::fromUtf8(_(std::string(look_of.words).c_str())));
        }
        return;
    }
    if (!look_of.ink) return;
    const qreal w = std::max(1.0, look_of.ink_width * zoom);
    QPen pen(color(mark_colour(look, *look_of.ink)), w);
    if (look_of.image == "red_x") {
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const QRectF x = QRectF(r).adjusted(r.width() * 0.2, r.height() * 0.17, -r.width() * 0.2, -r.height() * 0.17);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
        return;
    }
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(r).adjusted(w / 2, w / 2, -w / 2, -w / 2));
}

class PictureWidget final : public ElementWidget {
public:
    using ElementWidget::ElementWidget;
    Picture picture;
    Look look = Look::standard;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (picture.filled) p.fillRect(rect(), color(ground_colour(look, picture.back)));
        if (picture.image.empty()) return;
        const PictureLook* plain = look == Look::standard ? nullptr : picture_look(picture.image);
        if (plain) {
            paint_plainly(p, *plain, look, zoom, rect());
            return;
        }
        // A banner's words in the language spoken, when it is not English.
        if (const PictureLook* banner = picture_look(picture.image); banner && !banner->words.empty() && banner->ink) {
            const std::string english(banner->words);
            const char* spoken = _(english.c_str());
            if (english != spoken) {
                Media::paint_with_words(p, picture.image, QRectF(rect()), QString::fromUtf8(spoken), color(*banner->ink));
                return;
            }
        }
        Media::paint(p, picture.image, QRectF(rect()));
    }
};

class ShapeWidget final : public ElementWidget {
public:
    using ElementWidget::ElementWidget;
    Shape shape;
    QColor fill, border;  // as the look draws them
    int border_px = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (shape.filled) p.fillRect(rect(), fill);
        if (border_px > 0) {
            const int w = border_px;
            const QColor c = border;
            p.fillRect(0, 0, width(), w, c);
            p.fillRect(0, height() - w, width(), w, c);
            p.fillRect(0, 0, w, height(), c);
            p.fillRect(width() - w, 0, w, height(), c);
        }
    }
};

}  // namespace

void Renderer::Builder::visit(Picture& e) {
    const auto [entry, w, old, again, changed] = open<PictureWidget>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (again || old.image != e.image || old.back != e.back || old.filled != e.filled) {
        w->setProperty("picture", !e.image.empty());
        w->picture = e;
        w->look = r_.look_;
        w->zoom = r_.zoom_;
        w->update();
    }
    if (entry.fresh || old.description != e.description || old.role != e.role) {
        w->setAccessibleName(qstr(e.description));
        set_access(*w, e, false);
    }
    if (place(w, e, old, again)) w->inner = w->rect();
    if (again) w->set_keyboard(e.role == Role::button, r_.zoom_);
    finish(entry, w, e, old);
}

void Renderer::Builder::visit(Shape& e) {
    const auto [entry, w, old, again, changed] = open<ShapeWidget>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (again || old.filled != e.filled || old.fill != e.fill || old.border != e.border ||
        old.border_width != e.border_width) {
        w->shape = e;
        w->fill = color(ground_colour(r_.look_, e.fill));
        w->border = color(mark_colour(r_.look_, e.border));
        w->border_px = e.border_width > 0 ? std::max(1, static_cast<int>(std::lround(e.border_width * r_.zoom_))) : 0;
        w->update();
    }
    if (entry.fresh || old.description != e.description || old.role != e.role) {
        w->setAccessibleName(qstr(e.description));
        set_access(*w, e, false);
    }
    if (again || geometry_changed(old, e) || old.border_width != e.border_width) {
        // A frame is drawn around its element's rectangle, so that the
        // number it marks stays readable however thick the line.
        const QRect r = r_.scaled(e.left, e.top, e.width, e.height);
        const int out = e.filled ? 0 : w->border_px;
        w->setGeometry(r.adjusted(-out, -out, out, out));
        w->inner = QRect(out, out, r.width(), r.height());
        w->setProperty("elementRect", r);
    }
    // Shapes are decoration: the element under them takes the clicks.
    if (entry.fresh) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    finish(entry, w, e, old);
}

}  // namespace duo
