// Nothing is cut off in a longer language: over a run through every screen
// in the pseudo-language (every text a third longer), each text of words
// fits its place at 100 % and at 200 %, shrunk where it must be.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QWidget>
#include <map>
#include <memory>
#include <set>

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
    int texts_seen = 0;

    void TearDown() override {
        views.clear();
        speak({});
        ScreenWalk::TearDown();
    }

    void look_at(Screen& s) override {
        for (double zoom : {1.0, 2.0}) {
            const std::string key = std::to_string(zoom) + " " + s.window().name;
            View& v = views[key];
            if (!v.surface) {
                v.surface = std::make_unique<QWidget>();
                v.surface->resize(static_cast<int>(s.window().width * zoom), static_cast<int>(s.window().height * zoom));
                v.renderer = std::make_unique<Renderer>(v.surface.get(), [](const Event&) {});
                v.renderer->set_view(zoom, Look::standard);
            }
            v.renderer->sync(s);
            const std::string where = (zoom == 1.0 ? "100 % " : "200 % ") + s.window().name + ": ";
            for (QWidget* w : v.surface->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(v.surface.get())) continue;
                if (w->property("textOverflow").isValid()) ++texts_seen;
                if (w->property("textOverflow").toBool()) {
                    cut_off.insert(where + w->objectName().toStdString());
                    continue;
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
    speak(choose_language("qps", nullptr, PSEUDO_LOCALE_DIR));
    ASSERT_EQ(language_in_use(), "qps");
    walk();
    std::string list;
    for (const auto& c : cut_off) list += c + "\n";
    EXPECT_EQ(list, "");
    EXPECT_GT(texts_seen, 1000);
}

// The same run in each language the game has a catalogue for.
struct LanguageFit : PseudoFit, ::testing::WithParamInterface<std::string> {};

TEST_P(LanguageFit, EveryTextFitsItsPlaceAtEveryZoom) {
    speak(choose_language(GetParam(), nullptr, BUILT_LOCALE_DIR));
    ASSERT_EQ(language_in_use(), GetParam());
    walk();
    std::string list;
    for (const auto& c : cut_off) list += c + "\n";
    EXPECT_EQ(list, "");
}

INSTANTIATE_TEST_SUITE_P(Installed, LanguageFit, ::testing::Values("de", "es"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

#endif

}  // namespace
}  // namespace duo
