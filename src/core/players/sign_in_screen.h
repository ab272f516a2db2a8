// The sign-in screen: a first-time player types a name, a known player picks
// one from the list and resumes the settings of the last game on file.
#pragma once

#include <cstdint>

#include "engine/game_screen_of.h"
#include "players/data_file.h"
#include "players/player_names.h"
#include "players/sign_in_elements.h"
#include "text/translation.h"

namespace duo {

class SignInScreen final : public GameScreenOf<SignInElements> {
public:
    SignInScreen(Settings& settings, Platform& platform, Requests& requests);  // runs the load step

    bool reloading_form = false;

    // Events.
    void player_name_textbox_change(const std::string& text);
    void player_name_textbox_key_press(char key);
    void ok_button_click();
    void player_name_list_selection(int selected);
    void player_name_list_double_click(int selected);
    void player_name_list_key_press(char key);
    void player_search_textbox_change(const std::string& text);
    void player_search_textbox_key_press(char key);
    void exit_command_click();
    void close();
    // The start-up has read the list of players: the list shows them.
    void names_read();
    // Waiting on the data file: the list of players for a new name, or the
    // history of a known player. Meanwhile only Exit and the close box work.
    bool waiting() const { return waiting_; }

    // Screen
    const MenuBar* menu_bar() const override { return &screen.menu; }
    void handle(const Event& event) override;

private:
    // Escape is the screen's cancel key: it presses Exit.
    void escape_key() override { exit_command_click(); }
    void load();
    void fill_list();
    void sign_in_new_player();
    void sign_in_known_player();
    void restore(const PlayerHistory& history);
    void open_board();
    void refuse(const char* title, const char* text);

    PlayerList list_;
    bool waiting_ = false;
    bool new_player_waiting_ = false;
};

// What a known player waits for after choosing a name.
// TRANSLATORS: shown while the player's earlier games are read.
inline constexpr const char* reading_history_note = N_("Reading your earlier games\u2026");

// The messages of sign-in, looked up with _() when shown.
// TRANSLATORS: the title of sign-in's message boxes about the name typed.
inline constexpr const char* empty_name_title = N_("Name");
inline constexpr const char* empty_name_text = N_("You must enter your name to play!");
inline constexpr const char* name_taken_title = N_("Name Error");
inline constexpr const char* name_taken_text =
    N_("Sorry, your first name is already being used by another player.  Please enter your first and last name.");
inline constexpr const char* name_unfit_text =
    N_("Sorry, a name cannot contain a double quote (\") or a line break.  Please enter your name without them.");
inline constexpr const char* name_too_long_text =
    N_("Sorry, that name is too long.  Please enter a shorter name.");

}  // namespace duo
