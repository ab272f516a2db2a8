// The machine's services for the game in a browser. The page's JavaScript
// (web/src/main.js) gives what only it has: the clock and the date, the
// sounds (Web Audio), the questions (modal dialogs), the size of the screen
// and downloads. The player's files are the page's (page_storage.h); file
// work runs one piece per task of the page, since the page has no threads.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "page_storage.h"
#include "ui/platform.h"

namespace duo::web {

class WebPlatform final : public Platform {
public:
    // `seed` starts the random source: the page passes a fresh one, tests a
    // fixed one. `storage` holds the player's files, loaded by the page.
    WebPlatform(std::uint32_t seed, std::shared_ptr<PageStorage> storage);

    double seconds_since_midnight() override;
    double monotonic_seconds() override;
    std::string today_mm_dd_yyyy() override;
    LocalTime local_time() override;
    double random() override;
    void play_wave(std::string_view file) override;
    void beep() override;
    void ask(const MessageBox& box, std::function<void(Choice)> answered) override;
    std::filesystem::path working_dir() override { return downloads_dir(); }
    std::shared_ptr<const Storage> storage() override { return storage_; }
    int screen_width() override;
    int screen_height() override;
    void ask_save_file(const SaveQuestion& question, std::function<void(std::filesystem::path)> chosen) override;
    void post_file_work(std::function<void()> work, std::function<void()> finished) override;
    std::string storage_refusal() override { return refusal_; }
    void language_changed() override;
    // The browser's print, which offers a PDF too: the page shows the table
    // alone for it.
    bool print_table(const TableDocument& table) override;

    // The page's answer to question `id`: a Choice, or for a save question
    // the file name the player gave ("" when cancelled). False when no such
    // question waits.
    bool answer(int id, Choice choice);
    bool answer_save(int id, const std::string& file_name);
    // Runs the oldest piece of file work, then has the page keep what it
    // appended in the browser's storage; false when none waits, or when the
    // last piece is still being kept. The page calls it from a task of its
    // own for each piece it is told about.
    bool pump_file_work();
    // The page has kept what the last piece appended (`kept`), or the
    // storage refused it, and then it is taken back: the piece's `finished`
    // runs, knowing which.
    void file_work_kept(bool kept);
    // Hands a file of the player's to the page as a download, byte for byte.
    void download_file(std::string_view file);
    // Files saved to where the player chose are handed to the page as
    // downloads once they are written, and then removed here.
    void hand_over_downloads();

    // Where the files the player saves are written before they are
    // downloaded.
    static std::filesystem::path downloads_dir() { return "/downloads"; }

private:
    struct Work {
        std::function<void()> work, finished;
    };
    std::shared_ptr<PageStorage> storage_;
    std::vector<PageStorage::Piece> keeping_;  // what the page is asked to keep
    std::mt19937 random_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
    int next_question_ = 1;
    std::map<int, std::function<void(Choice)>> questions_;
    std::map<int, std::function<void(std::filesystem::path)>> save_questions_;
    std::deque<Work> file_work_;
    bool writing_back_ = false;       // a piece's appends wait for the browser's storage
    std::function<void()> finishing_;  // that piece's `finished`
    std::string refusal_;             // why the storage refused the last piece, or empty
    std::vector<std::filesystem::path> downloads_;  // chosen, not handed over yet
};

}  // namespace duo::web
