// The Class Overview, `class_overview_form`: a row for every player in the
// data file, sorted by any column, filtered by name, exported as CSV or PDF.
#pragma once

#include <string>
#include <vector>

#include "players/class_overview.h"
#include "ui/platform.h"
#include "ui/requests.h"
#include "ui/screen_of.h"

namespace duo {

struct ClassOverviewElements {
    ClassOverviewElements();

    Window window;
    Label filter_label;
    LineEdit name_filter_textbox;
    Label count_label;
    DataTable overview_table;
    Button export_csv_button, export_pdf_button, close_button;

    template <class F>
    void each(F&& f) {
        f(filter_label);
        f(name_filter_textbox);
        f(count_label);
        f(overview_table);
        f(export_csv_button);
        f(export_pdf_button);
        f(close_button);
    }
};

class ClassOverviewScreen final : public ScreenOf<ClassOverviewElements> {
public:
    // `rows` in file order; `error`: why the data file could not be read.
    ClassOverviewScreen(Platform& platform, Requests& requests, std::vector<OverviewRow> rows,
                        const std::string& error);

    void name_filter_change(const std::string& text);
    void column_click(int column);
    void export_csv_click();
    void export_pdf_click();
    void close();

    void handle(const Event& event) override;

private:
    // Escape closes the window, as its close box does.
    void escape_key() override { close(); }
    void fill();
    void save_csv(std::filesystem::path file, std::string bytes);
    Platform& platform_;
    Requests& requests_;
    std::vector<OverviewRow> rows_;
    std::vector<std::size_t> shown_;  // the table's rows in rows_: filtered and sorted
    std::string filter_;
    int sort_column_ = 0;
    bool descending_ = false;
    std::string error_;
};

}  // namespace duo
