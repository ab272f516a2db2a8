#include "renderer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QStringListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QSignalBlocker>
#include <map>
#include <tuple>

#include "accessibility.h"

namespace duo {

namespace {

QColor color(Rgb c) { return QColor(c.r, c.g, c.b); }

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// An event of the player's on one element.
Event element_event(Event::Kind kind, const std::string& name, int index) {
    Event ev;
    ev.kind = kind;
    ev.element = name;
    ev.index = index;
    return ev;
}

QFont qfont(const Font& f) {
    QFont font(qstr(f.face));
    // Sizes are points of a 96-dpi screen; set as pixels so that the layout
    // does not depend on the screen's dpi.
    font.setPixelSize(static_cast<int>(f.size * 96.0 / 72.0 + 0.5));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

QCursor cursor(Pointer p) {
    switch (p) {
        case Pointer::hand: return Media::hand_cursor();
        case Pointer::no_drop: return QCursor(Qt::ForbiddenCursor);
        case Pointer::hourglass: return QCursor(Qt::WaitCursor);
        case Pointer::normal: break;
    }
    return QCursor(Qt::ArrowCursor);
}

// Numbers must stay readable when they are wider than their square: centred
// labels get this much room on each side to overflow into, symmetrically.
constexpr int overflow_pad = 12;

// Mouse handling shared by the drawn elements: press, moves while pressed
// (relative to the element, even outside it), release, and a click when the
// release is over the element. A screen reader's press is a click.
class ElementWidget : public QWidget, public AccessibleElement {
public:
    ElementWidget(QWidget* parent, std::string name, int index, Renderer::Send send)
        : QWidget(parent), name_(std::move(name)), index_(index), send_(std::move(send)) {}

    QRect inner;  // the element's own rectangle inside the widget

    void press() override {
        send_(element_event(Event::Kind::click, name_, index_));
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !inner.contains(e->position().toPoint())) {
            e->ignore();
            return;
        }
        pressed_ = true;
        send(Event::Kind::mouse_down, e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (pressed_) send(Event::Kind::mouse_move, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!pressed_ || e->button() != Qt::LeftButton) return;
        pressed_ = false;
        const bool over = inner.contains(e->position().toPoint());
        send(Event::Kind::mouse_up, e);
        if (over) send(Event::Kind::click, e);
    }

private:
    void send(Event::Kind kind, QMouseEvent* e) {
        Event ev = element_event(kind, name_, index_);
        const QPoint p = e->position().toPoint() - inner.topLeft();
        ev.x = p.x();
        ev.y = p.y();
        send_(ev);
    }
    std::string name_;
    int index_;
    Renderer::Send send_;
    bool pressed_ = false;
};

class LabelWidget final : public ElementWidget {
public:
    using ElementWidget::ElementWidget;
    Label label;
    QFont font;
    QFont drawn_font;  // the font, or a smaller size of it that fits the text

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!label.transparent) p.fillRect(inner, color(label.back));
        p.setFont(drawn_font);
        p.setPen(color(label.fore));
        int flags = Qt::AlignVCenter;
        if (label.align == Align::center) flags = Qt::AlignCenter;
        if (label.align == Align::right) flags |= Qt::AlignRight;
        if (label.word_wrap) flags = (flags & ~Qt::AlignVCenter) | Qt::AlignTop | Qt::TextWordWrap;
        const QRect text_rect = label.align == Align::center ? rect() : inner;
        p.drawText(text_rect, flags, qstr(label.caption));
    }
};

class PictureWidget final : public ElementWidget {
public:
    using ElementWidget::ElementWidget;
    Picture picture;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (picture.filled) p.fillRect(rect(), color(picture.back));
        if (!picture.image.empty()) Media::paint(p, picture.image, QRectF(rect()));
    }
};

class ShapeWidget final : public ElementWidget {
public:
    using ElementWidget::ElementWidget;
    Shape shape;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (shape.filled) p.fillRect(rect(), color(shape.fill));
        if (shape.border_width > 0) {
            const int w = shape.border_width;
            const QColor c = color(shape.border);
            p.fillRect(0, 0, width(), w, c);
            p.fillRect(0, height() - w, width(), w, c);
            p.fillRect(0, 0, w, height(), c);
            p.fillRect(width() - w, 0, w, height(), c);
        }
    }
};

// A list box that tells its screen about Enter and double clicks. A view of
// a plain list of texts: a class's names may be many, and no row is a
// widget item of its own.
class ListWidget final : public QListView {
public:
    ListWidget(QWidget* parent, std::string name, int index, Renderer::Send send)
        : QListView(parent), name_(std::move(name)), index_(index), send_(std::move(send)) {
        setModel(&rows_);
        setUniformItemSizes(true);  // one line each: no need to measure every row
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::SingleSelection);
        connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& item) {
            Event ev = element_event(Event::Kind::double_click, name_, index_);
            ev.selected = item.row();
            send_(ev);
        });
    }
    void set_rows(const QStringList& rows) { rows_.setStringList(rows); }
    void setCurrentRow(int row) {
        if (row >= 0 && row < rows_.rowCount()) {
            setCurrentIndex(rows_.index(row));
        } else {
            selectionModel()->clearSelection();
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
    int count() const { return rows_.rowCount(); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            Event ev = element_event(Event::Kind::key_press, name_, index_);
            ev.key = '\r';
            send_(ev);
            return;
        }
        QListView::keyPressEvent(e);
    }

private:
    std::string name_;
    int index_;
    Renderer::Send send_;
    QStringListModel rows_;
};

// A drawn element's role and name for screen readers.
void set_access(ElementWidget& w, const Element& e, bool shows_text) {
    switch (e.role) {
        case Role::button: w.access_role = QAccessible::Button; break;
        case Role::decoration: w.access_role = QAccessible::NoRole; break;
        case Role::automatic:
            w.access_role = shows_text ? QAccessible::StaticText
                                       : e.description.empty() ? QAccessible::NoRole : QAccessible::Graphic;
            break;
    }
    w.access_hidden = w.access_role == QAccessible::NoRole;
}

void set_back(QWidget* w, Rgb back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color(back));
    pal.setColor(QPalette::Base, color(back));
    w->setPalette(pal);
}

}  // namespace

struct Renderer::Entry {
    std::string name;
    int index = -1;
    QWidget* widget = nullptr;
    std::variant<Label, Picture, Shape, CheckBox, Button, TextBox, LineEdit, ListBox> last;
    bool fresh = true;
};

// Visits a screen's elements, creating and syncing their widgets.
class Renderer::Builder final : public ElementVisitor {
public:
    explicit Builder(Renderer& r) : r_(r) {}
    bool order_changed = false;

    void visit(Label& e) override {
        auto [entry, w] = get<LabelWidget>(e);
        const Label& old = std::get<Label>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        if (entry.fresh || old.font != e.font) w->font = qfont(e.font);
        // A label that sizes itself is measured when it shows, not before.
        const bool appears = e.auto_size && e.visible && !old.visible;
        if (entry.fresh || !same_text(old, e) || appears) {
            w->label = e;
            place_label(*w, e);
            w->setAccessibleName(qstr(e.description.empty() ? e.caption : e.description));
            w->update();
        }
        if (entry.fresh || old.role != e.role) set_access(*w, e, true);
        finish(entry, w, e, old);
    }

    void visit(Picture& e) override {
        auto [entry, w] = get<PictureWidget>(e);
        const Picture& old = std::get<Picture>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        if (entry.fresh || old.image != e.image || old.back != e.back || old.filled != e.filled) {
            w->picture = e;
            w->update();
        }
        if (entry.fresh || old.description != e.description || old.role != e.role) {
            w->setAccessibleName(qstr(e.description));
            set_access(*w, e, false);
        }
        if (entry.fresh || geometry_changed(old, e)) {
            w->setGeometry(e.left, e.top, e.width, e.height);
            w->inner = QRect(0, 0, e.width, e.height);
        }
        finish(entry, w, e, old);
    }

    void visit(Shape& e) override {
        auto [entry, w] = get<ShapeWidget>(e);
        const Shape& old = std::get<Shape>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        if (entry.fresh || old.filled != e.filled || old.fill != e.fill || old.border != e.border ||
            old.border_width != e.border_width) {
            w->shape = e;
            w->update();
        }
        if (entry.fresh || old.description != e.description || old.role != e.role) {
            w->setAccessibleName(qstr(e.description));
            set_access(*w, e, false);
        }
        if (entry.fresh || geometry_changed(old, e)) {
            // A frame is drawn around its element's rectangle, so that the
            // number it marks stays readable however thick the line.
            const int out = e.filled ? 0 : e.border_width;
            w->setGeometry(e.left - out, e.top - out, e.width + 2 * out, e.height + 2 * out);
            w->inner = QRect(out, out, e.width, e.height);
        }
        // Shapes are decoration: the element under them takes the clicks.
        if (entry.fresh) w->setAttribute(Qt::WA_TransparentForMouseEvents);
        finish(entry, w, e, old);
    }

    void visit(CheckBox& e) override {
        auto [entry, w] = get<QCheckBox>(e);
        const CheckBox& old = std::get<CheckBox>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        if (entry.fresh) {
            w->setAutoFillBackground(true);
            connect_click(w, e, [record = &entry](Event& ev, QAbstractButton* box) {
                // Qt has ticked or unticked the box: the record says so, and
                // the game is told in the same event.
                ev.checked = box->isChecked();
                std::get<CheckBox>(record->last).checked = box->isChecked();
            });
        }
        if (entry.fresh || old.caption != e.caption) w->setText(qstr(e.caption));
        if (entry.fresh || old.checked != e.checked) w->setChecked(e.checked);
        if (entry.fresh || old.back != e.back) set_back(w, e.back);
        if (entry.fresh || old.caption != e.caption || old.description != e.description)
            w->setAccessibleName(qstr(e.description.empty() ? e.caption : e.description));
        if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
        finish(entry, w, e, old);
    }

    void visit(Button& e) override {
        auto [entry, w] = get<QPushButton>(e);
        const Button& old = std::get<Button>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        if (entry.fresh) {
            connect_click(w, e);
            // Enter, like Space, presses the button that has the focus.
            w->setAutoDefault(true);
        }
        if (entry.fresh || old.caption != e.caption) {
            w->setText(qstr(e.caption));
            w->setAccessibleName(qstr(e.caption));
        }
        if (entry.fresh || old.font != e.font) w->setFont(qfont(e.font));
        if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
        take_focus(entry, w, e, old);
        finish(entry, w, e, old);
    }

    void visit(TextBox& e) override {
        auto [entry, w] = get<QPlainTextEdit>(e);
        const TextBox& old = std::get<TextBox>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        if (entry.fresh || old.read_only != e.read_only) {
            w->setReadOnly(e.read_only);
            w->setTextInteractionFlags(e.read_only ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
        }
        // Text boxes wrap their lines: they never scroll sideways.
        if (entry.fresh) w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (entry.fresh || old.scroll_bar != e.scroll_bar)
            w->setVerticalScrollBarPolicy(e.scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (entry.fresh || old.font != e.font) w->setFont(qfont(e.font));
        if (entry.fresh || old.fore != e.fore || old.back != e.back) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Text, color(e.fore));
            pal.setColor(QPalette::Base, color(e.back));
            w->setPalette(pal);
        }
        if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
        // The text last, once font and width are known, so that it is laid
        // out once; a hidden box gets its text when it shows.
        if (e.visible && (entry.fresh || old.text != e.text || !old.visible)) {
            w->setPlainText(qstr(e.text));
            w->setAccessibleName(qstr(e.text.substr(0, e.text.find('.') + 1)));
        }
        finish(entry, w, e, old);
    }

    void visit(LineEdit& e) override {
        auto [entry, w] = get<QLineEdit>(e);
        const LineEdit& old = std::get<LineEdit>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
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
        if (entry.fresh || old.font != e.font) w->setFont(qfont(e.font));
        if (entry.fresh || old.max_length != e.max_length) w->setMaxLength(e.max_length > 0 ? e.max_length : 32767);
        if (entry.fresh || old.text != e.text) w->setText(qstr(e.text));
        if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
        if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
        take_focus(entry, w, e, old);
        finish(entry, w, e, old);
    }

    void visit(ListBox& e) override {
        auto [entry, w] = get<ListWidget>(e);
        const ListBox& old = std::get<ListBox>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        const QSignalBlocker block(w);  // only the player's choices are sent
        const QSignalBlocker block_rows(w->selectionModel());
        if (entry.fresh)
            QObject::connect(w->selectionModel(), &QItemSelectionModel::currentRowChanged, r_.receiver_.get(),
                             [send = r_.send_, n = e.name, i = e.index, record = &entry](const QModelIndex& current) {
                                 const int row = current.row();
                                 // As for typed text: the record follows the widget.
                                 std::get<ListBox>(record->last).selected = row;
                                 Event ev = element_event(Event::Kind::selection_change, n, i);
                                 ev.selected = row;
                                 send(ev);
                             });
        if (entry.fresh || old.font != e.font) w->setFont(qfont(e.font));
        if (entry.fresh || old.entries != e.entries) {
            // One call for the whole list: a class's names may be many.
            QStringList items;
            items.reserve(static_cast<qsizetype>(e.entries.size()));
            for (const std::string& s : e.entries) items.append(qstr(s));
            w->set_rows(items);
        }
        if (entry.fresh || old.selected != e.selected) w->setCurrentRow(e.selected);
        if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
        if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
        finish(entry, w, e, old);
    }

private:
    // A check box or button sends its element's click when the player clicks
    // it. `taken` first notes what the click changed in the widget by itself.
    using Taken = std::function<void(Event&, QAbstractButton*)>;
    void connect_click(QAbstractButton* w, const Element& e, Taken taken = {}) {
        QObject::connect(w, &QAbstractButton::clicked, r_.receiver_.get(),
                         [send = r_.send_, n = e.name, i = e.index, w, taken = std::move(taken)] {
                             Event ev = element_event(Event::Kind::click, n, i);
                             if (taken) taken(ev, w);
                             send(ev);
                         });
    }

    template <class W, class E>
    std::pair<Entry&, W*> get(E& e) {
        // A screen visits its elements in the same order every time: the
        // next entry in line is the usual answer, found without building a
        // name or hashing one.
        if (cursor_ < r_.sequence_.size()) {
            Entry* next = r_.sequence_[cursor_++];
            if (next->index == e.index && next->name == e.name) return {*next, static_cast<W*>(next->widget)};
        }
        const std::string key = e.object_name();
        auto it = r_.entries_.find(key);
        if (it == r_.entries_.end()) {
            auto entry = std::make_unique<Entry>();
            QWidget* parent = r_.surface_;
            if (!e.parent.empty()) {
                auto p = r_.entries_.find(e.parent);
                if (p != r_.entries_.end()) parent = p->second->widget;
            }
            W* w;
            if constexpr (std::is_base_of_v<ElementWidget, W> || std::is_same_v<W, ListWidget>)
                w = new W(parent, e.name, e.index, r_.send_);
            else
                w = new W(parent);
            w->setObjectName(qstr(key));
            entry->name = e.name;
            entry->index = e.index;
            entry->widget = w;
            entry->last = E{};
            it = r_.entries_.emplace(key, std::move(entry)).first;
            r_.sequence_.push_back(it->second.get());
        }
        return {*it->second, static_cast<W*>(it->second->widget)};
    }

    // The screen raises an element's focus count to give it the keyboard.
    template <class E>
    static void take_focus(const Entry& entry, QWidget* w, const E& e, const E& old) {
        if (entry.fresh ? e.focus > 0 : e.focus != old.focus) w->setFocus(Qt::OtherFocusReason);
    }

    static bool geometry_changed(const Element& a, const Element& b) {
        return a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height;
    }
    static bool same_text(const Label& a, const Label& b) {
        return a.caption == b.caption && a.fore == b.fore && a.back == b.back &&
               a.transparent == b.transparent && a.align == b.align && a.font == b.font &&
               a.auto_size == b.auto_size && a.word_wrap == b.word_wrap && a.description == b.description &&
               !geometry_changed(a, b);
    }

    void place_label(LabelWidget& w, const Label& e) {
        int width = e.width, height = e.height;
        if (e.auto_size && e.visible) {
            const QFontMetrics fm(w.font);
            width = fm.horizontalAdvance(qstr(e.caption)) + 2;
            height = fm.height();
        }
        const bool centred = e.align == Align::center;
        const int pad = centred ? overflow_pad : 0;
        w.setGeometry(e.left - pad, e.top, width + 2 * pad, height);
        w.inner = QRect(pad, 0, width, height);
        w.setProperty("elementRect", QRect(e.left, e.top, width, height));
        // A centred line of text fits with a pixel clear of each side.
        w.drawn_font = centred && !e.word_wrap ? fitted_font(w.font, qstr(e.caption), width - 2) : w.font;
        w.setProperty("drawnPixelSize", w.drawn_font.pixelSize());
    }

    // What every element has, then the element becomes the last one applied.
    template <class E>
    void finish(Entry& entry, QWidget* w, const E& e, const E& old) {
        if (entry.fresh || old.visible != e.visible) w->setVisible(e.visible);
        if (entry.fresh || old.enabled != e.enabled) w->setEnabled(e.enabled);
        if (entry.fresh || old.pointer != e.pointer) w->setCursor(cursor(e.pointer));
        if (!entry.fresh && old.order != e.order) order_changed = true;
        entry.last = e;
        entry.fresh = false;
    }

    Renderer& r_;
    std::size_t cursor_ = 0;
};

Renderer::Renderer(QWidget* surface, Send send)
    : surface_(surface), send_([alive = alive_, send = std::move(send)](const Event& e) {
          if (*alive) send(e);
      }) {
    make_accessible_surface(surface_);
}

QFont fitted_font(const QFont& designed, const QString& text, int width) {
    // Wider than its room: the largest smaller size that fits, down to 70 %
    // of the designed size; beyond that the text overflows evenly.
    const int designed_px = designed.pixelSize();
    if (designed_px <= 0 || QFontMetrics(designed).horizontalAdvance(text) <= width) return designed;
    const int smallest = (designed_px * 7 + 9) / 10;
    QFont f = designed;
    for (int px = designed_px - 1; px > smallest; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width) return f;
    }
    f.setPixelSize(smallest);
    return f;
}

Renderer::~Renderer() {
    *alive_ = false;
    receiver_.reset();
}

void Renderer::sync(Screen& screen) {
    Builder builder(*this);
    screen.for_each_element(builder);
    if (builder.order_changed) {
        // Restack: declaration order, then whatever was brought to the front.
        std::vector<std::pair<int, Entry*>> stack;
        for (std::size_t i = 0; i < sequence_.size(); ++i) {
            const int order = std::visit([](const auto& e) { return e.order; }, sequence_[i]->last);
            stack.emplace_back(order, sequence_[i]);
        }
        std::stable_sort(stack.begin(), stack.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [order, entry] : stack) entry->widget->raise();
    }
}

QWidget* Renderer::widget(const std::string& object_name) const {
    auto it = entries_.find(object_name);
    return it == entries_.end() ? nullptr : it->second->widget;
}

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
    static std::map<std::tuple<std::string, int, int, int>, QPixmap> cache;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size().toSize();
    const auto key = std::make_tuple(image, size.width(), size.height(), int(dpr * 100));
    auto it = cache.find(key);
    if (it == cache.end()) {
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
