// Pictures of the program's media: drawn from their vector form, kept as
// pixels for each size they are shown at, and a banner with its words in
// the language spoken.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "renderer.h"
#include "renderer_parts.h"

namespace duo {

namespace {

QSvgRenderer* svg(const std::string& image) {
    static std::map<std::string, std::unique_ptr<QSvgRenderer>> cache;
    auto it = cache.find(image);
    if (it == cache.end()) {
        auto r = std::make_unique<QSvgRenderer>(QStringLiteral(":/media/%1.svg").arg(qstr(image)));
        it = cache.emplace(image, std::move(r)).first;
    }
    return it->second->isValid() ? it->second.get() : nullptr;
}
}  // namespace

void Media::paint(QPainter& painter, const std::string& image, const QRectF& target) {
    // Pictures are drawn from their vector form once per size and screen
    // scale, then copied: a blinking caption over a picture costs a blit.
    // Each zoom adds drawings of every picture at its sizes, and those of
    // sizes no longer shown would be kept for as long as the program runs:
    // when this many are kept, far more than any screen shows at once, they
    // are all let go, and those in sight are drawn again as they next paint.
    constexpr std::size_t drawings_kept = 256;
    static std::map<std::tuple<std::string, int, int, int>, QPixmap> cache;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size().toSize();
    const auto key = std::make_tuple(image, size.width(), size.height(), int(dpr * 100));
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= drawings_kept) cache.clear();
        QPixmap pix(size * dpr);
        pix.setDevicePixelRatio(dpr);
        pix.fill(Qt::transparent);
        if (auto* r = svg(image)) {
            QPainter p(&pix);
            p.setRenderHint(QPainter::Antialiasing);
            r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        it = cache.emplace(key, std::move(pix)).first;
    }
    painter.drawPixmap(target.topLeft(), it->second);
}

void Media::paint_with_words(QPainter& painter, const std::string& image, const QRectF& target,
                             const QString& words, QColor ink) {
    // A banner is drawn anew for every size, screen scale and language it
    // is shown at, and the drawings of those no longer shown would be kept
    // for as long as the program runs. Only a few banners are in sight at
    // a time: when this many drawings are kept, they are all let go, and
    // those in sight are drawn again as they next paint.
    constexpr std::size_t drawings_kept = 16;
    static std::map<std::tuple<std::string, int, int, int, QString>, QPixmap> cache;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size().toSize();
    const auto key = std::make_tuple(image, size.width(), size.height(), int(dpr * 100), words);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= drawings_kept) cache.clear();
        // The picture without its words: the same drawing with the uses of
        // its word shape taken out.
        static std::map<std::string, std::unique_ptr<QSvgRenderer>> wordless;
        auto& bare = wordless[image];
        if (!bare) {
            QFile file(QStringLiteral(":/media/%1.svg").arg(qstr(image)));
            QString data = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            data.remove(QRegularExpression(QStringLiteral("<use xlink:href=\"#word\"[^>]*/>")));
            bare = std::make_unique<QSvgRenderer>(data.toUtf8());
        }
        auto draw = [&](QSvgRenderer* r) {
            QImage out(size, QImage::Format_ARGB32_Premultiplied);
            out.fill(Qt::transparent);
            if (r && r->isValid()) {
                QPainter p(&out);
                p.setRenderHint(QPainter::Antialiasing);
                r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
            }
            return out;
        };
        const QImage with = draw(svg(image)), without = draw(bare.get());
        // Where the words were: every pixel that differs.
        QRect box;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) box |= QRect(x, y, 1, 1);
        QPixmap pix(size * dpr);
        pix.setDevicePixelRatio(dpr);
        pix.fill(Qt::transparent);
        {
            QPainter p(&pix);
            p.setRenderHint(QPainter::Antialiasing);
            if (bare->isValid()) bare->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
            if (box.isEmpty()) box = QRect(QPoint(0, 0), size);
            // Wider words may use the picture's width from the words' left
            // edge, keeping as much room on the right as on the left of the
            // old words' box.
            const int room_right = std::max(box.left() - box.width() / 4, size.width() - box.right() - 1);
            QRect room(box.left(), box.top(), std::max(box.width(), size.width() - room_right - box.left()), box.height());
            if (room.right() >= size.width()) room.setRight(size.width() - 1);
            QFont f(QStringLiteral("Arial"));
            f.setBold(true);
            f.setPixelSize(std::max(1, box.height()));
            f = fitted_font(f, words, room.width(), 30);
            QPainterPath path;
            const QFontMetricsF fm(f);
            const QPointF at(room.left() + (room.width() - fm.horizontalAdvance(words)) / 2,
                             room.center().y() + (fm.ascent() - fm.descent()) / 2 + 0.5);
            path.addText(at, f, words);
            // A shade a little below and to the right, then the letters.
            const qreal shade = std::max(1.0, box.height() / 12.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 130));
            p.drawPath(path.translated(shade, shade));
            p.setBrush(ink);
            p.drawPath(path);
        }
        it = cache.emplace(key, std::move(pix)).first;
    }
    painter.drawPixmap(target.topLeft(), it->second);
}

QCursor Media::hand_cursor() {
    static QCursor hand = [] {
        auto* r = svg("hand_pointer");
        if (!r) return QCursor(Qt::PointingHandCursor);
        QPixmap pix(32, 32);
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p, QRectF(0, 0, 32, 32));
        p.end();
        return QCursor(pix, 10, 1);
    }();
    return hand;
}

}  // namespace duo
