#include "accessibility.h"

#include <QAccessibleObject>
#include <QHash>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace duo {

namespace {

constexpr const char* surface_mark = "elementSurface";

// Read at every call rather than kept: while a widget is being destroyed its
// element part is gone, and the cast then says so.
AccessibleElement* element_of(QObject* o) { return dynamic_cast<AccessibleElement*>(o); }

bool hidden(QObject* o) {
    const AccessibleElement* e = element_of(o);
    return e && e->access_hidden;
}

QAccessibleInterface* reader_of(QObject* o) { return o ? QAccessible::queryAccessibleInterface(o) : nullptr; }

void collect(const QWidget* w, QList<QWidget*>& out) {
    for (QObject* o : w->children()) {
        if (!o->isWidgetType()) continue;
        auto* child = static_cast<QWidget*>(o);
        if (child->isWindow()) continue;
        if (hidden(child)) collect(child, out);
        else out.append(child);
    }
}

// One table of a surface: the elements it groups, found by name among the
// surface's widgets when they are first needed and again once they are
// gone, since widgets come and go with their screen.
class TableObject final : public QObject {
public:
    TableObject(QWidget* surface, QObject* owner, ElementTable t)
        : QObject(owner), table(std::move(t)), surface_(surface) {
        setObjectName(QString::fromStdString(table.name));
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
            if (r < static_cast<int>(table.row_headers.size()))
                places_.insert(QString::fromStdString(table.row_headers[r]), {r, -1});
            for (int c = 0; c < static_cast<int>(table.rows[r].size()); ++c)
                places_.insert(QString::fromStdString(table.rows[r][c]), {r, c});
            columns_ = std::max(columns_, static_cast<int>(table.rows[r].size()));
        }
    }
    ElementTable table;
    QWidget* surface() const { return surface_; }

    QWidget* find(const std::string& name) const {
        QPointer<QWidget>& known = found_[name];
        if (!known && surface_) known = surface_->findChild<QWidget*>(QString::fromStdString(name));
        return known;
    }
    static bool shown(const QWidget* w) { return w && !w->isHidden(); }

    // The rows and columns that have an element showing, by their index in
    // the table as designed.
    QList<int> rows() const {
        QList<int> out;
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r)
            for (const std::string& cell : table.rows[r])
                if (shown(find(cell))) {
                    out.append(r);
                    break;
                }
        return out;
    }
    QList<int> columns() const {
        QList<int> out;
        for (int c = 0; c < columns_; ++c)
            for (const auto& row : table.rows)
                if (c < static_cast<int>(row.size()) && shown(find(row[c]))) {
                    out.append(c);
                    break;
                }
        return out;
    }
    QWidget* cell(int row, int column) const {
        if (row < 0 || row >= static_cast<int>(table.rows.size())) return nullptr;
        const auto& r = table.rows[row];
        return column >= 0 && column < static_cast<int>(r.size()) ? find(r[column]) : nullptr;
    }
    QWidget* header(int row) const {
        return row >= 0 && row < static_cast<int>(table.row_headers.size()) ? find(table.row_headers[row]) : nullptr;
    }
    // Where a widget stands: its designed row and column, column -1 for a
    // row header; false when it is no part of this table.
    bool place(const QWidget* w, int& row, int& column) const {
        const auto it = places_.constFind(w->objectName());
        if (it == places_.constEnd()) return false;
        row = it->first;
        column = it->second;
        return true;
    }

private:
    QPointer<QWidget> surface_;
    QHash<QString, std::pair<int, int>> places_;
    int columns_ = 0;
    mutable std::map<std::string, QPointer<QWidget>> found_;
};

// A surface's reading order, and its tables.
class ReadingPlan final : public QObject {
public:
    ReadingPlan(QWidget* surface, const ReadingOrder& o) : QObject(surface), order(o) {
        setObjectName(QStringLiteral("reading_order"));
        for (const ElementTable& t : order.tables) tables.append(new TableObject(surface, this, t));
        for (int i = 0; i < static_cast<int>(order.names.size()); ++i)
            rank.insert(QString::fromStdString(order.names[i]), i);
    }
    ReadingOrder order;
    QList<TableObject*> tables;
    QHash<QString, int> rank;  // place in the reading order, by name

    TableObject* table_of(const QWidget* w, int& row, int& column) const {
        for (TableObject* t : tables)
            if (t->place(w, row, column)) return t;
        return nullptr;
    }
};

constexpr const char* plan_mark = "readingPlan";

ReadingPlan* plan_of(const QWidget* surface) {
    return surface ? dynamic_cast<ReadingPlan*>(surface->property(plan_mark).value<QObject*>()) : nullptr;
}

// The surface a drawn element lies on.
QWidget* surface_of(const QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->property(surface_mark).toBool()) return p;
    return nullptr;
}

TableObject* table_of(const QWidget* w, int& row, int& column) {
    const ReadingPlan* plan = plan_of(surface_of(w));
    return plan ? plan->table_of(w, row, column) : nullptr;
}

// The children a screen reader meets: decoration is skipped and what it
// holds takes its place; on a surface with a reading order they come in
// that order, the elements of a table inside it.
QList<QAccessibleInterface*> shown_children(const QWidget* w) {
    QList<QWidget*> widgets;
    collect(w, widgets);
    QList<QAccessibleInterface*> out;
    const ReadingPlan* plan = plan_of(w);
    if (!plan) {
        for (QWidget* child : widgets) out.append(reader_of(child));
        return out;
    }
    // Named elements and tables at their places in the order, the others
    // after them, back to front.
    std::vector<std::pair<int, QObject*>> ranked;
    QList<QWidget*> rest;
    for (QWidget* child : widgets) {
        int row, column;
        if (plan->table_of(child, row, column)) continue;
        const auto it = plan->rank.constFind(child->objectName());
        if (it == plan->rank.constEnd()) rest.append(child);
        else ranked.emplace_back(*it, child);
    }
    for (TableObject* t : plan->tables) {
        const auto it = plan->rank.constFind(t->objectName());
        if (it != plan->rank.constEnd()) ranked.emplace_back(*it, t);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, o] : ranked) out.append(reader_of(o));
    for (QWidget* child : rest) out.append(reader_of(child));
    return out;
}

class Container : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return static_cast<int>(shown_children(widget()).size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<QAccessibleInterface*> list = shown_children(widget());
        return i >= 0 && i < list.size() ? list[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return static_cast<int>(shown_children(widget()).indexOf(const_cast<QAccessibleInterface*>(c)));
    }
};

class SurfaceInterface final : public Container {
public:
    explicit SurfaceInterface(QWidget* w) : Container(w, QAccessible::Client) {}
};

// An element: a text, picture, button or status line, or a cell or row
// header of a table.
class ElementInterface final : public Container, public QAccessibleTableCellInterface {
public:
    explicit ElementInterface(QWidget* w) : Container(w) {}

    QAccessible::Role role() const override {
        int row, column;
        if (table_of(widget(), row, column)) return column < 0 ? QAccessible::RowHeader : QAccessible::Cell;
        const AccessibleElement* e = element_of(object());
        return e ? e->access_role : QAccessible::Client;
    }
    // Where the element is on the screen: its own rectangle, wherever and
    // however large the window shows it, and only what of it the window shows.
    QRect rect() const override {
        const QWidget* w = widget();
        const AccessibleElement* e = element_of(object());
        const QRect area = e && !e->access_area().isEmpty() ? e->access_area() : w->rect();
        const QRect shown(w->mapToGlobal(area.topLeft()), area.size());
        const QWidget* surface = surface_of(w);
        return surface ? shown & QRect(surface->mapToGlobal(QPoint(0, 0)), surface->size()) : shown;
    }
    QAccessibleInterface* parent() const override {
        int row, column;
        if (TableObject* t = table_of(widget(), row, column)) return reader_of(t);
        QWidget* p = widget()->parentWidget();
        while (p && hidden(p)) p = p->parentWidget();
        return p ? QAccessible::queryAccessibleInterface(p) : nullptr;
    }
    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || role() != QAccessible::Button) return;
        if (AccessibleElement* e = element_of(object())) e->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType t) override {
        int row, column;
        if (t == QAccessible::TableCellInterface && table_of(widget(), row, column) && column >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return Container::interface_cast(t);
    }

    // QAccessibleTableCellInterface: the place among the rows and columns
    // that show.
    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        int row, column;
        const TableObject* t = table_of(widget(), row, column);
        QWidget* h = t ? t->header(row) : nullptr;
        return h ? QList<QAccessibleInterface*>{reader_of(h)} : QList<QAccessibleInterface*>{};
    }
    int columnIndex() const override {
        int row, column;
        const TableObject* t = table_of(widget(), row, column);
        return t ? static_cast<int>(t->columns().indexOf(column)) : -1;
    }
    int rowIndex() const override {
        int row, column;
        const TableObject* t = table_of(widget(), row, column);
        return t ? static_cast<int>(t->rows().indexOf(row)) : -1;
    }
    QAccessibleInterface* table() const override {
        int row, column;
        return reader_of(table_of(widget(), row, column));
    }
};

// A table of elements: each row's header, then its cells, for the rows and
// columns that have an element showing.
class TableInterface final : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit TableInterface(TableObject* t) : QAccessibleObject(t) {}
    TableObject* table_object() const { return static_cast<TableObject*>(object()); }

    QList<QAccessibleInterface*> members() const {
        QList<QAccessibleInterface*> out;
        const TableObject* t = table_object();
        const QList<int> columns = t->columns();
        for (int r : t->rows()) {
            if (QWidget* h = t->header(r)) out.append(reader_of(h));
            for (int c : columns)
                if (QWidget* w = t->cell(r, c)) out.append(reader_of(w));
        }
        return out;
    }

    QAccessibleInterface* parent() const override { return reader_of(table_object()->surface()); }
    int childCount() const override { return static_cast<int>(members().size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<QAccessibleInterface*> list = members();
        return i >= 0 && i < list.size() ? list[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return static_cast<int>(members().indexOf(const_cast<QAccessibleInterface*>(c)));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* c : members())
            if (c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromStdString(table_object()->table.description) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = table_object()->columns().isEmpty();
        return s;
    }
    // What its showing elements cover.
    QRect rect() const override {
        QRect all;
        for (QAccessibleInterface* c : members())
            if (c && !c->state().invisible) all = all.united(c->rect());
        return all;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const TableObject* t = table_object();
        const QList<int> rows = t->rows(), columns = t->columns();
        if (row < 0 || row >= rows.size() || column < 0 || column >= columns.size()) return nullptr;
        return reader_of(t->cell(rows[row], columns[column]));
    }
    int rowCount() const override { return static_cast<int>(table_object()->rows().size()); }
    int columnCount() const override { return static_cast<int>(table_object()->columns().size()); }
    QString rowDescription(int row) const override {
        const TableObject* t = table_object();
        const QList<int> rows = t->rows();
        QAccessibleInterface* h = row >= 0 && row < rows.size() ? reader_of(t->header(rows[row])) : nullptr;
        return h ? h->text(QAccessible::Name) : QString();
    }
    QString columnDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object) return nullptr;
    if (auto* t = dynamic_cast<TableObject*>(object)) return new TableInterface(t);
    if (!object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (element_of(w)) return new ElementInterface(w);
    if (w->property(surface_mark).toBool()) return new SurfaceInterface(w);
    return nullptr;
}

}  // namespace

void make_accessible_surface(QWidget* surface) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    if (surface->property(surface_mark).toBool()) return;
    surface->setProperty(surface_mark, true);
    // An interface made for it before the mark would list the decoration:
    // it is dropped, and the next question makes the right one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(surface);
    if (made && !dynamic_cast<SurfaceInterface*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void set_reading_order(QWidget* surface, const ReadingOrder& order) {
    delete plan_of(surface);
    QObject* plan = nullptr;
    if (!order.names.empty() || !order.tables.empty()) plan = new ReadingPlan(surface, order);
    surface->setProperty(plan_mark, QVariant::fromValue(plan));
}

namespace {

// A new identity for one element: assistive tools hear that the old one is
// gone and the new one is there, and read its states afresh.
void renew_one(QObject* o) {
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(o);
    if (!old) return;
    QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    if (QAccessibleInterface* fresh = QAccessible::queryAccessibleInterface(o)) {
        QAccessibleEvent made(fresh, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
}

void renew_tree(QWidget* w) {
    if (!hidden(w)) return renew_one(w);
    for (QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) renew_tree(static_cast<QWidget*>(o));
}

}  // namespace

void shown_or_hidden(QWidget* w) {
    if (!QAccessible::isActive()) return;
    renew_tree(w);
    int row, column;
    if (TableObject* t = table_of(w, row, column)) renew_one(t);
}

void announce(QWidget* status) {
    // One that is about to show is announced by its showing.
    if (!QAccessible::isActive() || status->isHidden()) return;
    // Screen readers speak a notice as it shows.
    QAccessibleEvent shown(status, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace duo
