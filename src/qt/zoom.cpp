/*
 * ZoomFrame scales a child surface uniformly to the largest factor that fits inside it, never
 * below 1, and centres it. When a resize changes that factor, it reports this through
 * on_factor_change. ZoomStyle multiplies a few pixel metrics by its zoom field, and restyle()
 * sends a style change so widgets take up the new metrics. FocusRing follows the application's
 * focus changes. It watches the focused control and the surface for moves, resizes, shows and
 * hides, and paints a two-colour frame around the control. The frame's thickness follows the zoom
 * given to set_zoom().
 */
#include "zoom.h"

#include <QApplication>
#include <QEvent>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/look.h"

namespace duo {

ZoomFrame::ZoomFrame(QWidget* parent, QWidget* surface) : QWidget(parent), surface_(surface) {
    setObjectName(QStringLiteral("zoom_frame"));
    setAutoFillBackground(true);
    surface_->setParent(this);
}

void ZoomFrame::set_design(QSize design) {
    // Zero or negative sizes are ignored, which keeps the divisions in place() from dividing by
    // zero; an unchanged size does nothing.
    if (design.width() <= 0 || design.height() <= 0 || design == design_) return;
    design_ = design;
    setMinimumSize(design_);
    place();
}

QSize ZoomFrame::size_at(double factor) const {
    // Each side is rounded to the nearest pixel: a 640x480 design at 1.5 gives 960x720.
    return QSize(static_cast<int>(std::lround(design_.width() * factor)),
                 static_cast<int>(std::lround(design_.height() * factor)));
}

void ZoomFrame::resizeEvent(QResizeEvent*) {
    const double before = factor_;
    place();
    // The factor is compared with its value before placing, so the callback fires only when a
    // resize changes the zoom, not on every resize.
    if (factor_ != before && on_factor_change) on_factor_change();
}

void ZoomFrame::place() {
    // The aspect ratio is kept: the smaller of the two ratios decides, and
    // never less than the designed size.
    const double by_width = double(width()) / design_.width(), by_height = double(height()) / design_.height();
    // The factor is never below 1. For a 640x480 design in a 1000x700 frame, the width allows
    // 1.5625 and the height 1.4583, so the factor is 1.4583.
    factor_ = std::max(1.0, std::min(by_width, by_height));
    // Less than a pixel from a whole percent is rounding, not a zoom: a
    // window sized for 150 % draws at 150 % exactly.
    const double percent = std::round(factor_ * 100) / 100;
    const QSize at_percent = size_at(percent);
    // The factor is snapped to the whole percent only if the error is under a pixel on the longer
    // side and the snapped size still fits. For a 333x200 design in a 500x301 frame, the factor is
    // 1.5015; 0.0015 x 333 is under one pixel, and 1.5 gives 500x300, which fits, so 1.5 is used.
    if (std::abs(factor_ - percent) * std::max(design_.width(), design_.height()) < 1.0 &&
        at_percent.width() <= width() && at_percent.height() <= height() && percent >= 1.0)
        factor_ = percent;
    const QSize s = size_at(factor_);
    // The surface is centred in the spare room; the max with 0 pins it to the corner if it is ever
    // larger than the frame.
    surface_->setGeometry(std::max(0, (width() - s.width()) / 2), std::max(0, (height() - s.height()) / 2), s.width(),
                          s.height());
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_ButtonMargin:
            // The base style's value is scaled and rounded half away from zero: a 13 px indicator
            // at zoom 1.5 gives 19.5, which becomes 20.
            return static_cast<int>(std::lround(base * zoom));
        default: return base;
    }
}

void ZoomStyle::apply(QWidget* w) {
    w->setStyle(this);
    // Setting a widget's style does not reach its children, so a scroll area's bars are given the
    // style one by one.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) bar->setStyle(this);
}

void ZoomStyle::restyle(QWidget* w) {
    auto changed = [](QWidget* x) {
        QEvent e(QEvent::StyleChange);
        // Sent at once, so the widget has seen the new metrics before its geometry and painting
        // are refreshed. The scroll bars get the same, since apply() styled them separately.
        QCoreApplication::sendEvent(x, &e);
        x->updateGeometry();
        x->update();
    };
    changed(w);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) changed(bar);
}

FocusRing::FocusRing(QWidget* parent, QWidget* surface) : QWidget(parent), surface_(surface) {
    setObjectName(QStringLiteral("focus_ring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // The ring never takes focus itself; with mouse events passing through, clicks reach the
    // controls below it.
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    // The surface moves inside a grown window, its controls with it.
    surface_->installEventFilter(this);
}

void FocusRing::set_zoom(double zoom) {
    zoom_ = zoom;
    place();
}

void FocusRing::follow(QWidget* now) {
    // target_ is a QPointer, so it is already null if the old control was deleted, and no filter
    // is removed then.
    if (target_) target_->removeEventFilter(this);
    // Only the surface's controls: the surface itself keeps the board's keys without a ring.
    const bool ours = now && now != surface_ && surface_->isAncestorOf(now);
    target_ = ours ? now : nullptr;
    if (target_) target_->installEventFilter(this);
    place();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == target_ || watched == surface_) && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                               e->type() == QEvent::Show || e->type() == QEvent::Hide))
        place();
    // Returns false, so every watched event still reaches its own widget.
    return false;
}

void FocusRing::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    // The ring reaches outward by twice the line width at this zoom, which is room for the outer
    // and inner frames side by side.
    const int ring = static_cast<int>(std::lround(2 * focus_ring_width * zoom_));
    // Around the element itself: a centred label's widget is wider, for its text to overflow into.
    const QVariant element = target_->property("elementRect");
    // elementRect is taken in the coordinates of the target's parent; without it, the whole widget
    // is used. Both are mapped into the coordinates of the ring's own parent.
    const QRect r = element.isValid() && target_->parentWidget()
                        ? QRect(target_->parentWidget()->mapTo(parentWidget(), element.toRect().topLeft()),
                                element.toRect().size())
                        : QRect(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    setGeometry(r.adjusted(-ring, -ring, ring, ring));
    show();
    // Raised each time, so that the ring stays above the surface it is drawn over.
    raise();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The line is never thinner than its width at 100 %, and grows with the zoom.
    const int line = std::max(focus_ring_width, static_cast<int>(std::lround(focus_ring_width * zoom_)));
    auto frame = [&](const QRect& r, Rgb c) {
        const QColor q(c.r, c.g, c.b);
        p.fillRect(r.left(), r.top(), r.width(), line, q);
        p.fillRect(r.left(), r.bottom() - line + 1, r.width(), line, q);
        p.fillRect(r.left(), r.top(), line, r.height(), q);
        p.fillRect(r.right() - line + 1, r.top(), line, r.height(), q);
    };
    // The outer colour runs along the edge and the inner colour just inside it, each line pixels
    // wide.
    frame(rect(), focus_ring_outer);
    frame(rect().adjusted(line, line, -line, -line), focus_ring_inner);
}

}  // namespace duo
