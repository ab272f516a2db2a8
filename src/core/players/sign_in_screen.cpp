/*
 * Runs the sign-in screen: a new name typed in the text box or a known name picked from the list
 * leads to the board. The list shows the known names, filtered by the search box; a known player's
 * last game is read from storage in background file work, and restore copies its settings before
 * open_board. While a read is pending, waiting_ holds back most events in handle, but text and
 * selection changes still reach the elements. Setting reloading_form before showing the board
 * keeps close from asking to quit.
 */
#include "players/sign_in_screen.h"

#include "engine/menu_bar.h"

#include <algorithm>
#include <memory>

#include "engine/sounds.h"
#include "players/player_names.h"
#include "text/translation.h"

namespace duo {


SignInScreen::SignInScreen(Settings& s, Platform& p, Requests& r) : GameScreenOf(s, p, r) { load(); }

void SignInScreen::load() {
    reloading_form = false;
    screen.ok_button.pointer = Pointer::hand;
    screen.exit_command.pointer = Pointer::hand;
    // Centred on the desktop.
    screen.window.centre(platform.screen_width(), platform.screen_height());
    // The list as the start-up left it; a list made elsewhere is sorted here.
    const auto count = std::min(static_cast<std::size_t>(std::max(0, settings.player_name_count)),
                                settings.player_names.size());
    // Folded names can be reused only when they pair one-to-one with the names kept; otherwise
    // player_list rebuilds the list.
    if (settings.player_names_folded.size() == count) {
        list_.names.assign(settings.player_names.begin(), settings.player_names.begin() + count);
        list_.folded = settings.player_names_folded;
    } else {
        list_ = player_list({settings.player_names.begin(), settings.player_names.begin() + count});
    }
    fill_list();
    // The typing starts in the text box.
    ++screen.player_name_textbox.focus;
}

// Called once the start-up has read the names; a sign-in held back for this read runs now, against
// the full list.
void SignInScreen::names_read() {
    list_ = PlayerList{settings.player_names, settings.player_names_folded};
    fill_list();
    if (!new_player_waiting_) return;
    new_player_waiting_ = false;
    waiting_ = false;
    sign_in_new_player();
}

void SignInScreen::fill_list() {
    ListBox& list = screen.player_name_list;
    // The chosen entry is kept by its text, since refiltering renumbers the list.
    const std::string chosen = list.selected >= 0 ? list.entries[list.selected] : std::string();
    list.entries = names_containing(list_, screen.player_search_textbox.text);
    // A chosen name stays chosen while it is listed.
    list.selected = -1;
    if (!chosen.empty()) {
        const auto at = std::find(list.entries.begin(), list.entries.end(), chosen);
        // If "Anna" was entry 2 and the new filter lists it at position 1, selected becomes 1; if
        // it is gone, selected stays -1.
        if (at != list.entries.end()) list.selected = static_cast<int>(at - list.entries.begin());
    }
}

void SignInScreen::player_search_textbox_change(const std::string& text) {
    screen.player_search_textbox.text = text;
    fill_list();
}

void SignInScreen::player_search_textbox_key_press(char key) {
    // Enter picks the one name found.
    if (key != '\r' || screen.player_name_list.entries.size() != 1) return;
    screen.player_name_list.selected = 0;
    sign_in_known_player();
}

void SignInScreen::player_name_textbox_change(const std::string& text) {
    screen.player_name_textbox.text = text;
    // Any edit enables OK again after refuse has disabled it.
    screen.ok_button.enabled = true;
}

void SignInScreen::player_name_textbox_key_press(char key) {
    if (key == '\r') sign_in_new_player();
}

void SignInScreen::ok_button_click() {
    if (screen.ok_button.enabled) sign_in_new_player();
}

void SignInScreen::refuse(const char* title, const char* text) {
    MessageBox box;
    box.title = _(title);
    box.text = _(text);
    box.icon = Icon::exclamation;
    // The answer is ignored; whatever the choice, OK stays disabled until the next edit and the
    // typing returns to the name box.
    requests.ask(std::move(box), [this](Choice) {
        screen.ok_button.enabled = false;
        ++screen.player_name_textbox.focus;
    });
}

void SignInScreen::sign_in_new_player() {
    const std::string& name = screen.player_name_textbox.text;
    if (name.empty()) return refuse(empty_name_title, empty_name_text);
    // A name is new only once every known name is read.
    if (!settings.player_names_read) {
        // Both flags are set, so handle holds back input until names_read retries this sign-in.
        new_player_waiting_ = waiting_ = true;
        return;
    }
    // The checks run in this order, so an empty name is refused before the names are read, and a
    // taken name before its characters or length are checked.
    if (listed_ignoring_case(list_, name)) return refuse(name_taken_title, name_taken_text);
    // The data file cannot carry these: better said now than after a whole game.
    if (name.find_first_of("\"\r\n") != std::string::npos) return refuse(empty_name_title, name_unfit_text);
    if (name.size() > static_cast<std::size_t>(max_player_name_bytes))
        return refuse(empty_name_title, name_too_long_text);
    play_click_sound(settings, platform);
    settings.player_name = name;
    settings.player_first_name = display_name(name);
    // Marks the screen as leaving on purpose, so the close that follows does not ask to quit.
    reloading_form = true;
    requests.show(ScreenId::board);
}

void SignInScreen::player_name_list_selection(int selected) {
    const int count = static_cast<int>(screen.player_name_list.entries.size());
    // Out-of-range indexes clear the choice: with 3 entries, 3 or -1 both give -1.
    screen.player_name_list.selected = selected >= 0 && selected < count ? selected : -1;
}

void SignInScreen::player_name_list_double_click(int selected) {
    player_name_list_selection(selected);
    if (screen.player_name_list.selected >= 0) sign_in_known_player();
}

void SignInScreen::player_name_list_key_press(char key) {
    // Enter with no name selected does nothing.
    if (key == '\r' && screen.player_name_list.selected >= 0) sign_in_known_player();
}

void SignInScreen::sign_in_known_player() {
    play_click_sound(settings, platform);
    settings.player_name = screen.player_name_list.entries[screen.player_name_list.selected];
    settings.player_first_name = display_name(settings.player_name);
    // The player's last game that the menus could have set decides.
    waiting_ = true;
    // The work and its completion share one history: the work fills it in the background, and the
    // completion reads it after the work ends.
    auto history = std::make_shared<PlayerHistory>();
    requests.file_work(
        [history, storage = platform.storage(), name = settings.player_name] {
            *history = read_player_history(*storage, name);
        },
        [this, history] { restore(*history); }, _(reading_history_note));
}

void SignInScreen::restore(const PlayerHistory& history) {
    waiting_ = false;
    // A failed read still opens the board, keeping the settings as they were, once the message has
    // been answered.
    if (!history.ok()) {
        MessageBox box;
        box.title = _("Player data file");
        // TRANSLATORS: in a message box; {1} says why the player's earlier
        // games could not be read.
        box.text = fill(_("{1}\n\nYou start with the first game."), {history.error});
        box.icon = Icon::exclamation;
        // The board follows once the player has read why.
        requests.ask(std::move(box), [this](Choice) { open_board(); });
        return;
    }
    if (history.last) {
        const PlayerRecord& last = *history.last;
        settings.game_number = last.game_number;
        settings.time_trial_game = last.time_trial_game;
        settings.hint_delay = last.hint_delay;
        settings.way_to_play = last.way_to_play;
        // Only ever set here, never cleared, so an intro once shown stays marked.
        if (history.played_figure_formula) settings.figure_intro_shown = true;
        settings.first_intro_pending = false;
    }
    open_board();
}

void SignInScreen::open_board() {
    // The game option follows the kind of game restored; then the board.
    settings.game_option = settings.time_trial_game ? time_trial_game_option : ten_problem_game;
    reloading_form = true;
    requests.show(ScreenId::board);
}

void SignInScreen::exit_command_click() {
    play_click_sound(settings, platform);
    requests.ask_quit(true);
}

void SignInScreen::close() {
    if (!reloading_form) requests.ask_quit(false);
}

void SignInScreen::handle(const Event& e) {
    using K = Event::Kind;
    // Close, menu and window keys come first, so they work even while waiting.
    if (e.kind == K::close) return close();
    if (e.kind == K::menu) {
        open_window_command(requests, e.element);
        return;
    }
    if (window_key(e)) return;
    // Exit is checked before the waiting gate, so it works while the history is read.
    if (e.kind == K::click && e.element == "exit_command") return exit_command_click();
    if (e.element == "player_search_textbox") {
        if (e.kind == K::text_change) return player_search_textbox_change(e.text);
        // The search box always filters, but Enter cannot sign in while a read is pending.
        if (e.kind == K::key_press && !waiting_) return player_search_textbox_key_press(e.key);
        return;
    }
    // What the player typed or chose still reaches the screen; nothing
    // more happens until the file has answered.
    if (waiting_ && e.kind != K::text_change && e.kind != K::selection_change) return;
    if (e.element == "player_name_textbox") {
        if (e.kind == K::text_change) return player_name_textbox_change(e.text);
        if (e.kind == K::key_press) return player_name_textbox_key_press(e.key);
        return;
    }
    if (e.element == "player_name_list") {
        if (e.kind == K::selection_change) return player_name_list_selection(e.selected);
        if (e.kind == K::double_click) return player_name_list_double_click(e.selected);
        if (e.kind == K::key_press) return player_name_list_key_press(e.key);
        return;
    }
    if (e.kind != K::click) return;
    if (e.element == "ok_button") return ok_button_click();
    if (e.element == "exit_command") return exit_command_click();
}

}  // namespace duo
