/*
 * Gives the game its platform services through Qt: clocks, seeded random numbers, sound passed to
 * an optional player, message boxes and save dialogs, background file work, screen size and a PDF
 * export of a table. The dialogs do not block: they show at once and hand their answer to a
 * callback when they finish. A box takes its zoom and high-contrast look from the "zoom" and
 * "highContrast" properties that MainWindow::sync sets on the window used as dialog parent.
 */
#include "qt_platform.h"

#include <QDateTime>
#include <algorithm>

#include "qt_language.h"

#include <QDate>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTime>

#include "text/translation.h"

namespace duo {

// The generator is seeded with milliseconds since midnight XOR the Julian day, so two runs differ
// unless they start on the same day at the same millisecond.
QtPlatform::QtPlatform(std::filesystem::path working_dir)
    : working_dir_(std::move(working_dir)),
      storage_(std::make_shared<FolderStorage>(working_dir_)),
      random_(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()) ^
              static_cast<std::mt19937::result_type>(QDate::currentDate().toJulianDay())) {
    // Started here, so monotonic_seconds counts from construction.
    monotonic_.start();
}

double QtPlatform::seconds_since_midnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// Nanoseconds to seconds: 1500000000 ns gives 1.5.
double QtPlatform::monotonic_seconds() { return monotonic_.nsecsElapsed() / 1e9; }

// Two-digit month, two-digit day and four-digit year, joined by hyphens.
std::string QtPlatform::today_mm_dd_yyyy() {
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

LocalTime QtPlatform::local_time() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // A leap second (60) reads as 59; the UTC offset goes from seconds to minutes, so 7200 gives
    // 120.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), std::min(t.second(), 59), now.offsetFromUtc() / 60};
}

double QtPlatform::random() {
    double r = uniform_(random_);
    // A draw equal to 1.0 folds to 0.0, so the result never reaches 1.
    return r < 1.0 ? r : 0.0;
}

void QtPlatform::play_wave(std::string_view file) {
    // With no sound player set, nothing plays.
    if (sound_) sound_->play_wave(file);
}

void QtPlatform::beep() {
    if (sound_) sound_->beep();
}

void QtPlatform::ask(const MessageBox& box, std::function<void(Choice)> answered) {
    auto* box_widget = new QMessageBox(dialog_parent_);
    QMessageBox& m = *box_widget;
    m.setWindowTitle(QString::fromStdString(box.title));
    // A text's lines may be separated by carriage returns alone.
    QString text = QString::fromStdString(box.text);
    // The \r\n pass must come first; otherwise the lone-\r pass would turn each pair into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Plain text, so characters such as < and & show as typed.
    m.setTextFormat(Qt::PlainText);
    m.setText(text);
    // The box follows the zoom and the look of the window it belongs to.
    if (dialog_parent_) {
        const double zoom = dialog_parent_->property("zoom").toDouble();
        // Zoom only enlarges. A pixel-sized font is rounded to the nearest pixel (13 px at 1.5
        // gives 20), a point-sized one scales exactly, and zoom 1 or less keeps the default.
        if (zoom > 1.0) {
            QFont f = m.font();
            if (f.pixelSize() > 0) f.setPixelSize(static_cast<int>(f.pixelSize() * zoom + 0.5));
            else f.setPointSizeF(f.pointSizeF() * zoom);
            m.setFont(f);
        }
        // High contrast gives black backgrounds and white text.
        if (dialog_parent_->property("highContrast").toBool()) {
            QPalette pal = m.palette();
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                pal.setColor(role, Qt::black);
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                pal.setColor(role, Qt::white);
            m.setPalette(pal);
        }
    }
    switch (box.icon) {
        case Icon::question: m.setIcon(QMessageBox::Question); break;
        case Icon::exclamation: m.setIcon(QMessageBox::Warning); break;
        case Icon::information: m.setIcon(QMessageBox::Information); break;
        case Icon::none: break;
    }
    switch (box.buttons) {
        case Buttons::ok:
            m.setStandardButtons(QMessageBox::Ok);
            m.setDefaultButton(QMessageBox::Ok);
            break;
        case Buttons::ok_cancel:
            m.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            m.setDefaultButton(QMessageBox::Ok);
            break;
        case Buttons::yes_no:
            m.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // A yes/no box offers No as its default.
            m.setDefaultButton(QMessageBox::No);
            break;
    }
    // Modal like the box it replaces, but the window's thread goes on: the
    // answer comes back as an event.
    m.setAttribute(Qt::WA_DeleteOnClose);
    // Shown with show() rather than exec(), so ask returns at once and the answer arrives later.
    m.setWindowModality(Qt::ApplicationModal);
    QObject::connect(&m, &QMessageBox::finished, &m,
                     [box_widget, buttons = box.buttons, answered = std::move(answered)] {
                         // A finish on no listed button keeps the fallback: No for a yes/no box,
                         // OK otherwise; OK itself also falls through to OK.
                         Choice choice = buttons == Buttons::yes_no ? Choice::no : Choice::ok;
                         switch (box_widget->standardButton(box_widget->clickedButton())) {
                             case QMessageBox::Cancel: choice = Choice::cancel; break;
                             case QMessageBox::Yes: choice = Choice::yes; break;
                             case QMessageBox::No: choice = Choice::no; break;
                             default: break;
                         }
                         if (answered) answered(choice);
                     });
    m.show();
}

void QtPlatform::post_file_work(std::function<void()> work, std::function<void()> finished) {
    files_.post(std::move(work), std::move(finished));
}

int QtPlatform::screen_width() {
    auto* s = QGuiApplication::primaryScreen();
    // The primary screen's full geometry, not its available area; with no screen, 1024 by 768.
    return s ? s->geometry().width() : 1024;
}

int QtPlatform::screen_height() {
    auto* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

}  // namespace duo

// ---------------------------------------------------------------- saving

#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

namespace duo {

void QtPlatform::ask_save_file(const SaveQuestion& q, std::function<void(std::filesystem::path)> chosen) {
    // The offered file sits in the working folder.
    const QString offered = QString::fromStdString((working_dir_ / q.file_name).string());
    auto* dialog = new QFileDialog(dialog_parent_, QString::fromStdString(q.title), offered,
                                   QString::fromStdString(q.filter));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        std::filesystem::path file;
        // A cancelled dialog, or one that returns no name, hands chosen an empty path; chosen is
        // called once either way.
        if (result == QDialog::Accepted && !files.isEmpty() && !files.front().isEmpty())
            file = files.front().toStdString();
        chosen(std::move(file));
    });
    dialog->show();
}

std::string QtPlatform::write_table_pdf(const std::filesystem::path& file, const TableDocument& table) {
    // Every title, heading and cell is HTML-escaped, so its text shows literally in the table.
    const auto text = [](const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); };
    QString html = QStringLiteral("<h2>%1</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(text(table.title));
    for (const std::string& c : table.columns) html += QStringLiteral("<th>%1</th>").arg(text(c));
    html += QStringLiteral("</tr>");
    for (const auto& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const std::string& cell : row) html += QStringLiteral("<td>%1</td>").arg(text(cell));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    const QString path = QString::fromStdString(file.string());
    // Landscape pages at high resolution, with 8-point Arial as the default font.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(text(table.title));
    QTextDocument document;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.print(&printer);
    // Success means a valid printer and a file larger than zero bytes. Failure returns a
    // translated message with the path in {1}, and success returns an empty string.
    if (!printer.isValid() || QFileInfo(path).size() <= 0)
        // TRANSLATORS: in a message box after Export PDF; {1} is the file's path.
        return fill(_("The file {1} could not be written."), {file.string()});
    return {};
}

// Reloads Qt's own texts for the new language.
void QtPlatform::language_changed() { follow_language_in_qt(); }

}  // namespace duo
