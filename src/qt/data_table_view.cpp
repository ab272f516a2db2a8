/*
 * Fills a read-only QTableWidget, one selectable row at a time, from a DataTable, and reports each
 * header click as a column_click event carrying the element's name, its index and the clicked
 * column. apply compares the new DataTable with the previous one and resets only the font, the
 * header labels, the cells or the sort indicator that differ, or all of them when `fresh`. The
 * header's signals are blocked for the whole of apply.
 */
#include "data_table_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalBlocker>

namespace duo {

namespace {
QString qstr(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

DataTableView::DataTableView(QWidget* parent, std::string name, int index, Renderer::Send send)
    : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setHighlightSections(false);
    // The player's click on a header is the screen's to decide: it sorts.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [name = std::move(name), index, send = std::move(send)](int column) {
                // The table never reorders its own rows: the column goes out in `selected`, and
                // any new order comes back through apply.
                Event e;
                e.kind = Event::Kind::column_click;
                e.element = name;
                e.index = index;
                e.selected = column;
                send(e);
            });
}

void DataTableView::apply(const DataTable& e, const DataTable& old, bool fresh) {
    const QSignalBlocker block(horizontalHeader());
    if (fresh || old.font != e.font) {
        QFont font(qstr(e.font.face));
        // Points to pixels at 96 per inch, rounded to nearest: 12 pt gives 16.5 before truncation,
        // so 16 px.
        font.setPixelSize(static_cast<int>(e.font.size * 96.0 / 72.0 + 0.5));
        setFont(font);
        // Rows are as tall as the font's line height plus 6 pixels of room.
        verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    }
    if (fresh || old.columns != e.columns) {
        setColumnCount(static_cast<int>(e.columns.size()));
        QStringList labels;
        for (const std::string& c : e.columns) labels << qstr(c);
        setHorizontalHeaderLabels(labels);
    }
    // A change of columns also rebuilds the cells, since it changes how many cells each row fills.
    if (fresh || old.rows != e.rows || old.right_aligned != e.right_aligned || old.columns != e.columns) {
        setUpdatesEnabled(false);
        setRowCount(static_cast<int>(e.rows.size()));
        for (int r = 0; r < static_cast<int>(e.rows.size()); ++r) {
            const std::vector<std::string>& row = e.rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < columnCount(); ++c) {
                // A row shorter than the header leaves its last cells empty; entries beyond the
                // column count are never shown.
                const QString text = c < static_cast<int>(row.size()) ? qstr(row[static_cast<std::size_t>(c)]) : QString();
                // Existing items are reused, so a refresh only changes their text and alignment.
                QTableWidgetItem* cell = item(r, c);
                if (!cell) {
                    cell = new QTableWidgetItem;
                    setItem(r, c, cell);
                }
                cell->setText(text);
                // Columns past the end of right_aligned are left-aligned.
                const bool right = c < static_cast<int>(e.right_aligned.size()) && e.right_aligned[static_cast<std::size_t>(c)];
                cell->setTextAlignment(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
            }
        }
        // Columns as wide as their widest text the first time there is any.
        if (fresh || old.rows.empty()) resizeColumnsToContents();
        setUpdatesEnabled(true);
    }
    // The indicator follows the DataTable's sort column and direction.
    if (fresh || old.sort_column != e.sort_column || old.sort_descending != e.sort_descending)
        horizontalHeader()->setSortIndicator(e.sort_column, e.sort_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

}  // namespace duo
