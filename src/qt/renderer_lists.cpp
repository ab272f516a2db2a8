// List boxes: a view of a plain list of texts, which the player chooses
// from by click, arrow keys, Enter or a double click.
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>

#include "renderer.h"
#include "renderer_parts.h"

namespace duo {

namespace {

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

// A list box but for its entries.
bool same_but_entries(const ListBox& a, const ListBox& b) {
    return static_cast<const Element&>(a) == static_cast<const Element&>(b) && a.selected == b.selected &&
           a.font == b.font;
}

}  // namespace

bool Renderer::Builder::unchanged(const Entry& entry, const ListBox& old, const ListBox& e) {
    return same_but_entries(old, e) && static_cast<const ListWidget*>(entry.widget)->rows() == e.entries;
}

void Renderer::Builder::keep(decltype(Entry::last)& last, const ListBox& e) {
    ListBox rest;
    static_cast<Element&>(rest) = e;
    rest.selected = e.selected;
    rest.font = e.font;
    last = std::move(rest);
}

void Renderer::Builder::visit(ListBox& e) {
    // The entries are kept once, as the list's rows (see keep); the
    // record holds the rest.
    const auto [entry, w, old, again, changed] = open<ListWidget>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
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
    if (entry.fresh || w->rows() != e.entries) {
        // One call for the whole list, made texts for Qt row by row as
        // they come in sight: a class's names may be many.
        w->set_rows(e.entries);
    }
    if (entry.fresh || old.selected != e.selected) w->setCurrentRow(e.selected);
    if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
    place(w, e, old, again);
    finish(entry, w, e, old);
}

}  // namespace duo
