#include "view_store.h"

#include "engine/view_menu.h"
#include "text/translation.h"

namespace duo {

namespace {
constexpr int largest_side = 20000;
const QString zoom_key = QStringLiteral("view/zoom_percent");
const QString contrast_key = QStringLiteral("view/high_contrast");
const QString language_key = QStringLiteral("view/language");

QString size_key(Slot slot) {
    return slot == Slot::help ? QStringLiteral("window/help_size")
           : slot == Slot::goodbye ? QStringLiteral("window/goodbye_size")
                                   : QStringLiteral("window/main_size");
}
}  // namespace

ViewStore::ViewStore(QString path, QSettings::Format format) : path_(std::move(path)), format_(format) {
    writer_.setMaxThreadCount(1);  // one writer: changes land in order
    const QSettings stored(path_, format_);
    for (const QString& key : stored.allKeys())
        if (key == zoom_key || key == contrast_key || key == language_key || key.startsWith(QLatin1String("window/")))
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
    if (auto it = values_.find(zoom_key); it != values_.end()) {
        bool ok = false;
        const int zoom = it->second.toString().toInt(&ok);
        if (ok && zoom >= zoom_smallest && zoom <= zoom_largest) settings.zoom_percent = zoom;
    }
    const auto contrast = values_.find(contrast_key);
    const QString text = contrast == values_.end() ? QString() : contrast->second.toString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        settings.high_contrast = text == QLatin1String("true");
    else
        settings.high_contrast = desktop_theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
    // A language code, as the Language menu gives them; anything else is left out.
    if (auto it = values_.find(language_key); it != values_.end()) {
        const std::string code = it->second.toString().toStdString();
        if (code == "en" || !language_codes(code).empty()) settings.language = code;
    }
}

std::optional<QSize> ViewStore::window_size(Slot slot) const {
    const auto it = values_.find(size_key(slot));
    if (it == values_.end()) return std::nullopt;
    const QSize s = it->second.toSize();
    if (!s.isValid() || s.width() > largest_side || s.height() > largest_side) return std::nullopt;
    return s;
}

void ViewStore::remember(const Settings& settings) {
    write(zoom_key, settings.zoom_percent);
    write(contrast_key, settings.high_contrast);
    if (!settings.language.empty()) write(language_key, QString::fromStdString(settings.language));
}

void ViewStore::remember_size(Slot slot, QSize client) {
    if (client.isValid()) write(size_key(slot), client);
}

void ViewStore::write(const QString& key, const QVariant& value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    writer_.start([path = path_, format = format_, key, value] {
        QSettings s(path, format);
        s.setValue(key, value);
        s.sync();
    });
}

}  // namespace duo
