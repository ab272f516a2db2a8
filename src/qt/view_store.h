// Zoom, window sizes, the high-contrast look and the language, kept for each user in the
// platform's settings place (never in the data file). The store is read
// once, before the first window opens; what it reads is checked, and a
// value out of range is left out. Changes are written by a thread of the
// store's own, in order, so that the window never waits on the disk.
#pragma once

#include <QSettings>
#include <QSize>
#include <QThreadPool>
#include <map>
#include <optional>

#include "engine/settings.h"
#include "shell/app.h"

namespace duo {

class ViewStore {
public:
    // The store in the file `path`, in `format`.
    ViewStore(QString path, QSettings::Format format);
    // The user's store in the platform's settings place.
    static QString user_path();
    ~ViewStore();  // waits for the writes still to do

    // Zoom, look and language from the store, as the core takes them back
    // (engine/view_memory.h); without a stored look, the desktop's
    // high-contrast theme where it names one (`desktop_theme`: GTK_THEME).
    void restore(Settings& settings, const QString& desktop_theme) const;
    std::optional<QSize> window_size(Slot slot) const;
    void remember(const Settings& settings);
    void remember_size(Slot slot, QSize client);
    // Waits until every change is written.
    void flush();

private:
    void write(const QString& key, const QVariant& value);
    QString path_;
    QSettings::Format format_;
    std::map<QString, QVariant> values_;  // as read, then as last written
    QThreadPool writer_;
};

}  // namespace duo
