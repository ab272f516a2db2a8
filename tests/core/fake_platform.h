// A platform for tests: the clock is advanced by hand, the random source
// replays a script, and sounds and message boxes are recorded.
#pragma once

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "players/folder_storage.h"
#include "ui/platform.h"

namespace duo::testing {

struct FakePlatform : Platform {
    double now = 36000.0;  // 10:00:00
    double mono = 1000.0;
    std::string today = "05-13-1998";
    std::deque<double> script;  // random numbers still to come
    double fallback_random = 0.0;
    std::vector<std::string> sounds;  // wave files, and "beep"
    std::vector<MessageBox> boxes;
    std::deque<Choice> answers;
    // The data folder. Left empty, it is a temporary folder of the
    // platform's own, made when the game first asks for it and removed with
    // the platform.
    std::filesystem::path dir;

    void advance(double seconds) {
        now += seconds;
        mono += seconds;
    }

    double seconds_since_midnight() override { return now; }
    double monotonic_seconds() override { return mono; }
    std::string today_mm_dd_yyyy() override { return today; }
    // The local time a problem logged ends at.
    LocalTime local{1998, 5, 13, 10, 0, 0, 120};
    LocalTime local_time() override { return local; }
    double random() override {
        if (script.empty()) return fallback_random;
        double r = script.front();
        script.pop_front();
        return r;
    }
    void play_wave(std::string_view file) override { sounds.emplace_back(file); }
    void beep() override { sounds.emplace_back("beep"); }
    // Why the storage refuses what file work writes (empty: it keeps it).
    std::string refusal;
    std::string storage_refusal() override { return refusal; }
    // A box is answered at once from `answers` (none left: No, or OK),
    // unless questions are held: then it stays open, as a player who has
    // not answered yet keeps it, until the test answers it.
    bool hold_questions = false;
    std::deque<std::function<void()>> open_questions;
    void ask(const MessageBox& box, std::function<void(Choice)> answered) override {
        boxes.push_back(box);
        Choice c = box.buttons == Buttons::yes_no ? Choice::no : Choice::ok;
        if (!answers.empty()) {
            c = answers.front();
            answers.pop_front();
        }
        if (hold_questions) open_questions.push_back([answered = std::move(answered), c] { answered(c); });
        else answered(c);
    }
    // Answers the oldest open question, as scripted when it was asked.
    void answer_question() {
        auto answer = std::move(open_questions.front());
        open_questions.pop_front();
        answer();
    }
    std::filesystem::path working_dir() override {
        if (dir.empty()) dir = own_dir_.make();
        return dir;
    }
    std::shared_ptr<const Storage> storage() override { return std::make_shared<FolderStorage>(working_dir()); }
    int screen_width() override { return 1024; }
    int screen_height() override { return 768; }
    // Files to save to, answered in turn (none left: cancelled), and the PDFs written.
    std::deque<std::filesystem::path> save_answers;
    std::vector<SaveQuestion> save_questions;
    std::vector<std::pair<std::filesystem::path, TableDocument>> pdfs;
    std::string pdf_error;
    void ask_save_file(const SaveQuestion& q, std::function<void(std::filesystem::path)> chosen) override {
        save_questions.push_back(q);
        std::filesystem::path p;
        if (!save_answers.empty()) {
            p = save_answers.front();
            save_answers.pop_front();
        }
        if (hold_questions) open_questions.push_back([chosen = std::move(chosen), p] { chosen(p); });
        else chosen(p);
    }
    std::string write_table_pdf(const std::filesystem::path& file, const TableDocument& table) override {
        pdfs.emplace_back(file, table);
        return pdf_error;
    }
    // A machine with a print of its own (a browser's) takes the tables to print.
    bool own_print = false;
    std::vector<TableDocument> printed;
    bool print_table(const TableDocument& table) override {
        if (own_print) printed.push_back(table);
        return own_print;
    }

    // File work is done at once, unless held: then it waits, in order, until
    // the test finishes it, as a slow or hung disk would keep it waiting.
    bool hold_file_work = false;
    struct FileWork {
        std::function<void()> work, finished;
    };
    std::deque<FileWork> held_file_work;
    void post_file_work(std::function<void()> work, std::function<void()> finished) override {
        if (!hold_file_work) {
            work();
            finished();
            return;
        }
        held_file_work.push_back({std::move(work), std::move(finished)});
    }
    // Does the oldest piece of held file work and reports it finished.
    void finish_file_work() {
        if (held_file_work.empty()) throw std::logic_error("no file work is waiting");
        FileWork next = std::move(held_file_work.front());
        held_file_work.pop_front();
        next.work();
        next.finished();
    }

private:
    struct OwnFolder {
        std::filesystem::path path;
        OwnFolder() = default;
        OwnFolder(const OwnFolder&) = delete;
        OwnFolder& operator=(const OwnFolder&) = delete;
        ~OwnFolder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
        const std::filesystem::path& make() {
            std::string pattern = (std::filesystem::temp_directory_path() / "duo-platform-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the fake platform");
            path = pattern;
            return path;
        }
    } own_dir_;
};

}  // namespace duo::testing
