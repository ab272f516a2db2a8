/*
 * Builds the menu bar that the game board and the score summary share, brings its ticks and
 * enabled items in line with the settings, and carries out the item a player picks. Each item is
 * known by a name and an index, and menu.find looks it up by both. make_menu_bar builds the tree.
 * apply_menu_state then fills in the language list and sets every tick from Settings, so it must
 * run before the bar is shown. menu_command passes a pick to each handler in turn, and only a
 * setting change asks for the board to be loaded afresh.
 */
#include "engine/menu_bar.h"

#include <array>
#include <string>

#include "engine/catalogue.h"
#include "engine/language_menu.h"
#include "engine/view_menu.h"
#include "text/translation.h"

namespace duo {

namespace {

// An index of -1 marks an item that has no index; help_topic_of and menu.find match on that -1.
MenuItem item(std::string name, std::string caption, int index = -1) {
    MenuItem m;
    m.name = std::move(name);
    m.caption = std::move(caption);
    m.index = index;
    return m;
}

MenuItem submenu(std::string name, std::string caption, std::vector<MenuItem> children) {
    MenuItem m = item(std::move(name), std::move(caption));
    m.children = std::move(children);
    return m;
}

// Read by level_caption at position level minus 1, for levels 1 to 7 only.
const std::array<const char*, 7> board_level_captions = {
    // TRANSLATORS: the items of the menu Level > Algebra Game on the game board.
    N_("Level 1  either of two functions"),  N_("Level 2  any of three functions"),
    N_("Level 3  any of four functions"),    N_("Level 4  any of five functions"),
    N_("Level 5 - any of six functions"),    N_("Level 6 - any of seven functions"),
    N_("Level 7 - any of eight functions"),
};
const std::array<const char*, 7> summary_level_captions = {
    // TRANSLATORS: the items of the menu Level > Algebra Game on the score summary.
    N_("Level  1  Either of two functions."), N_("Level  2  Any of three functions"),
    N_("Level  3  Any of four functions"),    N_("Level  4  Any of five functions"),
    N_("Level  5  Any of six functions"),     N_("Level  6  Any of seven functions"),
    N_("Level  7  Any of eight functions"),
};

// Takes levels 1 to 21. Levels 1 to 7 come from the table for the style, and 8, 9, 10 and 21 have
// fixed texts. Levels 11 to 20 use the plural form with i + 1 functions, so i = 12 gives "Level 12
// -  any of 13 functions".
std::string level_caption(MenuStyle style, int i) {
    if (i <= 7) return _((style == MenuStyle::board ? board_level_captions : summary_level_captions)[i - 1]);
    if (i == 8) return _("Level 8 -  any of nine functions");
    if (i == 9) return _("Level 9 - any of ten functions");
    if (i == 10) return _("Level 10 - any of 11 functions");
    if (i == 21) return _("Level 21 - Numerion! More Parameters");
    // TRANSLATORS: an item of the menu Level > Algebra Game; {1} is the level's number (11 to 20)
    // and {2} the number of its functions (12 to 21).
    return fill(n_("Level {1} -  any of {2} functions", "Level {1} -  any of {2} functions",
                   static_cast<unsigned long>(i + 1)),
                {std::to_string(i), std::to_string(i + 1)});
}

// Takes indices 0 to 12; index i stands for 5 * i + 5 seconds, so i = 3 gives "20 Seconds".
// Indices 0, 5 and 12 have fixed texts, and 12 means No Hint. apply_menu_state and
// apply_menu_command use the same index-to-seconds rule.
std::string hint_delay_caption(MenuStyle style, int i) {
    if (i == 0) return _("5  Seconds");
    if (i == 5) return style == MenuStyle::board ? _("30 seconds") : _("30 Seconds");
    if (i == 12) return _("No Hint");
    const int seconds = 5 * i + 5;
    // TRANSLATORS: an item of the menu Settings > Hint Delay; {1} is the number of seconds (10 to
    // 60). English says "Seconds" for one second too.
    return fill(n_("{1} Seconds", "{1} Seconds", static_cast<unsigned long>(seconds)), {std::to_string(seconds)});
}

// The Exit item on the board and on the summary; the front end knows
// every item by its name.
constexpr std::string_view board_exit_item = "exit_menu";
// The two names differ only in letter case; is_exit_item accepts either.
constexpr std::string_view summary_exit_item = "Exit_menu";

// A null parent, an item that find did not locate, leaves everything unchanged.
void set_children_checked(MenuItem* parent, bool checked) {
    if (parent)
        for (auto& child : parent->children) child.checked = checked;
}

}  // namespace

// Bar order: Level, Ways To Play, Options, Settings, View, Progress, Help, Exit. Several item
// names depend on the style, and apply_menu_command and help_topic_of turn the indices into
// settings.
MenuBar make_menu_bar(MenuStyle style) {
    const bool board = style == MenuStyle::board;
    MenuBar bar;

    std::vector<MenuItem> levels, functions, ways, delays;
    // Level items count from 1: index i becomes game number i + 201, so level 1 is game 202.
    for (int i = 1; i <= 21; ++i) levels.push_back(item("levelxy_menu", level_caption(style, i), i));
    for (int i = 0; i <= 20; ++i)
        functions.push_back(item("functionxy_menu", catalogue::function_menu_caption(i + 1), i));
    const std::array<const char*, 3> way_captions = {N_("Calculate Value"), N_("Choose Formula"),
                                                     N_("Figure Formula and Calculate")};
    // The index equals the WayToPlay value: 0 Calculate Value, 1 Choose Formula, 2 Figure Formula
    // and Calculate.
    for (int i = 0; i < 3; ++i) ways.push_back(item("ways_play_menu", _(way_captions[i]), i));
    for (int i = 0; i <= 12; ++i) delays.push_back(item("hint_delay_menu", hint_delay_caption(style, i), i));

    // The board names this menu "level_menu" and the summary "Level_menu".
    bar.items.push_back(submenu(board ? "level_menu" : "Level_menu", p_("menu", "Level"),
                                {submenu("algebra_game_menu", _("Algebra Game"), std::move(levels)),
                                 submenu("individualxy_menu", _("Individual Function Practice Game"),
                                         std::move(functions))}));
    bar.items.push_back(submenu("ways_menu", _("Ways To Play"), std::move(ways)));
    bar.items.push_back(submenu("Options_menu", p_("menu", "Options"),
                                {item("Ten_Problem_Game_Menu", _("Ten Problem Game")),
                                 item("Time_Trial_Menu", _("Time Trial Game")),
                                 item("combat_menu", _("Combat! Duomara Game"))}));
    // The language submenu starts with English alone, so it is disabled until apply_menu_state
    // rebuilds it.
    bar.items.push_back(submenu(
        "settings_menu", p_("menu", "Settings"),
        {submenu("sound_menu", p_("menu", "Sound"),
                 {item("sound_control_menu", p_("menu", "On"), 0),
                  item("sound_control_menu", p_("menu", "Off"), 1)}),
         submenu("hint_delay_list", _("Hint Delay"), std::move(delays)),
         // Filled with the installed languages by apply_menu_state.
         make_language_menu({"en"})}));
    // Zoom and the high-contrast look, where a desktop keeps them.
    bar.items.push_back(make_view_menu());

    // Where the board and summary names differ, help_topic_of lists both spellings with the same
    // topic.
    std::vector<MenuItem> help = {
        item("beginners_menu", _("Instructions For Beginners")),
        item("instructions_menu", board ? _(" General Description") : _("General Description")),
        item(board ? "scoring_menu" : "Scoring_menu", p_("menu", "Scoring")),
        item("combat_game_instructions_menu", _("Combat! Game Instructions")),
        item(board ? "browsing_menu" : "browse_menu", _("Browsing (recommended)")),
        item(board ? "alg_menu" : "algebra_menu", board ? _("What is algebra?") : _("What Is Algebra?")),
        item("why_play_menu", _("Why Play?")),
        item(board ? "suggestions_menu" : "Suggestions_menu", _("Game Tips and Strategies")),
    };
    // Only the board has the Glossary; def_menu index 0 opens topic 2 and index 1 opens topic 3.
    if (board)
        help.push_back(submenu("glossary_menu", p_("menu", "Glossary"),
                               {item("def_menu", _("Absolute Value"), 0), item("def_menu", _("Drop Remainder"), 1)}));
    // Progress goes in before Help and includes My Progress.
    bar.items.push_back(make_progress_menu(true));
    // Added after the glossary, so About is the last Help item on both screens.
    help.push_back(item("about_menu", board ? _("About Algebra - Duomara") : _("About Algebra Duomara")));
    bar.items.push_back(submenu(board ? "help_menu" : "Help_menu", p_("menu", "Help"), std::move(help)));
    // Exit is added last, so it ends the bar.
    bar.items.push_back(item(std::string(board ? board_exit_item : summary_exit_item), p_("menu", "Exit")));
    return bar;
}

// Without My Progress, the menu holds Class Overview alone.
MenuItem make_progress_menu(bool with_my_progress) {
    std::vector<MenuItem> items;
    if (with_my_progress) items.push_back(item("my_progress_menu", _("My Progress")));
    items.push_back(item("class_overview_menu", _("Class Overview")));
    return submenu("progress_menu", p_("menu", "Progress"), std::move(items));
}

bool open_window_command(Requests& requests, std::string_view name) {
    if (name == "my_progress_menu") requests.open_window(ExtraWindow::progress);
    else if (name == "class_overview_menu") requests.open_window(ExtraWindow::class_overview);
    else return false;
    return true;
}

// Scans the table for an exact match on both name and index. Items without an index must arrive
// with index -1. For example, ("def_menu", 1) gives 3. Returns 0 on no match, and
// open_help_command takes 0 to mean the item is not a help item.
int help_topic_of(std::string_view name, int index) {
    struct Topic {
        std::string_view name;
        int index;
        int topic;
    };
    static constexpr Topic topics[] = {
        {"beginners_menu", -1, 1},   {"def_menu", 0, 2},          {"def_menu", 1, 3},
        {"browsing_menu", -1, 7},    {"browse_menu", -1, 7},      {"alg_menu", -1, 12},
        {"algebra_menu", -1, 12},    {"instructions_menu", -1, 16}, {"scoring_menu", -1, 17},
        {"Scoring_menu", -1, 17},    {"why_play_menu", -1, 18},   {"suggestions_menu", -1, 20},
        {"Suggestions_menu", -1, 20}, {"combat_game_instructions_menu", -1, 21},
    };
    for (const Topic& t : topics)
        if (t.name == name && t.index == index) return t.topic;
    return 0;
}

bool open_help_command(Settings& settings, Requests& requests, std::string_view name, int index) {
    // The topic is stored in the settings before the help window is requested.
    if (const int topic = help_topic_of(name, index)) {
        settings.help_topic = topic;
        requests.open_help();
        return true;
    }
    if (name != "about_menu") return false;
    requests.show_about();
    return true;
}

// Uses the items with -> without checking for null, so the bar must come from make_menu_bar. The
// only exceptions are the level and function ticks and the language list, which are checked.
void apply_menu_state(MenuBar& menu, Settings& s) {
    // Choose Formula needs at least Algebra Game level 2.
    menu.find("ways_play_menu", 1)->enabled = s.game_number > 202;
    // While Choose Formula is the way to play, practice and levels 1 and 2 are out of reach.
    const bool choosing = s.way_to_play == choose_formula;
    menu.find("individualxy_menu")->enabled = !choosing;
    menu.find("levelxy_menu", 1)->enabled = !choosing;
    menu.find("levelxy_menu", 2)->enabled = !choosing;
    // Hints exist only in Figure Formula and Calculate.
    menu.find("hint_delay_list")->enabled = s.way_to_play == figure_formula;
    // A Time Trial allows no hint sooner than 30 seconds.
    const bool time_trial = s.game_option == time_trial_game_option;
    // no_hint is 1000, so No Hint is never raised to 30.
    if (time_trial && s.hint_delay < 30) s.hint_delay = 30;
    // Indices 0 to 4 are 5 to 25 seconds, all shorter than a Time Trial allows.
    for (int i = 0; i <= 4; ++i) menu.find("hint_delay_menu", i)->enabled = !time_trial;
    // The ticks of the hint delay, the way to play, the game and the sound.
    for (int i = 0; i <= 11; ++i) menu.find("hint_delay_menu", i)->checked = (i + 1) * 5 == s.hint_delay;
    menu.find("hint_delay_menu", 12)->checked = s.hint_delay == no_hint;
    for (int i = 0; i < 3; ++i) menu.find("ways_play_menu", i)->checked = i == s.way_to_play;
    // Clears every level and function tick first, so at most one stays ticked. Game 105 ticks
    // functionxy_menu index 4, and game 203 ticks levelxy_menu index 2. A number that has no item
    // ticks nothing.
    set_children_checked(menu.find("algebra_game_menu"), false);
    set_children_checked(menu.find("individualxy_menu"), false);
    if (is_practice_game(s.game_number)) {
        if (auto* m = menu.find("functionxy_menu", s.game_number - 101)) m->checked = true;
    } else if (auto* m = menu.find("levelxy_menu", s.game_number - 201)) {
        m->checked = true;
    }
    menu.find("sound_control_menu", 0)->checked = s.sound_on;
    menu.find("sound_control_menu", 1)->checked = !s.sound_on;
    // The Options menu: one of its three games is ticked.
    menu.find("combat_menu")->checked = s.combat_game;
    // A combat game takes the tick even when time_trial_game is set, so exactly one game is
    // ticked.
    menu.find("Time_Trial_Menu")->checked = !s.combat_game && s.time_trial_game;
    menu.find("Ten_Problem_Game_Menu")->checked = !s.combat_game && !s.time_trial_game;
    // The View menu.
    apply_view_state(menu, s);
    // The Language menu lists the installed languages.
    if (MenuItem* list = menu.find("language_list"); list && list->children.size() != s.languages.size())
        *list = make_language_menu(s.languages);
    // Runs after the rebuild, so newly built language items also get their tick.
    apply_language_state(menu, s.languages);
}

// Each index is range-checked; a known name with an out-of-range index returns none. Every other
// accepted command returns reload.
MenuEffect apply_menu_command(Settings& s, MenuBar& menu, std::string_view name, int index) {
    if (name == "ways_play_menu" && index >= 0 && index <= 2) {
        s.way_to_play = index;
    } else if (name == "levelxy_menu" && index >= 1 && index <= 21) {
        // Levels 1 to 21 become games 202 to 222, and 222 is level 21.
        s.game_number = static_cast<std::int16_t>(index + 201);
    } else if (name == "functionxy_menu" && index >= 0 && index <= 20) {
        s.game_number = static_cast<std::int16_t>(index + 101);
    } else if (name == "Ten_Problem_Game_Menu") {
        s.time_trial_game = false;
        s.combat_game = false;
        s.game_option = ten_problem_game;
    } else if (name == "Time_Trial_Menu") {
        s.time_trial_game = true;
        s.combat_game = false;
        s.game_option = time_trial_game_option;
    } else if (name == "combat_menu") {
        s.combat_game = true;
        s.time_trial_game = false;
        s.game_option = combat_game_option;
    } else if (name == "hint_delay_menu" && index >= 0 && index <= 12) {
        // Index 12 gives no_hint; any other index gives 5 * index + 5, so index 3 gives 20
        // seconds.
        s.hint_delay = static_cast<std::int16_t>(index == 12 ? no_hint : 5 * index + 5);
    } else if (name == "sound_control_menu" && (index == 0 || index == 1)) {
        s.sound_on = index == 0;
        // The sound switch does not reload, so no later apply_menu_state will run; its ticks are
        // set here instead.
        menu.find("sound_control_menu", 0)->checked = s.sound_on;
        menu.find("sound_control_menu", 1)->checked = !s.sound_on;
        return MenuEffect::stays;
    } else {
        return MenuEffect::none;
    }
    return MenuEffect::reload;
}

bool is_exit_item(std::string_view name) { return name == board_exit_item || name == summary_exit_item; }

// The order of the handlers matters. Each returns false for names it does not own. Exit is tested
// before the setting commands, and only a reload result reaches reload_board. The name and index
// must match an item that exists and is enabled, so, for example, hint delays disabled in a Time
// Trial are refused.
MenuOutcome menu_command(Settings& settings, Requests& requests, MenuBar& menu, std::string_view name, int index) {
    // A disabled item cannot be chosen.
    if (const MenuItem* item = menu.find(name, index); !item || !item->enabled) return MenuOutcome::done;
    if (open_help_command(settings, requests, name, index)) return MenuOutcome::done;
    if (open_window_command(requests, name)) return MenuOutcome::done;
    if (view_menu_command(settings, menu, name, index)) return MenuOutcome::done;
    // A language item gives a catalogue code, which is passed on as a request to change the
    // language.
    if (const auto language = language_menu_command(settings.languages, name, index)) {
        requests.change_language(*language);
        return MenuOutcome::done;
    }
    if (is_exit_item(name)) return MenuOutcome::exit;
    // none and stays both end here without a reload.
    if (apply_menu_command(settings, menu, name, index) != MenuEffect::reload) return MenuOutcome::done;
    requests.reload_board();
    return MenuOutcome::reloading;
}

}  // namespace duo
