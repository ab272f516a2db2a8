#include "chart_view.h"

#include <QAccessible>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace duo {

namespace {

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// Days since 1970-01-01 as the time axis counts: milliseconds. The axis
// writes its dates in the local time zone: a day's noon (UTC) is the same
// date in every zone.
double to_ms(double day) { return day * 86400000.0 + 43200000.0; }

// The bands, bottom up, in two soft shades by turns.
QColor band_colour(int i) { return i % 2 ? QColor(200, 222, 250) : QColor(236, 244, 255); }

constexpr int pick_pixels = 8;

QImage dot_picture(QColor colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    return image;
}  // how near the pointer must come to a point

}  // namespace

ChartView::ChartView(QWidget* parent, std::string, int, Renderer::Send) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing, false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setChart(new QChart);
}

ChartView::~ChartView() = default;

void ChartView::show_chart(const Chart& c) {
    chart_ = c;
    focused_ = hovered_ = -1;
    told_.clear();
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    QFont font(qstr(c.font.face));
    font.setPixelSize(static_cast<int>(c.font.size * 96.0 / 72.0 + 0.5));
    chart->setFont(font);

    double first = 0, last = 1, low = std::numeric_limits<double>::max(), high = 1;
    if (!c.points.empty()) {
        first = std::numeric_limits<double>::max();
        last = std::numeric_limits<double>::lowest();
        for (const ChartPoint& p : c.points) {
            first = std::min<double>(first, p.day);
            last = std::max<double>(last, p.day);
            low = std::min(low, p.value - 50);
            high = std::max(high, p.value);
        }
    } else {
        chart->setTitle(qstr(c.empty_text));
    }
    // The bands from just below the second one up, so that the narrow
    // bands at the top stay tall enough to name; lower points widen it.
    if (c.bands.size() > 1) low = std::min(low, c.bands[1].from - 100);
    low = low == std::numeric_limits<double>::max() ? 0 : std::floor(low / 50) * 50;
    // Up to a little above the top band's floor, or above the best point.
    if (!c.bands.empty()) high = std::max(high + 50, c.bands.back().from + 100);
    high = std::ceil(high / 50) * 50;
    // A day either side, so that the first and last points stand clear.
    first -= 1;
    last += 1;

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("yyyy-MM-dd"));
    time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(to_ms(first)), Qt::UTC),
                   QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(to_ms(last)), Qt::UTC));
    time->setTickCount(6);
    // With no games there are no dates to tell: the axis draws no labels
    // rather than days of 1970.
    time->setLabelsVisible(!c.points.empty());
    auto* values = new QValueAxis;
    values->setRange(low, high);
    values->setTitleText(qstr(c.value_title));
    values->setLabelFormat(QStringLiteral("%d"));
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(high - low > 1000 ? 250 : 100);
    auto* names = new QCategoryAxis;
    names->setRange(low, high);
    names->setStartValue(c.bands.empty() ? low : std::max(low, c.bands.front().from));
    for (const ChartBand& b : c.bands) names->append(qstr(b.name), std::min(b.to, high));
    names->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    names->setGridLineVisible(false);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    chart->addAxis(names, Qt::AlignRight);

    const auto attach = [&](QAbstractSeries* s) {
        chart->addSeries(s);
        s->attachAxis(time);
        s->attachAxis(values);
    };
    for (std::size_t i = 0; i < c.bands.size(); ++i) {
        const ChartBand& b = c.bands[i];
        // An area series does not own its edges: the chart does, and deletes
        // them after the series that uses them.
        auto* upper = new QLineSeries(chart);
        auto* lower = new QLineSeries(chart);
        upper->append(to_ms(first), b.to);
        upper->append(to_ms(last), b.to);
        lower->append(to_ms(first), b.from);
        lower->append(to_ms(last), b.from);
        auto* area = new QAreaSeries(upper, lower);
        area->setName(qstr(b.name));
        area->setPen(Qt::NoPen);
        area->setBrush(band_colour(static_cast<int>(i)));
        attach(area);
        for (QLegendMarker* m : chart->legend()->markers(area)) m->setVisible(false);
    }
    if (!c.points.empty()) {
        QList<QPointF> points, line;
        points.reserve(static_cast<qsizetype>(c.points.size()));
        for (const ChartPoint& p : c.points) points.append(QPointF(to_ms(p.day), p.value));
        for (const ChartPoint& p : c.line) line.append(QPointF(to_ms(p.day), p.value));
        // A line series that shows its points and no line: its points are
        // drawn as one picture each rather than an item each, so thousands
        // of games draw in a moment.
        auto* dots = new QLineSeries;
        dots->setName(qstr(c.points_name));
        dots->setColor(QColor(0, 0, 192));
        dots->setPen(Qt::NoPen);
        dots->setMarkerSize(7);
        dots->setPointsVisible(true);
        dots->setLightMarker(dot_picture(QColor(0, 0, 192), 7));
        dots->replace(points);
        attach(dots);
        for (QLegendMarker* m : chart->legend()->markers(dots)) m->setBrush(QColor(0, 0, 192));
        auto* average = new QLineSeries;
        average->setName(qstr(c.line_name));
        average->setPen(QPen(QColor(200, 0, 0), 2));
        average->replace(line);
        attach(average);
        focus_mark_ = new QScatterSeries;
        focus_mark_->setMarkerSize(13);
        focus_mark_->setColor(Qt::transparent);
        focus_mark_->setBorderColor(QColor(255, 128, 0));
        focus_mark_->setPen(QPen(QColor(255, 128, 0), 3));
        attach(focus_mark_);
        for (QLegendMarker* m : chart->legend()->markers(focus_mark_)) m->setVisible(false);
    } else {
        focus_mark_ = nullptr;
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

QPointF ChartView::place_of(int index) const {
    const ChartPoint& p = chart_.points[static_cast<std::size_t>(index)];
    const QPointF in_scene = chart()->mapToPosition(QPointF(to_ms(p.day), p.value));
    return mapFromScene(chart()->mapToScene(in_scene));
}

int ChartView::point_near(QPointF at) const {
    int best = -1;
    double best_distance = pick_pixels * pick_pixels;
    for (int i = 0; i < static_cast<int>(chart_.points.size()); ++i) {
        const QPointF d = place_of(i) - at;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= best_distance) {  // the later of two at one place: the one drawn on top
            best_distance = distance;
            best = i;
        }
    }
    return best;
}

void ChartView::tell(int index, QPoint at) {
    told_ = qstr(chart_.points[static_cast<std::size_t>(index)].tip);
    QToolTip::showText(mapToGlobal(at), told_, this);
    setAccessibleDescription(told_);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void ChartView::focus_point(int index) {
    if (chart_.points.empty() || !focus_mark_) return;
    focused_ = std::clamp(index, 0, static_cast<int>(chart_.points.size()) - 1);
    const ChartPoint& p = chart_.points[static_cast<std::size_t>(focused_)];
    focus_mark_->replace(QList<QPointF>{QPointF(to_ms(p.day), p.value)});
    tell(focused_, place_of(focused_).toPoint());
}

void ChartView::keyPressEvent(QKeyEvent* e) {
    const int at = focused_ < 0 ? static_cast<int>(chart_.points.size()) - 1 : focused_;
    switch (e->key()) {
        case Qt::Key_Left: return focus_point(at - 1);
        case Qt::Key_Right: return focus_point(focused_ < 0 ? at : at + 1);
        case Qt::Key_Home: return focus_point(0);
        case Qt::Key_End: return focus_point(static_cast<int>(chart_.points.size()) - 1);
        default: break;
    }
    QChartView::keyPressEvent(e);
}

void ChartView::focusInEvent(QFocusEvent* e) {
    QChartView::focusInEvent(e);
    // The keyboard starts on the latest game.
    if (focused_ < 0) focus_point(static_cast<int>(chart_.points.size()) - 1);
}

void ChartView::mouseMoveEvent(QMouseEvent* e) {
    QChartView::mouseMoveEvent(e);
    const int near = point_near(e->position());
    if (near == hovered_) return;
    hovered_ = near;
    if (near >= 0) tell(near, e->position().toPoint());
    else QToolTip::hideText();
}

}  // namespace duo
