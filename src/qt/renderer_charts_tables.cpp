// Charts and tables, as the progress windows show them. They are placed at
// their designed rectangle: a new zoom or look alone leaves them as they are.
#include "chart_view.h"
#include "data_table_view.h"
#include "renderer.h"
#include "renderer_parts.h"

namespace duo {

void Renderer::Builder::visit(Chart& e) {
    const auto [entry, w, old, again, changed] = open<ChartView>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    if (entry.fresh || old.points != e.points || old.line != e.line || old.bands != e.bands ||
        old.points_name != e.points_name || old.line_name != e.line_name || old.value_title != e.value_title ||
        old.empty_text != e.empty_text || old.font != e.font)
        w->show_chart(e);
    if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
    if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
    finish(entry, w, e, old);
}

void Renderer::Builder::visit(DataTable& e) {
    const auto [entry, w, old, again, changed] = open<DataTableView>(e);
    if (!changed) return;  // nothing changed: the usual case on a tick
    w->apply(e, old, entry.fresh);
    if (entry.fresh || old.description != e.description) w->setAccessibleName(qstr(e.description));
    if (entry.fresh || geometry_changed(old, e)) w->setGeometry(e.left, e.top, e.width, e.height);
    finish(entry, w, e, old);
}

}  // namespace duo
