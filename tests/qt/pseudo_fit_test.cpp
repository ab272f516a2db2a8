// Nothing is cut off in a longer language: over a run through every screen
// in the pseudo-language (every text a third longer), each text of words
// fits its place at every zoom from 100 % to 300 %, shrunk where it must be,
// and runs under no other element drawn above it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QWidget>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "renderer.h"
#include "screen_walk.h"
#include "shell/language.h"

namespace duo {
namespace {

#ifdef PSEUDO_LOCALE_DIR

struct PseudoFit : testing::ScreenWalk {
    struct View {
        std::unique_ptr<QWidget> surface;
        std::unique_ptr<Renderer> renderer;
    };
    std::map<std::string, View> views;  // by zoom and window
    std::set<std::string> cut_off;
    std::set<std::string> under;  // words under something drawn above them, not meant to cover them
    int texts_seen = 0;

    // The run in English, then in `language`: what is cut off, and the words
    // that run under another element, in either language.
    std::string walk_in(const std::string& language, const char* locale_dir) {
        walk();
        std::string list;
        for (const auto& u : under) list += "en " + u + "\n";
        cut_off.clear();
        under.clear();
        speak(choose_language(language, nullptr, locale_dir));
        EXPECT_EQ(language_in_use(), language);
        walk();
        for (const auto& c : cut_off) list += c + "\n";
        for (const auto& u : under) list += u + "\n";
        return list;
    }

    void TearDown() override {
        views.clear();
        speak({});
        ScreenWalk::TearDown();
    }

    // What is drawn above the words of `w`: the visible widgets after it
    // among its siblings and among those of each panel that holds it, which
    // paint over it where they meet its text: a picture, a button, a box
    // with its own ground, or other words.
    static std::vector<std::string> covers(QWidget* surface, QWidget* w) {
        const QRect text(w->parentWidget()->mapTo(surface, w->property("textRect").toRect().topLeft()),
                         w->property("textRect").toRect().size());
        std::vector<std::string> found;
        for (QWidget* node = w; node != surface && node->parentWidget(); node = node->parentWidget()) {
            const auto siblings = node->parentWidget()->children();
            for (auto i = siblings.indexOf(node) + 1; i < siblings.size(); ++i) {
                auto* p = qobject_cast<QWidget*>(siblings[i]);
                if (!p || !p->isVisibleTo(surface)) continue;
                QRect drawn = p->geometry();
                if (p->property("textRect").isValid()) {
                    // A label paints its ground in its own box, its words
                    // where they run.
                    const bool opaque = p->property("opaque").toBool();
                    if (!opaque && !p->property("words").toBool()) continue;
                    drawn = p->property("words").toBool() ? p->property("textRect").toRect() : QRect();
                    if (opaque) drawn |= p->property("elementRect").toRect();
                } else if (!p->property("picture").toBool() && !qobject_cast<QAbstractButton*>(p) &&
                           !p->property("opaque").toBool()) {
                    continue;
                }
                const QRect placed(node->parentWidget()->mapTo(surface, drawn.topLeft()), drawn.size());
                if (placed.intersects(text)) found.push_back(p->objectName().toStdString());
            }
        }
        return found;
    }

    void look_at(Screen& s) override {
        for (double zoom : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}) {
            const std::string key = std::to_string(zoom) + " " + s.window().name;
            View& v = views[key];
            if (!v.surface) {
                v.surface = std::make_unique<QWidget>();
                v.surface->resize(static_cast<int>(s.window().width * zoom), static_cast<int>(s.window().height * zoom));
                v.renderer = std::make_unique<Renderer>(v.surface.get(), [](const Event&) {});
                v.renderer->set_view(zoom, Look::standard);
            }
            v.renderer->sync(s);
            const std::string where = std::to_string(static_cast<int>(std::lround(zoom * 100))) + " % " + s.window().name + ": ";
            for (QWidget* w : v.surface->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(v.surface.get())) continue;
                if (w->property("textOverflow").isValid()) ++texts_seen;
                if (w->property("textOverflow").toBool()) {
                    cut_off.insert(where + w->objectName().toStdString());
                    continue;
                }
                // Words run under nothing drawn above them, but what the
                // design lays over them: a shadow lies under its caption; at
                // a game's end the chalk board covers the board and its
                // status line; the banners lie over the choices; Combat's
                // explanation starts on the first choice's last pixels.
                if (w->property("words").toBool() && !w->property("shadow").toBool() &&
                    !w->property("textRect").toRect().isEmpty())
                    for (const std::string& cover : covers(v.surface.get(), w)) {
                        const std::string name = w->objectName().toStdString();
                        if (cover == "chalk_board" || cover == "correct_image" || cover == "incorrect_image" ||
                            (cover == "combat_answer_explanation" && name == "function_choice_label_0"))
                            continue;
                        under.insert(where + name + " under " + cover);
                    }
                // The toolkit's buttons keep their size: the text must fit inside.
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
                    const int room = b->width() - (qobject_cast<QCheckBox*>(b) ? static_cast<int>(22 * zoom) : static_cast<int>(6 * zoom));
                    if (QFontMetrics(b->font()).horizontalAdvance(b->text()) > room)
                        cut_off.insert(where + w->objectName().toStdString() + " (button)");
                }
            }
        }
    }
};

TEST_F(PseudoFit, EveryTextFitsItsPlaceAtEveryZoom) {
    EXPECT_EQ(walk_in("qps", PSEUDO_LOCALE_DIR), "");
    EXPECT_GT(texts_seen, 1000);
}

// The same run in each language the game has a catalogue for.
struct LanguageFit : PseudoFit, ::testing::WithParamInterface<std::string> {};

TEST_P(LanguageFit, EveryTextFitsItsPlaceAtEveryZoom) {
    EXPECT_EQ(walk_in(GetParam(), BUILT_LOCALE_DIR), "");
    // Each window as the run left it, to look at: build/screenshots/de-200-show_scores_form.png.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    for (const auto& [key, view] : views) {
        const auto cut = key.find(' ');
        const int percent = static_cast<int>(std::lround(std::stod(key.substr(0, cut)) * 100));
        if (percent != 100 && percent != 200) continue;
        view.surface->grab().save(QStringLiteral(SCREENSHOT_DIR "/%1-%2-%3.png")
                                      .arg(QString::fromStdString(GetParam()))
                                      .arg(percent)
                                      .arg(QString::fromStdString(key.substr(cut + 1))));
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, LanguageFit, ::testing::Values("de", "es", "fr", "pt_BR"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

#endif

}  // namespace
}  // namespace duo
