// The DataTable element: a read-only table whose header sends a column
// click to the screen, which sorts the rows and hands them back.
#pragma once

#include <QTableWidget>
#include <string>

#include "renderer.h"
#include "ui/elements.h"

namespace duo {

class DataTableView final : public QTableWidget {
public:
    DataTableView(QWidget* parent, std::string name, int index, Renderer::Send send);

    // Applies what changed from `old` (everything when `fresh`).
    void apply(const DataTable& now, const DataTable& old, bool fresh);
};

}  // namespace duo
