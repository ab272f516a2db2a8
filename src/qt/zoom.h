// The client area of a window that grows: the screen's surface scaled
// uniformly to the largest size that fits, centred, the spare margins in
// the screen's background; and the ring that shows which control has the
// keyboard.
#pragma once

#include <QPointer>
#include <QProxyStyle>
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

// The toolkit's own style with the sizes it draws by itself (check box
// indicators, scroll bars, button margins) scaled by the window's zoom.
class ZoomStyle final : public QProxyStyle {
public:
    double zoom = 1.0;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // Gives `w` (and its scroll bars) this style, or lays it out again after
    // a change of zoom.
    void apply(QWidget* w);
    static void restyle(QWidget* w);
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
