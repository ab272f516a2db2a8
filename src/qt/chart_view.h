// The Chart element drawn with Qt Charts: points along a time axis, a line,
// named bands behind them. Hovering over a point, or moving the keyboard's
// focus along the points (arrow keys, Home, End), tells its date and value.
#pragma once

#include <QChartView>
#include <string>

#include "renderer.h"
#include "ui/elements.h"

class QScatterSeries;

namespace duo {

class ChartView final : public QChartView {
public:
    ChartView(QWidget* parent, std::string name, int index, Renderer::Send send);
    ~ChartView() override;

    // Draws the chart afresh.
    void show_chart(const Chart& chart);
    // The point the keyboard is on, -1 for none; what it tells.
    int focused_point() const { return focused_; }
    QString told() const { return told_; }
    // Where a point is drawn, in the view's coordinates.
    QPointF point_position(int index) const { return place_of(index); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void focus_point(int index);
    int point_near(QPointF at) const;  // within a few pixels, -1 for none
    QPointF place_of(int index) const;
    void tell(int index, QPoint at);

    Chart chart_;
    QScatterSeries* focus_mark_ = nullptr;
    int focused_ = -1;
    int hovered_ = -1;
    QString told_;
};

}  // namespace duo
