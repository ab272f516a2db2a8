#include "renderer.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QPainterPath>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QSignalBlocker>
#include <cmath>
#include <map>
#include <tuple>

#include "accessibility.h"
#include "chart_view.h"
#include "data_table_view.h"
#include "ui/look.h"
#include "text/translation.h"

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

QFont qfont(const Font& f, double zoom) {
    QFont font(qstr(f.face));
    // Sizes are points of a 96-dpi screen; set as pixels so that the layout
    // does not depend on the screen's dpi.
    font.setPixelSize(static_cast<int>(f.size * 96.0 / 72.0 * zoom + 0.5));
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
    double zoom = 1.0;  // widget pixels to the element's designed pixels

    void press() override {
        send_(element_event(Event::Kind::click, name_, index_));
    }
    QRect access_area() const override { return inner; }

    // An element that works as a button is a stop of the Tab key; it takes
    // no focus from a click, so that the board keeps the keys it reads.
    void set_keyboard(bool button, double z) {
        zoom = z;
        setFocusPolicy(button ? Qt::TabFocus : Qt::NoFocus);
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
        const QPointF p = (e->position() - QPointF(inner.topLeft())) / zoom;
        ev.x = static_cast<int>(std::floor(p.x()));
        ev.y = static_cast<int>(std::floor(p.y()));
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

// The rows of a list box: its texts as the screen keeps them, each made a
// QString only when the view asks for it, which is for the rows in sight.
class TextRows final : public QAbstractListModel {
public:
    void set(std::vector<std::string> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<std::string>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return QString::fromStdString(rows_[static_cast<std::size_t>(index.row())]);
    }
    // As a plain list of texts has them.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return QAbstractListModel::flags(index) | Qt::ItemIsDropEnabled;
        return QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    }

private:
    std::vector<std::string> rows_;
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
    void set_rows(std::vector<std::string> rows) { rows_.set(std::move(rows)); }
    const std::vector<std::string>& rows() const { return rows_.rows(); }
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
    TextRows rows_;
};

// A drawn element's role and name for screen readers.
void set_access(ElementWidget& w, const Element& e, bool shows_text) {
    switch (e.role) {
        case Role::button: w.access_role = QAccessible::Button; break;
        case Role::decoration: w.access_role = QAccessible::NoRole; break;
        case Role::status: w.access_role = QAccessible::Notification; break;
        case Role::automatic:
            w.access_role = shows_text ? QAccessible::StaticText
                                       : e.description.empty() ? QAccessible::NoRole : QAccessible::Graphic;
            break;
    }
    w.access_hidden = w.access_role == QAccessible::NoRole;
}

void set_back(QWidget* w, Rgb back, Rgb text) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color(back));
    pal.setColor(QPalette::Base, color(back));
    pal.setColor(QPalette::WindowText, color(text));
    w->setPalette(pal);
}

// The toolkit's controls in the colours of the look; the standard look is
// the toolkit's own palette.
void set_control_colours(QWidget* w, Look look) {
    if (look == Look::standard) {
        w->setPalette(QPalette());
        return;
    }
    const ControlColours c = control_colours(look);
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        pal.setColor(role, color(c.text));
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        pal.setColor(role, color(c.ground));
    pal.setColor(QPalette::HighlightedText, color(c.selected_text));
    pal.setColor(QPalette::Highlight, color(c.selected_ground));
    pal.setColor(QPalette::Light, color(c.frame));
    pal.setColor(QPalette::Mid, color(c.frame));
    pal.setColor(QPalette::Dark, color(c.frame));
    pal.setColor(QPalette::Shadow, color(c.frame));
    w->setPalette(pal);
}

}  // namespace

struct Renderer::Entry {
    std::string name;
    int index = -1;
    QWidget* widget = nullptr;
    std::variant<Label, Picture, Shape, CheckBox, Button, TextBox, LineEdit, ListBox, Chart, DataTable> last;
    bool fresh = true;
    int view_seen = 0;  // the renderer's view generation it was last applied under
};

// Visits a screen's elements, creating and syncing their widgets.
class Renderer::Builder final : public ElementVisitor {
public:
    explicit Builder(Renderer& r) : r_(r) {}
    bool order_changed = false;
    bool created = false;

    void visit(Label& e) override {
        auto [entry, w] = get<LabelWidget>(e);
        const Label& old = std::get<Label>(entry.last);
        if (!redo(entry) && old == e) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
        if (again || old.font != e.font) w->font = r_.font(e.font);
        // A label that sizes itself is measured when it shows, not before.
        const bool appears = e.auto_size && e.visible && !old.visible;
        if (again || !same_text(old, e) || appears) {
            w->label = e;
            w->fore = color(text_colour(r_.look_, e.fore));
            w->back = color(ground_colour(r_.look_, e.back));
            // A shadow twin shades its caption in the designed look only.
            w->plain = r_.look_ != Look::standard;
            place_label(*w, e);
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

    void visit(Picture& e) override {
        auto [entry, w] = get<PictureWidget>(e);
        const Picture& old = std::get<Picture>(entry.last);
        if (!redo(entry) && old == e) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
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
        if (again || geometry_changed(old, e)) {
            w->setGeometry(r_.scaled(e.left, e.top, e.width, e.height));
            w->inner = w->rect();
        }
        if (again) w->set_keyboard(e.role == Role::button, r_.zoom_);
        finish(entry, w, e, old);
    }

    void visit(Shape& e) override {
        auto [entry, w] = get<ShapeWidget>(e);
        const Shape& old = std::get<Shape>(entry.last);
        if (!redo(entry) && old == e) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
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

    void visit(CheckBox& e) override {
        auto [entry, w] = get<QCheckBox>(e);
        const CheckBox& old = std::get<CheckBox>(entry.last);
        if (!redo(entry) && old == e) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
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
        if (again || old.back != e.back) set_back(w, ground_colour(r_.look_, e.back), control_colours(r_.look_).text);
        if (again) w->setFont(r_.font(Font{}));
        if (entry.fresh || old.caption != e.caption || old.description != e.description)
            w->setAccessibleName(qstr(e.description.empty() ? e.caption : e.description));
        if (again || geometry_changed(old, e)) w->setGeometry(r_.scaled(e.left, e.top, e.width, e.height));
        finish(entry, w, e, old);
    }

    void visit(Button& e) override {
        auto [entry, w] = get<QPushButton>(e);
        const Button& old = std::get<Button>(entry.last);
        if (!redo(entry) && old == e) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
        if (entry.fresh) {
            connect_click(w, e);
            // Enter, like Space, presses the button that has the focus.
            w->setAutoDefault(true);
        }
        if (entry.fresh || old.caption != e.caption) {
            w->setText(qstr(e.caption));
            w->setAccessibleName(qstr(e.caption));
        }
        if (again) set_control_colours(w, r_.look_);
        if (again || geometry_changed(old, e)) w->setGeometry(r_.scaled(e.left, e.top, e.width, e.height));
        // A caption longer than the button, as in a longer language, is
        // drawn smaller, so that all of it shows.
        if (again || old.font != e.font || old.caption != e.caption || geometry_changed(old, e)) {
            const int room = w->width() - static_cast<int>(std::lround(8 * r_.zoom_));
            w->setFont(fitted_font(r_.font(e.font), qstr(e.caption), room, 50));
        }
        take_focus(entry, w, e, old);
        finish(entry, w, e, old);
    }

    void visit(TextBox& e) override {
        auto [entry, w] = get<QPlainTextEdit>(e);
        const TextBox& old = std::get<TextBox>(entry.last);
        if (!redo(entry) && old == e) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
        if (entry.fresh || old.read_only != e.read_only) {
            w->setReadOnly(e.read_only);
            w->setTextInteractionFlags(e.read_only ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
        }
        // Text boxes wrap their lines: they never scroll sideways.
        if (entry.fresh) w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (entry.fresh || old.scroll_bar != e.scroll_bar)
            w->setVerticalScrollBarPolicy(e.scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (again || old.font != e.font) w->setFont(r_.font(e.font));
        if (again || old.fore != e.fore || old.back != e.back) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Text, color(text_colour(r_.look_, e.fore)));
            pal.setColor(QPalette::Base, color(ground_colour(r_.look_, e.back)));
            w->setPalette(pal);
        }
        if (again || geometry_changed(old, e)) w->setGeometry(r_.scaled(e.left, e.top, e.width, e.height));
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
        if (!redo(entry) && old == e) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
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
        if (again || old.font != e.font) w->setFont(r_.font(e.font));
        if (again) set_control_colours(w, r_.look_);
        if (entry.fresh || old.max_length != e.max_length) w->setMaxLength(e.max_length > 0 ? e.max_length : 32767);
        if (entry.fresh || old.text != e.text) w->setText(qstr(e.text));
        if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
        if (again || geometry_changed(old, e)) w->setGeometry(r_.scaled(e.left, e.top, e.width, e.height));
        take_focus(entry, w, e, old);
        finish(entry, w, e, old);
    }

    void visit(ListBox& e) override {
        auto [entry, w] = get<ListWidget>(e);
        // The entries are kept once, as the list's rows (see keep); the
        // record holds the rest.
        const ListBox& old = std::get<ListBox>(entry.last);
        const bool same_rows = !entry.fresh && w->rows() == e.entries;
        if (!redo(entry) && same_rows && same_but_entries(old, e)) return;  // nothing changed: the usual case on a tick
        const bool again = redo(entry);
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
        if (again || old.font != e.font) w->setFont(r_.font(e.font));
        if (again) set_control_colours(w, r_.look_);
        if (entry.fresh || !same_rows) {
            // One call for the whole list, made texts for Qt row by row as
            // they come in sight: a class's names may be many.
            w->set_rows(e.entries);
        }
        if (entry.fresh || old.selected != e.selected) w->setCurrentRow(e.selected);
        if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
        if (again || geometry_changed(old, e)) w->setGeometry(r_.scaled(e.left, e.top, e.width, e.height));
        finish(entry, w, e, old);
    }

    void visit(Chart& e) override {
        auto [entry, w] = get<ChartView>(e);
        const Chart& old = std::get<Chart>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        if (entry.fresh || old.points != e.points || old.line != e.line || old.bands != e.bands ||
            old.points_name != e.points_name || old.line_name != e.line_name || old.value_title != e.value_title ||
            old.empty_text != e.empty_text || old.font != e.font)
            w->show_chart(e);
        if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
        if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
        finish(entry, w, e, old);
    }

    void visit(DataTable& e) override {
        auto [entry, w] = get<DataTableView>(e);
        const DataTable& old = std::get<DataTable>(entry.last);
        if (!entry.fresh && old == e) return;  // nothing changed: the usual case on a tick
        w->apply(e, old, entry.fresh);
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
            if constexpr (std::is_base_of_v<ElementWidget, W> || std::is_same_v<W, ListWidget> ||
                          std::is_same_v<W, ChartView> || std::is_same_v<W, DataTableView>)
                w = new W(parent, e.name, e.index, r_.send_);
            else
                w = new W(parent);
            w->setObjectName(qstr(key));
            if (r_.style_ && !std::is_base_of_v<ElementWidget, W>) r_.style_->apply(w);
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

    // Everything a zoom or a look decides is applied again after a change of either.
    bool redo(const Entry& entry) const { return entry.fresh || entry.view_seen != r_.view_generation_; }

    // What the record of an element keeps to compare with next time: all
    // of it, but for a list box its entries, which its rows hold already
    // (a class's names may be many).
    template <class E>
    static void keep(decltype(Entry::last)& last, const E& e) {
        last = e;
    }
    static void keep(decltype(Entry::last)& last, const ListBox& e) {
        ListBox rest;
        static_cast<Element&>(rest) = e;
        rest.selected = e.selected;
        rest.font = e.font;
        last = std::move(rest);
    }
    static bool same_but_entries(const ListBox& a, const ListBox& b) {
        return static_cast<const Element&>(a) == static_cast<const Element&>(b) && a.selected == b.selected &&
               a.font == b.font;
    }

    static bool geometry_changed(const Element& a, const Element& b) {
        return a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height;
    }
    static bool same_text(const Label& a, const Label& b) {
        return a.caption == b.caption && a.fore == b.fore && a.back == b.back &&
               a.transparent == b.transparent && a.align == b.align && a.font == b.font &&
               a.auto_size == b.auto_size && a.word_wrap == b.word_wrap && a.description == b.description &&
               a.bar == b.bar && a.struck == b.struck && a.shadow == b.shadow && !geometry_changed(a, b);
    }

    void place_label(LabelWidget& w, const Label& e) {
        QRect r = r_.scaled(e.left, e.top, e.width, e.height);
        if (e.auto_size && e.visible) {
            const QFontMetrics fm(w.font);
            r.setSize(QSize(fm.horizontalAdvance(qstr(e.caption)) + 2, fm.height()));
        }
        const int width = r.width(), height = r.height();
        const bool centred = e.align == Align::center;
        const int pad = centred ? static_cast<int>(std::lround(overflow_pad * r_.zoom_)) : 0;
        w.setGeometry(r.left() - pad, r.top(), width + 2 * pad, height);
        w.inner = QRect(pad, 0, width, height);
        w.zoom = r_.zoom_;
        w.set_keyboard(e.role == Role::button, r_.zoom_);
        w.setProperty("elementRect", r);
        // A centred line of text fits with a pixel clear of each side: a
        // number shrinks a little and then overflows evenly, words shrink
        // further. Other texts shrink to fit their room, so that a longer
        // language is not cut off.
        const QString text = qstr(e.caption);
        const bool words = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        if (centred && !e.word_wrap)
            w.drawn_font = fitted_font(w.font, text, width - static_cast<int>(std::lround(2 * r_.zoom_)), words ? 50 : 70);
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
    }

    // What every element has, then the element becomes the last one applied.
    template <class E>
    void finish(Entry& entry, QWidget* w, const E& e, const E& old) {
        // The toolkit's controls lay out again at a new zoom.
        if (!entry.fresh && redo(entry) && r_.style_ && !dynamic_cast<ElementWidget*>(w)) ZoomStyle::restyle(w);
        if (entry.fresh || old.visible != e.visible) {
            // A new identity first, so that assistive tools hear the
            // showing or hiding of the one they will read.
            if (!entry.fresh) shown_or_hidden(w);
            w->setVisible(e.visible);
        }
        if (entry.fresh || old.enabled != e.enabled) w->setEnabled(e.enabled);
        if (entry.fresh || old.pointer != e.pointer) w->setCursor(cursor(e.pointer));
        if (!entry.fresh && old.order != e.order) order_changed = true;
        if (entry.fresh) created = true;
        keep(entry.last, e);
        entry.fresh = false;
        entry.view_seen = r_.view_generation_;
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

Renderer::~Renderer() {
    *alive_ = false;
    receiver_.reset();
}

void Renderer::set_view(double zoom, Look look) {
    if (zoom == zoom_ && look == look_) return;
    zoom_ = zoom;
    look_ = look;
    ++view_generation_;
}

QRect Renderer::scaled(int left, int top, int width, int height) const {
    if (zoom_ == 1.0) return QRect(left, top, width, height);
    auto at = [this](int v) { return static_cast<int>(std::lround(v * zoom_)); };
    return QRect(QPoint(at(left), at(top)), QPoint(at(left + width) - 1, at(top + height) - 1));
}

QFont Renderer::font(const Font& f) const { return qfont(f, zoom_); }

void Renderer::apply_tab_order(Screen& screen) {
    // The screen's own order first, right after the client area.
    QWidget* before = surface_;
    for (const std::string& name : screen.tab_order())
        if (QWidget* w = widget(name)) {
            QWidget::setTabOrder(before, w);
            before = w;
        }
}

void Renderer::sync(Screen& screen) {
    Builder builder(*this);
    screen.for_each_element(builder);
    static const ReadingOrder none;
    const ReadingOrder* order = screen.reading_order();
    if (!order) order = &none;
    if (!reading_shown_ || !(*reading_shown_ == *order)) {
        set_reading_order(surface_, *order);
        reading_shown_ = *order;
    }
    if (builder.created) apply_tab_order(screen);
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

void Media::paint_with_words(QPainter& painter, const std::string& image, const QRectF& target,
                             const QString& words, QColor ink) {
    static std::map<std::tuple<std::string, int, int, int, QString>, QPixmap> cache;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size().toSize();
    const auto key = std::make_tuple(image, size.width(), size.height(), int(dpr * 100), words);
    auto it = cache.find(key);
    if (it == cache.end()) {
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
