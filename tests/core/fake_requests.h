// Requests of a screen recorded for tests, with nothing carried out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/platform.h"
#include "ui/requests.h"

namespace duo::testing {

struct RecordingRequests : Requests {
    int reloads = 0, reloads_started = 0, stores = 0, quit_questions = 0, helps = 0, abouts = 0, ends = 0;
    std::optional<ScreenId> shown;
    bool quit_answer = false;  // what the quit question is answered
    bool last_keep_screen = false;

    void show(ScreenId next) override { shown = next; }
    void reload_board(bool start_problem) override {
        ++reloads;
        if (start_problem) ++reloads_started;
    }
    void store_game() override { ++stores; }
    std::vector<ProblemDone> problems;  // logged
    void log_problem(const ProblemDone& problem) override { problems.push_back(problem); }
    // Questions are answered at once: the quit question with quit_answer,
    // any other with `answer`.
    void ask_quit(bool keep_screen, std::function<void()> on_yes) override {
        ++quit_questions;
        last_keep_screen = keep_screen;
        if (quit_answer && on_yes) on_yes();
    }
    std::vector<MessageBox> boxes;
    Choice answer = Choice::ok;
    void ask(MessageBox box, std::function<void(Choice)> answered) override {
        boxes.push_back(std::move(box));
        if (answered) answered(answer);
    }
    std::vector<SaveQuestion> save_questions;
    std::filesystem::path save_answer;
    void ask_save_file(SaveQuestion question, std::function<void(std::filesystem::path)> chosen) override {
        save_questions.push_back(std::move(question));
        chosen(save_answer);
    }
    void open_help() override { ++helps; }
    void close_help() override { ++helps; }
    void show_about() override { ++abouts; }
    void end_program() override { ++ends; }
    std::vector<std::pair<ExtraWindow, bool>> windows;  // opened (true) or closed, in order
    void open_window(ExtraWindow w) override { windows.emplace_back(w, true); }
    void change_language(std::string code) override { languages.push_back(std::move(code)); }
    std::vector<std::string> languages;
    void close_window(ExtraWindow w) override { windows.emplace_back(w, false); }
    // File work is done at once, in order.
    std::vector<std::string> file_notes;
    void file_work(std::function<void()> work, std::function<void()> done, std::string note) override {
        file_notes.push_back(std::move(note));
        work();
        done();
    }
};

}  // namespace duo::testing
