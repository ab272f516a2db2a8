#include "shell/start_up.h"

#include "players/data_file.h"
#include "players/player_names.h"
#include "text/translation.h"

namespace duo {

namespace {

struct Found {
    FileOutcome prepared;
    std::string names_error;
    PlayerList list;
};

}  // namespace

FileJob start_up(Settings& settings, Platform& platform, std::function<void()> then) {
    auto found = std::make_shared<Found>();
    FileJob job;
    job.work = [found, storage = platform.storage()] {
        found->prepared = prepare_data_file(*storage);
        PlayerNames names = read_player_names(*storage);
        found->names_error = std::move(names.error);
        // Sorting a long list takes a while too: it is done here.
        found->list = player_list(std::move(names.names));
    };
    job.done = [found, &settings, &platform, then = std::move(then)] {
        const std::string& problem = !found->prepared.ok() ? found->prepared.error : found->names_error;
        if (!problem.empty()) {
            MessageBox box;
            box.title = _("Player data file");
            // TRANSLATORS: in a message box at the start; {1} says what went
            // wrong with the player data file.
            box.text = fill(_("{1}\n\nYou can play, but scores may not be kept."), {problem});
            box.icon = Icon::exclamation;
            // Read while the game goes on: nothing waits for the answer.
            platform.ask(box, [](Choice) {});
        }
        settings.player_names = std::move(found->list.names);
        settings.player_names_folded = std::move(found->list.folded);
        settings.player_name_count = static_cast<int>(settings.player_names.size());
        settings.player_names_read = true;
        if (then) then();
    };
    return job;
}

}  // namespace duo
