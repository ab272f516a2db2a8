// Which wave file each sound operation plays, and which ones ignore the
// Sound Off setting.
#include "players/folder_storage.h"
#include "engine/sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace duo {
namespace {

// Records what was played; every other service is unused here.
struct RecordingPlatform : Platform {
    std::vector<std::string> played;  // wave file names, "<beep>" for the beep
    double seconds_since_midnight() override { return 0; }
    double monotonic_seconds() override { return 0; }
    std::string today_mm_dd_yyyy() override { return "01-01-2000"; }
    duo::LocalTime local_time() override { return {2000, 1, 1, 0, 0, 0, 0}; }
    double random() override { return 0; }
    void play_wave(std::string_view file) override { played.emplace_back(file); }
    void beep() override { played.emplace_back("<beep>"); }
    // Answers every question with OK at once, inside the call.
    void ask(const MessageBox&, std::function<void(Choice)> answered) override { answered(Choice::ok); }
    std::filesystem::path working_dir() override { return {}; }
    std::shared_ptr<const duo::Storage> storage() override { return std::make_shared<duo::FolderStorage>(working_dir()); }
    int screen_width() override { return 1024; }
    int screen_height() override { return 768; }
};

// Each operation takes the settings and the platform, so one loop can run every row the same way.
struct SoundCase {
    const char* name;
    void (*operation)(const Settings&, Platform&);
    const char* file;
    bool plays_with_sound_off;
};

const SoundCase sound_cases[] = {
    {"click", play_click_sound, "Musica.wav", false},
    {"help OK click", play_help_ok_click_sound, "Musica.wav", true},
    {"correct", play_correct_sound, "tada.wav", false},
    {"wrong", play_wrong_sound, "m_error.wav", false},
    {"new problem", play_new_problem_sound, "laserppt.wav", true},
    {"game over", play_game_over_sound, "cheer.wav", false},
    {"title", play_title_sound, "drumroll.wav", true},
    {"applause", play_applause_sound, "5applaus.wav", false},
    {"promotion", play_promotion_sound, "ds9sting.wav", true},
    {"beep", sound_beep, "<beep>", false},
};

TEST(Sounds, EachOperationPlaysItsFileAndOnlySomeIgnoreSoundOff) {
    // Each operation runs twice, with sound on and off, on a fresh platform, so played holds only
    // that call. With sound off, only the help OK click, new problem, title and promotion sounds
    // still play.
    for (const SoundCase& c : sound_cases) {
        for (bool sound_on : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (sound_on ? ", sound on" : ", sound off"));
            Settings settings;
            settings.sound_on = sound_on;
            RecordingPlatform platform;
            c.operation(settings, platform);
            if (sound_on || c.plays_with_sound_off) {
                EXPECT_EQ(platform.played, std::vector<std::string>{c.file});
            } else {
                EXPECT_TRUE(platform.played.empty());
            }
        }
    }
}

}  // namespace
}  // namespace duo
