/*
 * Keeps at most one Qt translator installed, matched to the game's language in use. A repeat call
 * for the same language does nothing, a change removes the old translator first, and an empty
 * language leaves none installed.
 */
#include "qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "text/translation.h"

namespace duo {

void follow_language_in_qt() {
    static std::unique_ptr<QTranslator> installed;
    static std::string installed_for;
    const std::string language = language_in_use();
    if (installed && installed_for == language) return;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    installed_for = language;
    // Numbers and dates stay as the game writes them; only Qt's words follow.
    if (language.empty()) return;
    auto translator = std::make_unique<QTranslator>();
    // Kept only if Qt's qtbase file for that locale loads from Qt's translations folder; otherwise
    // none is installed, and the next call tries again.
    if (translator->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}

}  // namespace duo
