/*
 * Shows a window's wait on the data file: an override busy cursor while the wait is busy, and the
 * wait's note in a boxed pale-yellow label along the bottom of the central widget. busy_shown_
 * keeps each push of the override cursor paired with one restore, including in the destructor.
 * While busy with no note yet, a single-shot timer runs `due` once note_in has passed.
 */
#include "file_wait_view.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <cmath>

namespace duo {

FileWaitView::FileWaitView(QMainWindow* window, std::function<void()> due) : window_(window) {
    // A child of the window, not of the client area, whose widgets are
    // replaced with each screen.
    note_ = new QLabel(window);
    note_->setObjectName(QStringLiteral("file_wait_note"));
    note_->setAutoFillBackground(true);
    QPalette pal = note_->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 225));
    pal.setColor(QPalette::WindowText, Qt::black);
    note_->setPalette(pal);
    note_->setFrameShape(QFrame::Box);
    note_->setMargin(2);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    note_->setFont(font);
    note_->hide();
    due_.setSingleShot(true);
    QObject::connect(&due_, &QTimer::timeout, window, [due = std::move(due)] { due(); });
}

FileWaitView::~FileWaitView() {
    if (busy_shown_) QGuiApplication::restoreOverrideCursor();
}

void FileWaitView::show(const App::FileWait& wait) {
    if (wait.busy != busy_shown_) {
        // The pointer says the game is busy but still answers.
        if (wait.busy) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        else QGuiApplication::restoreOverrideCursor();
        busy_shown_ = wait.busy;
    }
    if (wait.busy && wait.note.empty()) {
        // Rounded up so the timer never fires early: note_in of 0.25 gives 250 ms.
        due_.start(static_cast<int>(std::ceil(wait.note_in * 1000)));
    } else {
        due_.stop();
    }
    const QString text = QString::fromStdString(wait.note);
    if (text.isEmpty()) {
        note_->hide();
        return;
    }
    // The text and accessible name are set only when they change.
    if (note_->text() != text) {
        note_->setText(text);
        note_->setAccessibleName(text);
    }
    const QWidget* client = window_->centralWidget();
    const QRect area = client ? client->geometry() : window_->rect();
    const int height = note_->sizeHint().height();
    // QRect::bottom() is one less than top plus height, hence the +1 to rest the label on the
    // area's bottom edge.
    note_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    note_->raise();
    note_->show();
}

}  // namespace duo
