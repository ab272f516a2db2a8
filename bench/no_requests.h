// Requests for a screen run by a benchmark with no App around it: file work
// is done at once, and only whether a screen asked to be shown is kept.
#pragma once

#include <functional>
#include <string>

#include "ui/platform.h"
#include "ui/requests.h"

namespace duo::bench {

struct NoRequests final : Requests {
    bool shown = false;
    void show(ScreenId) override { shown = true; }
    void reload_board(bool) override {}
    void store_game() override {}
    void log_problem(const ProblemDone&) override {}
    void ask(MessageBox, std::function<void(Choice)>) override {}
    void ask_save_file(SaveQuestion, std::function<void(std::filesystem::path)>) override {}
    void ask_quit(bool, std::function<void()>) override {}
    void open_help() override {}
    void close_help() override {}
    void show_about() override {}
    void end_program() override {}
    void open_window(ExtraWindow) override {}
    void change_language(std::string) override {}
    void close_window(ExtraWindow) override {}
    void file_work(std::function<void()> work, std::function<void()> done, std::string) override {
        work();
        done();
    }
};

}  // namespace duo::bench
