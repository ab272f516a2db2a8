// What is kept of the view from one run to the next, and how it is taken
// back: the rule both front ends follow.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/view_memory.h"

namespace duo {
namespace {

using Kept = std::map<std::string, std::string>;

// Returns a KeptText lookup that reads from a map. The lambda holds `kept` by reference, so the
// map must outlive every lookup; each test here keeps it alive until after `restore_view`. A key
// that is absent gives nullopt, and a key that is present gives its value.
KeptText from(const Kept& kept) {
    return [&kept](std::string_view key) -> std::optional<std::string> {
        const auto it = kept.find(std::string(key));
        if (it == kept.end()) return std::nullopt;
        return it->second;
    };
}

TEST(ViewMemory, KeepsZoomLookAndTheLanguageOnceChosen) {
    Settings s;
    // With default Settings only zoom and contrast are kept, in that order. A language, once set,
    // is added as a third pair after them.
    EXPECT_EQ(view_to_keep(s), (std::vector<std::pair<std::string, std::string>>{
                                   {"view/zoom_percent", "100"}, {"view/high_contrast", "false"}}));
    s.zoom_percent = 175;
    s.high_contrast = true;
    s.language = "es";
    const std::vector<std::pair<std::string, std::string>> kept = view_to_keep(s);
    EXPECT_EQ(kept, (std::vector<std::pair<std::string, std::string>>{
                        {"view/zoom_percent", "175"}, {"view/high_contrast", "true"}, {"view/language", "es"}}));
    // What was kept comes back as it was.
    Settings back;
    // The pairs are loaded into a map keyed by name, so the order they were kept in no longer
    // matters when they are read back.
    const Kept stored(kept.begin(), kept.end());
    // Passing `otherwise` as false means the kept "true" alone has to turn high contrast on.
    restore_view(back, from(stored), false);
    EXPECT_EQ(back.zoom_percent, 175);
    EXPECT_TRUE(back.high_contrast);
    EXPECT_EQ(back.language, "es");
}

TEST(ViewMemory, WhatIsNoSuchValueIsLeftOut) {
    struct Case {
        Kept kept;
        // The fallback holds when no kept value reads as a boolean: "maybe" with true gives true,
        // while a readable "false" overrides true.
        bool otherwise;  // the look without a kept one
        int zoom;
        bool contrast;
        std::string language;
    };
    // Zoom 300 is accepted, but 900, 99, "abc", "150%" and "" all fall back to 100. "de_AT" and
    // "en" are kept, path-like or empty text is dropped, and keys without the "view/" prefix are
    // ignored.
    const Case cases[] = {
        {{}, false, 100, false, ""},
        {{}, true, 100, true, ""},
        {{{"view/high_contrast", "false"}}, true, 100, false, ""},
        {{{"view/high_contrast", "maybe"}}, true, 100, true, ""},
        {{{"view/zoom_percent", "300"}, {"view/high_contrast", "true"}}, false, 300, true, ""},
        {{{"view/zoom_percent", "900"}}, false, 100, false, ""},
        {{{"view/zoom_percent", "99"}}, false, 100, false, ""},
        {{{"view/zoom_percent", "abc"}}, false, 100, false, ""},
        {{{"view/zoom_percent", "150%"}}, false, 100, false, ""},
        {{{"view/zoom_percent", ""}}, false, 100, false, ""},
        {{{"view/language", "de_AT"}}, false, 100, false, "de_AT"},
        {{{"view/language", "en"}}, false, 100, false, "en"},
        {{{"view/language", "../../etc/passwd"}}, false, 100, false, ""},
        {{{"view/language", ""}}, false, 100, false, ""},
        {{{"zoom_percent", "200"}, {"language", "de"}}, false, 100, false, ""},
    };
    for (const Case& c : cases) {
        Settings s;
        // Each case starts from fresh Settings, so a value restored by an earlier case cannot leak
        // into a later one.
        restore_view(s, from(c.kept), c.otherwise);
        // The kept map is printed beside every failing expectation to show which case it came
        // from.
        const std::string trace = ::testing::PrintToString(c.kept);
        EXPECT_EQ(s.zoom_percent, c.zoom) << trace;
        EXPECT_EQ(s.high_contrast, c.contrast) << trace;
        EXPECT_EQ(s.language, c.language) << trace;
    }
}

}  // namespace
}  // namespace duo
