// A run through every screen and the states a player meets there: the
// title as it fades in, sign-in, each way to play with right and wrong
// answers, hints and worked steps, a whole game to its game-over board,
// Combat, help, the goodbye screen, the summary with its promotion, and
// My Progress and the class overview. A
// test derives from it and looks at each state in look_at().
#pragma once

#include <fstream>
#include <string>

#include "engine/board_screen.h"
#include "fake_requests.h"
#include "player_folder.h"
#include "players/summary_screen.h"
#include "players/folder_storage.h"
#include "shell_fixture.h"

namespace duo::testing {

struct ScreenWalk : ShellFixture {
    virtual void look_at(Screen& s) = 0;
    void look_at(Slot slot = Slot::main) {
        Screen* s = app->screen(slot);
        ASSERT_NE(s, nullptr);
        look_at(*s);
    }
    BoardScreen& board() { return *app->board(); }
    void tick_and_look(double seconds, Slot slot = Slot::main) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            platform.advance(0.1);
            app->tick(100);
            if (i % 5 == 0) app->tick(500);
            if (app->screen(slot)) look_at(slot);
        }
    }
    int right_square() {
        for (int j = 24; j <= 28; ++j)
            if (board().screen.puzzle_square[j].caption == std::to_string(board().state.correct_answer)) return j;
        return 24;
    }
    // An answer in the board's way to play: a square, or a formula's check box.
    void answer(bool right) {
        if (board().settings.way_to_play != choose_formula) return square(right ? right_square() : right_square() == 24 ? 25 : 24);
        for (int c = 0; c < 5; ++c)
            if ((board().screen.function_choice_label[c].caption == board().state.correct_formula_text) == right) {
                choose(c);
                return;
            }
    }
    void choose(int c) {
        Event e;
        e.element = "function_choice_command";
        e.index = c;
        e.checked = true;
        app->dispatch(e);
    }
    void square(int i) {
        send(Event::Kind::mouse_down, "puzzle_square", Slot::main, i);
        send(Event::Kind::click, "puzzle_square", Slot::main, i);
    }
    void key(char k) {
        Event e;
        e.kind = Event::Kind::key_press;
        e.key = k;
        app->dispatch(e);
    }
    void new_game(int way, bool combat, int game = 210) {
        app->settings.way_to_play = way;
        app->settings.game_number = static_cast<std::int16_t>(game);
        app->settings.combat_game = combat;
        app->settings.time_trial_game = false;
        app->settings.game_option = combat ? combat_game_option : ten_problem_game;
        app->reload_board();
        app->tick(0);
        look_at();
        click(Slot::main, "start_image");
        tick_and_look(1.0);
    }

    // The whole run; ASSERTs end it early.
    void walk() {
        std::string file;
        for (int i = 0; i < 3; ++i) file += record("Ann Lee", 210, false, 900, 30, 2);
        file += record("Bo", 101, false, 700);
        {
            std::ofstream out(platform.dir / "amath.txt", std::ios::binary);
            out << file;
        }
        platform.fallback_random = 0.37;
        // The title fades in.
        start(ScreenId::title);
        look_at();
        for (int i = 0; i < 200 && app->main_screen() == ScreenId::title; ++i) tick_and_look(0.1);
        ASSERT_EQ(app->main_screen(), ScreenId::sign_in);
        // Sign-in: the list, a name chosen.
        Event choose;
        choose.kind = Event::Kind::selection_change;
        choose.element = "player_name_list";
        choose.selected = 0;
        app->dispatch(choose);
        look_at();
        choose.kind = Event::Kind::double_click;
        app->dispatch(choose);
        ASSERT_EQ(app->main_screen(), ScreenId::board);
        look_at();

        // One player, each way to play: a wrong answer, its banner and the
        // revealed answer, the worked steps, hints, and a right answer.
        for (int way : {calculate_value, choose_formula, figure_formula}) {
            new_game(way, false);
            tick_and_look(way == figure_formula ? 125 : 2);  // the hints come one by one
            answer(false);
            look_at();
            tick_and_look(3);
            click(Slot::main, "start_image");
            tick_and_look(1);
            answer(true);
            look_at();
            tick_and_look(2);
        }
        // A whole Ten Problem Game to its game-over board.
        new_game(calculate_value, false);
        for (int p = 0; p < 10 && !board().screen.chalk_board.visible; ++p) {
            square(right_square());
            tick_and_look(1.2);
            if (!board().screen.chalk_board.visible) click(Slot::main, "start_image");
            tick_and_look(0.2);
        }
        ASSERT_TRUE(board().screen.chalk_board.visible);
        tick_and_look(1.5);  // the start button blinks "show scores"

        // Combat: buzz-in, grey labels, a steal, a time-out and the winner.
        for (int way : {calculate_value, choose_formula}) {
            new_game(way, true);
            key('q');
            look_at();
            answer(false);
            tick_and_look(2.5);
            key('p');
            tick_and_look(8);
        }
        new_game(figure_formula, true);
        board().state.p_score = 4;
        key('p');
        square(right_square());
        tick_and_look(6);
        ASSERT_TRUE(board().screen.advanced_game_over.visible);

        // Help and the goodbye screen.
        menu("beginners_menu");
        ASSERT_NE(app->screen(Slot::help), nullptr);
        look_at(Slot::help);
        platform.answers.push_back(Choice::yes);
        menu("exit_menu");
        ASSERT_NE(app->screen(Slot::goodbye), nullptr);
        look_at(Slot::goodbye);

        // The summary: the ladders as they climb, and the promotion screen.
        {
            PlayerFolder folder;
            std::string scores;
            scores += record("Ann Lee", 101, false, 890);
            for (int i = 0; i < 9; ++i) scores += record("Ann Lee", 101, false, 890);
            scores += record("Ann Lee", 101, false, 1040);
            folder.write(scores);
            FakePlatform fp;
            fp.dir = folder.dir;
            RecordingRequests requests;
            Settings s;
            s.player_name = "Ann Lee";
            s.player_first_name = "Ann";
            s.game_score = 1040;
            GameKind kind = kind_of_game(s);
            kind.player_name = s.player_name;
            SummaryScreen summary(s, fp, requests, read_scores(FolderStorage(folder.dir), kind), true);
            ASSERT_TRUE(summary.screen.Promotion_screen_container.visible);
            for (int i = 0; i < 140; ++i) {
                look_at(summary);
                fp.advance(0.1);
                summary.tick(100);
                if (i % 5 == 0) summary.tick(500);
            }
            ASSERT_FALSE(summary.screen.Promotion_screen_container.visible);
            look_at(summary);
        }

        // The progress windows, beside a fresh board.
        start(ScreenId::board);
        app->settings.player_name = "Ann Lee";
        menu("my_progress_menu");
        menu("class_overview_menu");
        for (Slot slot : {Slot::progress, Slot::class_overview}) {
            ASSERT_NE(app->screen(slot), nullptr);
            look_at(*app->screen(slot));
        }
    }
};

}  // namespace duo::testing
