// Zoom, window sizes and the look kept in the user's settings file, read
// back with care; and message boxes that follow the window's zoom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "main_window.h"
#include "qt_platform.h"
#include "qt_language.h"
#include "shell/language.h"
#include "view_store.h"

namespace duo {
namespace {

TEST(ViewStore, KeepsZoomLookAndSizesAndLeavesOutWhatIsOutOfRange) {
    QTemporaryDir dir;
    // The file sits in a temporary folder, so each run starts with no stored view; every block
    // below opens its own store on this same path.
    const QString path = dir.filePath(QStringLiteral("view.ini"));
    {
        // The first store is destroyed at the end of this block, and the second block reads only
        // through a new store, so the values must reach the file to pass.
        ViewStore store(path, QSettings::IniFormat);
        Settings s;
        // An empty theme name is passed, so high contrast starts off unless the file says
        // otherwise.
        store.restore(s, QString());
        EXPECT_EQ(s.zoom_percent, 100);  // nothing stored yet
        EXPECT_FALSE(s.high_contrast);
        EXPECT_EQ(s.language, "");
        s.zoom_percent = 175;
        s.high_contrast = true;
        s.language = "es";
        store.remember(s);
        store.remember_size(Slot::main, QSize(1106, 707));
        store.remember_size(Slot::help, QSize(900, 700));
    }
    {
        ViewStore store(path, QSettings::IniFormat);
        Settings s;
        store.restore(s, QString());
        EXPECT_EQ(s.zoom_percent, 175);
        EXPECT_TRUE(s.high_contrast);
        EXPECT_EQ(s.language, "es");
        EXPECT_EQ(store.window_size(Slot::main), QSize(1106, 707));
        EXPECT_EQ(store.window_size(Slot::help), QSize(900, 700));
        // Only the main and help sizes were remembered, so the goodbye slot has nothing to report.
        EXPECT_EQ(store.window_size(Slot::goodbye), std::nullopt);
    }
    // A file written by hand or damaged: each bad value is left out.
    struct Case {
        const char* file;
        int zoom;
        bool contrast;
        std::optional<QSize> main;
        // Defaults to empty, so the cases that leave it out expect no language.
        const char* language = "";
    };
    // Traced: zoom 900 and zoom 99 both fall back to 100, yet the 99 file still keeps its valid
    // high_contrast and its 800x600 size, so one bad key drops only itself; 'maybe' is no boolean
    // and leaves contrast off; a language holding path separators is dropped while de_AT is kept.
    const Case cases[] = {
        {"[view]\nlanguage=../../etc/passwd\n", 100, false, std::nullopt, ""},
        {"[view]\nlanguage=de_AT\n", 100, false, std::nullopt, "de_AT"},
        {"[view]\nzoom_percent=900\nhigh_contrast=maybe\n[window]\nmain_size=@Size(99999 5)\n", 100, false, std::nullopt},
        {"[view]\nzoom_percent=abc\n", 100, false, std::nullopt},
        {"[view]\nzoom_percent=99\nhigh_contrast=true\n[window]\nmain_size=@Size(800 600)\n", 100, true, QSize(800, 600)},
        {"\x01\x02 not a settings file at all", 100, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile f(path);
        // Truncate clears the previous case's text so no stale key survives into this one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        // A fresh store per case, so nothing read for an earlier case is carried over.
        ViewStore store(path, QSettings::IniFormat);
        Settings s;
        store.restore(s, QString());
        EXPECT_EQ(s.zoom_percent, c.zoom);
        EXPECT_EQ(s.high_contrast, c.contrast);
        EXPECT_EQ(store.window_size(Slot::main), c.main);
        EXPECT_EQ(s.language, c.language);
    }
}

// Qt's own words (Yes, No, OK, Cancel) follow the game's language where
// Qt's translations are installed.
TEST(QtLanguage, QtsOwnButtonsFollowTheLanguageSpoken) {
    // The check needs Qt's German catalogue on disk; without it translate returns the English text
    // and the expectation could not hold.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's translations are not installed";
    set_language_in_use("de");
    follow_language_in_qt();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    // Setting the language back to empty restores Qt's English words, which also keeps later tests
    // in this process from seeing German.
    set_language_in_use("");
    follow_language_in_qt();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

TEST(ViewStore, FollowsTheDesktopsHighContrastThemeUntilTheLookIsChosen) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("view.ini"));
    struct Case {
        const char* theme;
        bool contrast;
    };
    // This loop never remembers anything, so each restore finds no chosen look and the theme name
    // alone decides: both HighContrast names turn it on, while a dark theme or an empty name does
    // not.
    for (const Case& c : {Case{"HighContrast", true}, Case{"HighContrastInverse", true}, Case{"Adwaita:dark", false},
                          Case{"", false}}) {
        ViewStore store(path, QSettings::IniFormat);
        Settings s;
        store.restore(s, QString::fromLatin1(c.theme));
        EXPECT_EQ(s.high_contrast, c.contrast) << c.theme;
    }
    {
        ViewStore store(path, QSettings::IniFormat);
        Settings s;
        // Remembering default Settings records high contrast as off, and that stored choice then
        // wins over the desktop's HighContrast theme below.
        store.remember(s);  // the player's choice: the standard look
    }
    ViewStore store(path, QSettings::IniFormat);
    Settings s;
    store.restore(s, QStringLiteral("HighContrast"));
    EXPECT_FALSE(s.high_contrast);
}

TEST(MessageBoxes, FollowTheZoomOfTheirWindow) {
    QTemporaryDir dir;
    QtPlatform platform(dir.path().toStdString());
    QWidget parent;
    platform.set_dialog_parent(&parent);
    auto font_of_next_box = [&] {
        MessageBox box;
        box.title = "Name";
        box.text = "You must enter your name to play!";
        std::optional<Choice> answer;
        // ask returns while the box is still open; the answer arrives only through the callback
        // once the button is clicked.
        platform.ask(box, [&](Choice c) { answer = c; });
        // The box is up, and nothing has waited for it.
        QFont seen;
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_NE(shown, nullptr);
        EXPECT_FALSE(answer);
        if (shown) {
            seen = shown->font();
            shown->button(QMessageBox::Ok)->click();
        }
        EXPECT_EQ(answer, Choice::ok);
        return seen;
    };
    const QFont plain = font_of_next_box();
    parent.setProperty("zoom", 2.0);
    const QFont zoomed = font_of_next_box();
    // The box font may be sized in pixels or in points, so whichever the plain font uses must
    // double; for instance 12 px becomes 24 px.
    if (plain.pixelSize() > 0) EXPECT_EQ(zoomed.pixelSize(), plain.pixelSize() * 2);
    else EXPECT_DOUBLE_EQ(zoomed.pointSizeF(), plain.pointSizeF() * 2);
}

}  // namespace
}  // namespace duo
