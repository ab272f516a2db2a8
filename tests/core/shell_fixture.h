// A run of the App on the fake platform, in a folder of the test's own, with
// helpers to send events to its windows.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "fake_platform.h"
#include "shell/app.h"

namespace duo::testing {

struct ShellFixture : ::testing::Test {
    FakePlatform platform;
    std::unique_ptr<App> app;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "duo-shell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        platform.dir = pattern;
    }
    void TearDown() override {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(platform.dir, ec);
    }

    void start(ScreenId first) { app = std::make_unique<App>(platform, first); }

    void send(Event::Kind kind, const std::string& element = "", Slot slot = Slot::main, int index = -1) {
        Event e;
        e.kind = kind;
        e.element = element;
        e.index = index;
        app->dispatch(e, slot);
    }
    void menu(const std::string& name, int index = -1) { send(Event::Kind::menu, name, Slot::main, index); }
    void close(Slot slot) { send(Event::Kind::close, "", slot); }
    void click(Slot slot, const std::string& element) { send(Event::Kind::click, element, slot); }

    // Lets `seconds` pass on the clock, ticking every 100 ms as the window does.
    void run_for(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            platform.advance(0.1);
            app->tick(100);
        }
    }

    std::filesystem::path data_file() const { return platform.dir / "amath.txt"; }
};

}  // namespace duo::testing
