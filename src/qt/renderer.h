// Draws the elements of a screen as widgets and sends the player's mouse
// actions on them back to the screen. After every event it applies only the
// properties that changed since the last sync.
//
// Its record of what it last applied always describes the widget as it is.
// A widget that changes by itself when the player uses it (a check box ticks
// on its click) has that change written into the record, and carried to the
// screen in the event, before the event is sent. Whatever the screen then
// decides, the next sync compares it with the widget's real state and puts
// right any difference: the screen and the widget never disagree.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ui/look.h"
#include "ui/screen.h"
#include "zoom.h"

namespace duo {

class Renderer {
public:
    using Send = std::function<void(const Event&)>;

    Renderer(QWidget* surface, Send send);
    ~Renderer();

    // Creates missing widgets and applies what changed.
    void sync(Screen& screen);
    QWidget* widget(const std::string& object_name) const;

    // How the elements are drawn: the zoom (pixels of the window for each
    // designed pixel; positions, sizes, fonts and pictures are scaled, and
    // drawn afresh at their new size) and the look. A change reaches every
    // widget at the next sync.
    void set_view(double zoom, Look look);
    double zoom() const { return zoom_; }
    // The style the toolkit's controls are drawn in (sizes that follow the zoom).
    void use_style(ZoomStyle* style) { style_ = style; }
    Look look() const { return look_; }

private:
    // A designed rectangle on the window: each edge scaled and rounded, so
    // that elements that meet at 100 % still meet.
    QRect scaled(int left, int top, int width, int height) const;
    QFont font(const Font& f) const;
    void apply_tab_order(Screen& screen);

    struct Entry;
    class Builder;

    QWidget* surface_;
    // False once the renderer is gone: its widgets may outlive it for a
    // moment (they are deleted once the event that replaced them is over)
    // and whatever they still send is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Send send_;
    // The receiver of every connection the renderer makes to its widgets:
    // deleting it first, in the destructor, cuts them all, so that no signal
    // a widget sends while it is being hidden or torn down (a list whose row
    // changes as the focus leaves) reaches a record that is freed.
    std::unique_ptr<QObject> receiver_ = std::make_unique<QObject>();
    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> sequence_;  // declaration order, back to front
    std::optional<ReadingOrder> reading_shown_;  // the reading order the surface has
    double zoom_ = 1.0;
    Look look_ = Look::standard;
    int view_generation_ = 0;
    ZoomStyle* style_ = nullptr;
};

// The font a centred text is drawn in: `designed`, or when the text is wider
// than `width` pixels the largest smaller size of it that fits, never below
// 70 % of the designed size.
QFont fitted_font(const QFont& designed, const QString& text, int width, int smallest_percent = 70);

// The font a text of words is drawn in within `room`: `designed`, or the
// largest smaller size at which it fits, down to half the designed size.
// A wrapped text (`flags` with Qt::TextWordWrap) must fit the room's
// height; a text of lines, its width.
QFont fitted_box_font(const QFont& designed, const QString& text, QSize room, int flags);

// The flags a label's text is drawn with.
int label_text_flags(const Label& label);

// Pictures of the program's media, by name ("start_button").
class Media {
public:
    static void paint(QPainter& painter, const std::string& image, const QRectF& target);
    // A picture whose words are drawn into it (a banner), with `words` in
    // their place: the picture without its own, and the words drawn where
    // they were, as large as fits.
    static void paint_with_words(QPainter& painter, const std::string& image, const QRectF& target,
                                 const QString& words, QColor ink);
    static QCursor hand_cursor();
};

}  // namespace duo
