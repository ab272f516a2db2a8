// The client area of a window that grows: the screen's surface scaled
// uniformly to the largest size that fits, centred, the spare margins in
// the screen's background; and the ring that shows which control has the
// keyboard.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace duo {

class ZoomFrame final : public QWidget {
public:
    // `surface` becomes the frame's child; the renderer draws on it.
    ZoomFrame(QWidget* parent, QWidget* surface);

    // The client area's designed size; the frame is never smaller.
    void set_design(QSize design);
    QSize design() const { return design_; }
    // Window pixels for each designed pixel.
    double factor() const { return factor_; }
    // The frame's size at a zoom.
    QSize size_at(double factor) const;
    // Called after a resize has changed the factor.
    std::function<void()> on_factor_change;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void place();
    QWidget* surface_;
    QSize design_{1, 1};
    double factor_ = 1.0;
};

// A black ring and a white ring, each two pixels wide at 100 %, around the
// control inside `surface` that has the keyboard focus; one of the two
// always stands out from whatever lies around it. Drawn above the surface,
// it takes no clicks and is no part of what a screen reader reads.
class FocusRing final : public QWidget {
public:
    FocusRing(QWidget* parent, QWidget* surface);
    void set_zoom(double zoom);
    // The control the ring is drawn around, nullptr for none.
    QWidget* target() const { return target_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void follow(QWidget* now);
    void place();
    QWidget* surface_;
    QPointer<QWidget> target_;
    double zoom_ = 1.0;
};

}  // namespace duo
