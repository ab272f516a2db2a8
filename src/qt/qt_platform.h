// The machine's services for the game, through Qt.
#pragma once

#include <QElapsedTimer>
#include <filesystem>
#include <memory>
#include <random>

#include "file_worker.h"
#include "players/folder_storage.h"
#include "ui/platform.h"

class QWidget;

namespace duo {

// Plays the game's wave files and its beep.
struct SoundService {
    virtual ~SoundService() = default;
    virtual void play_wave(std::string_view file) = 0;
    virtual void beep() = 0;
};

// A sound service that plays nothing (tests, or no audio at all).
struct SilentSound final : SoundService {
    void play_wave(std::string_view) override {}
    void beep() override {}
};

class QtPlatform final : public Platform {
public:
    explicit QtPlatform(std::filesystem::path working_dir);

    void set_sound(SoundService* sound) { sound_ = sound; }
    void set_dialog_parent(QWidget* parent) { dialog_parent_ = parent; }

    double seconds_since_midnight() override;
    double monotonic_seconds() override;
    std::string today_mm_dd_yyyy() override;
    LocalTime local_time() override;
    double random() override;
    void play_wave(std::string_view file) override;
    void beep() override;
    // A box of the window's look and zoom, modal but not waited on.
    void ask(const MessageBox& box, std::function<void(Choice)> answered) override;
    std::filesystem::path working_dir() override { return working_dir_; }
    std::shared_ptr<const Storage> storage() override { return storage_; }
    int screen_width() override;
    int screen_height() override;
    void ask_save_file(const SaveQuestion& question, std::function<void(std::filesystem::path)> chosen) override;
    std::string write_table_pdf(const std::filesystem::path& file, const TableDocument& table) override;
    // The data file is read and written on a thread of its own.
    void post_file_work(std::function<void()> work, std::function<void()> finished) override;
    void language_changed() override;
    // Runs after each piece of file work is taken: the windows show it.
    void set_after_file_work(std::function<void()> after) { files_.set_after_finished(std::move(after)); }
    // Ends the file thread once the work posted has run; false when it has
    // not ended within `wait_ms` (see FileWorker::stop).
    bool stop_file_work(int wait_ms) { return files_.stop(wait_ms); }

private:
    FileWorker files_;
    std::filesystem::path working_dir_;
    std::shared_ptr<const FolderStorage> storage_;  // the files in working_dir_
    QElapsedTimer monotonic_;
    std::mt19937 random_;  // seeded once, at start-up
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
    SoundService* sound_ = nullptr;
    QWidget* dialog_parent_ = nullptr;
};

}  // namespace duo
