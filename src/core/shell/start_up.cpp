#include "shell/start_up.h"

#include "players/data_file.h"

namespace duo {

void start_up(Settings& settings, Platform& platform) {
    const std::filesystem::path folder = platform.working_dir();
    FileOutcome prepared = prepare_data_file(folder);
    PlayerNames names = read_player_names(folder);
    const std::string& problem = !prepared.ok() ? prepared.error : names.error;
    if (!problem.empty()) {
        MessageBox box;
        box.title = "Player data file";
        box.text = problem + "\n\nYou can play, but scores may not be kept.";
        box.icon = Icon::exclamation;
        platform.message_box(box);
    }
    settings.player_names = std::move(names.names);
    settings.player_name_count = static_cast<int>(settings.player_names.size());
}

}  // namespace duo
