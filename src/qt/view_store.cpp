/*
 * Reads the view/ and window/ keys of a settings file once, when the store is built, and keeps
 * them in an in-memory map. restore() and window_size() answer only from that map. write() updates
 * the map first and skips any value equal to the one already held. Otherwise it queues a task that
 * opens its own QSettings on the same path and format. Writes run on a pool of one thread, and
 * flush() (also called by the destructor) waits until every queued write is done.
 */
#include "view_store.h"

#include "engine/view_memory.h"

namespace duo {

namespace {
// Upper limit for a stored width or height; window_size() drops any size beyond it, as well as any
// invalid size.
constexpr int largest_side = 20000;

// Help and goodbye have their own keys; every other slot shares the main window's key.
QString size_key(Slot slot) {
    return slot == Slot::help ? QStringLiteral("window/help_size")
           : slot == Slot::goodbye ? QStringLiteral("window/goodbye_size")
                                   : QStringLiteral("window/main_size");
}
}  // namespace

ViewStore::ViewStore(QString path, QSettings::Format format) : path_(std::move(path)), format_(format) {
    writer_.setMaxThreadCount(1);  // one writer: changes land in order
    // The file is read only here, so changes made to it by anything else after construction are
    // not seen by this store.
    const QSettings stored(path_, format_);
    // What the core keeps of the view (engine/view_memory.h), and the windows' sizes.
    for (const QString& key : stored.allKeys())
        if (key.startsWith(QLatin1String("view/")) || key.startsWith(QLatin1String("window/")))
            values_[key] = stored.value(key);
}

QString ViewStore::user_path() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("duomara"),
                     QStringLiteral("algebra-duomara"))
        .fileName();
}

ViewStore::~ViewStore() { flush(); }

void ViewStore::flush() { writer_.waitForDone(); }

void ViewStore::restore(Settings& settings, const QString& desktop_theme) const {
    restore_view(
        settings,
        [this](std::string_view key) -> std::optional<std::string> {
            const auto it = values_.find(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
            if (it == values_.end()) return std::nullopt;
            // Whatever type QSettings read the value as, it is handed to the core as text; a
            // missing key gives nullopt instead.
            return it->second.toString().toStdString();
        },
        desktop_theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive));
}

std::optional<QSize> ViewStore::window_size(Slot slot) const {
    const auto it = values_.find(size_key(slot));
    if (it == values_.end()) return std::nullopt;
    const QSize s = it->second.toSize();
    if (!s.isValid() || s.width() > largest_side || s.height() > largest_side) return std::nullopt;
    return s;
}

void ViewStore::remember(const Settings& settings) {
    for (const auto& [key, text] : view_to_keep(settings))
        write(QString::fromStdString(key), QString::fromStdString(text));
}

void ViewStore::remember_size(Slot slot, QSize client) {
    if (client.isValid()) write(size_key(slot), client);
}

void ViewStore::write(const QString& key, const QVariant& value) {
    auto it = values_.find(key);
    // An unchanged value queues no disk write.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    // The task captures its own copies of path, format, key and value, so it touches no member of
    // the store from the writer thread. Each task opens its own QSettings, sets one key and syncs.
    writer_.start([path = path_, format = format_, key, value] {
        QSettings s(path, format);
        s.setValue(key, value);
        s.sync();
    });
}

}  // namespace duo
