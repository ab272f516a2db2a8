#include "players/class_overview_screen.h"
#include "text/translation.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace duo {

namespace {

Button button(const char* name, const char* caption, int left, int width) {
    Button b;
    b.name = name;
    b.caption = caption;
    b.move(left, 428);
    b.width = width;
    b.height = 28;
    return b;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The order of rows by a column: numbers as numbers, texts with letter
// case ignored, then byte for byte. Each text is made and lowered once,
// not at every comparison.
class ColumnOrder {
public:
    ColumnOrder(const std::vector<OverviewRow>& rows, const std::vector<std::size_t>& which, int column)
        : rows_(rows), column_(column) {
        if (numeric()) return;
        texts_.resize(rows.size());
        lowered_.resize(rows.size());
        for (const std::size_t i : which) {
            texts_[i] = rows[i].cell(column);
            lowered_[i] = lower(texts_[i]);
        }
    }
    // Negative, zero or positive.
    int compare(std::size_t a, std::size_t b) const {
        const auto by = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
        switch (column_) {
            case 1: return by(rows_[a].games, rows_[b].games);
            case 4: return by(rows_[a].highest_score, rows_[b].highest_score);
            case 6: return by(rows_[a].recent_average, rows_[b].recent_average);
            default: break;
        }
        if (const int c = by(lowered_[a], lowered_[b])) return c;
        return by(texts_[a], texts_[b]);
    }

private:
    bool numeric() const { return column_ == 1 || column_ == 4 || column_ == 6; }
    const std::vector<OverviewRow>& rows_;
    int column_;
    std::vector<std::string> texts_, lowered_;  // of the column's cells, for the rows compared
};

// Writes the bytes to a file; returns why it failed, or empty.
std::string write_file(const std::filesystem::path& file, const std::string& bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    // TRANSLATORS: in a message box; {1} is the file's path.
    if (!out) return fill(_("The file {1} could not be opened for writing."), {file.string()});
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() || std::fflush(out.get()) != 0)
        // TRANSLATORS: in a message box; {1} is the file's path.
        return fill(_("The file {1} could not be written in full."), {file.string()});
    return {};
}

}  // namespace

ClassOverviewElements::ClassOverviewElements() {
    window.name = "class_overview_form";
    window.caption = _("Class Overview");
    window.width = 960;
    window.height = 464;
    window.back = cyan;

    filter_label.name = "filter_label";
    // TRANSLATORS: a label 110 px wide, left of the filter's text box, bold 13 px letters.
    filter_label.caption = _("Filter by name:");
    filter_label.move(8, 11);
    filter_label.width = 110;
    filter_label.height = 18;
    filter_label.transparent = true;
    filter_label.font.bold = true;

    name_filter_textbox.name = "name_filter_textbox";
    name_filter_textbox.move(120, 8);
    name_filter_textbox.width = 220;
    name_filter_textbox.height = 24;
    name_filter_textbox.description = _("Filter by name");

    count_label.name = "count_label";
    count_label.move(352, 11);
    count_label.width = 600;
    count_label.height = 18;
    count_label.transparent = true;

    overview_table.name = "overview_table";
    overview_table.move(8, 40);
    overview_table.width = 944;
    overview_table.height = 380;
    for (const char* column : overview_columns) overview_table.columns.emplace_back(p_("column", column));
    overview_table.right_aligned = {false, true, false, false, true, false, true, false, false};
    overview_table.description = _("Class Overview");

    // TRANSLATORS: a button of the class overview, 120 px wide, 13 px letters.
    export_csv_button = button("export_csv_button", _("Export CSV..."), 8, 120);
    // TRANSLATORS: a button of the class overview, 120 px wide, 13 px letters.
    export_pdf_button = button("export_pdf_button", _("Export PDF..."), 136, 120);
    close_button = button("close_button", _("Close"), 877, 75);
}

ClassOverviewScreen::ClassOverviewScreen(Platform& platform, Requests& requests, std::vector<OverviewRow> rows,
                                         const std::string& error)
    : platform_(platform), requests_(requests), rows_(std::move(rows)), error_(error) {
    screen.window.centre(platform.screen_width(), platform.screen_height());
    fill();
    ++screen.name_filter_textbox.focus;
}

void ClassOverviewScreen::fill() {
    shown_.clear();
    const std::string wanted = lower(filter_);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (wanted.empty() || lower(rows_[i].player).find(wanted) != std::string::npos) shown_.push_back(i);
    const ColumnOrder order(rows_, shown_, sort_column_);
    std::stable_sort(shown_.begin(), shown_.end(), [&](std::size_t a, std::size_t b) {
        const int c = order.compare(a, b);
        return descending_ ? c > 0 : c < 0;
    });
    // The cells made anew for the rows shown, rather than kept for all and
    // copied: making them costs about what copying would.
    DataTable& t = screen.overview_table;
    t.rows.clear();
    t.rows.reserve(shown_.size());
    for (const std::size_t i : shown_) t.rows.push_back(rows_[i].cells());
    t.sort_column = sort_column_;
    t.sort_descending = descending_;
    const bool ok = error_.empty();
    screen.export_csv_button.enabled = screen.export_pdf_button.enabled = ok;
    // TRANSLATORS: above the class overview's table; {1} is the number of
    // players the filter shows, {2} the number of players in the file. One line in a label 600 px
    // wide, 13 px letters.
    screen.count_label.caption = ok ? duo::fill(n_("{1} of {2} players", "{1} of {2} players", rows_.size()),
                                                {std::to_string(shown_.size()), std::to_string(rows_.size())})
                                    : error_;
}

void ClassOverviewScreen::name_filter_change(const std::string& text) {
    screen.name_filter_textbox.text = text;
    filter_ = text;
    fill();
}

void ClassOverviewScreen::column_click(int column) {
    if (column < 0 || column >= static_cast<int>(overview_columns.size())) return;
    // The same column again turns the order round.
    descending_ = column == sort_column_ && !descending_;
    sort_column_ = column;
    fill();
}

void ClassOverviewScreen::export_csv_click() {
    if (!screen.export_csv_button.enabled) return;
    // The rows shown when the player asked, whatever they sort or filter
    // while the question is open.
    std::vector<OverviewRow> shown;
    shown.reserve(shown_.size());
    for (const std::size_t i : shown_) shown.push_back(rows_[i]);
    requests_.ask_save_file({_("Export CSV"), "class-overview.csv", _("CSV files (*.csv)")},
                            [this, bytes = overview_csv(shown)](std::filesystem::path file) {
                                if (!file.empty()) save_csv(std::move(file), bytes);
                            });
}

void ClassOverviewScreen::save_csv(std::filesystem::path file, std::string bytes) {
    // Written away from the window's thread: the folder may be a slow one.
    // What is left to do afterwards needs only the App, not this window,
    // which may have closed by then.
    auto why = std::make_shared<std::string>();
    requests_.file_work([why, file = std::move(file), bytes = std::move(bytes)] { *why = write_file(file, bytes); },
                        [why, &requests = requests_] {
                            if (!why->empty()) requests.ask({_("Export CSV"), *why, Icon::exclamation, Buttons::ok});
                        },
                        _("Saving the table\u2026"));
}

void ClassOverviewScreen::export_pdf_click() {
    if (!screen.export_pdf_button.enabled) return;
    TableDocument table{screen.window.caption, screen.overview_table.columns, screen.overview_table.rows};
    // A print of the machine's own asks where the table goes itself: no
    // file name is asked for here.
    if (platform_.print_table(table)) return;
    requests_.ask_save_file({_("Export PDF"), "class-overview.pdf", _("PDF files (*.pdf)")},
                            [this, table = std::move(table)](std::filesystem::path file) {
                                if (file.empty()) return;
                                if (const std::string why = platform_.write_table_pdf(file, table); !why.empty())
                                    requests_.ask({_("Export PDF"), why, Icon::exclamation, Buttons::ok});
                            });
}

void ClassOverviewScreen::close() { requests_.close_window(ExtraWindow::class_overview); }

void ClassOverviewScreen::handle(const Event& e) {
    using K = Event::Kind;
    if (e.kind == K::close) return close();
    if (window_key(e)) return;
    if (e.kind == K::text_change && e.element == "name_filter_textbox") return name_filter_change(e.text);
    if (e.kind == K::column_click && e.element == "overview_table") return column_click(e.selected);
    if (e.kind != K::click) return;
    if (e.element == "export_csv_button") return export_csv_click();
    if (e.element == "export_pdf_button") return export_pdf_click();
    if (e.element == "close_button") return close();
}

}  // namespace duo
