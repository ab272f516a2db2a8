// The data file on a slow disk: file work held back by the fake platform as
// long as a test likes, while the screens go on answering the player, and
// everything still happens in its order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/board_screen.h"
#include "players/sign_in_screen.h"
#include "players/summary_screen.h"
#include "shell_fixture.h"
#include "shell/title_screen.h"

namespace duo {
namespace {

using testing::ShellFixture;

const std::string ann_206 = "\"Ann Lee\",\"05-13-1998\",206,#TRUE#,1100,15,1\r\n";
const std::string bo_101 = "\"Bo\",\"05-14-1998\",101,#FALSE#,900,30,0\r\n";

struct FileWait : ShellFixture {
    void SetUp() override {
        ShellFixture::SetUp();
        platform.hold_file_work = true;
    }
    void write(const std::string& bytes) { std::ofstream(data_file(), std::ios::binary) << bytes; }
    std::string file_bytes() {
        std::ifstream in(data_file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void event(Event::Kind kind, const std::string& element, const std::string& text = "", int selected = -1) {
        Event e;
        e.kind = kind;
        e.element = element;
        e.text = text;
        e.selected = selected;
        if (kind == Event::Kind::key_press) e.key = '\r';
        app->dispatch(e);
    }
    const std::vector<std::string>& listed() { return app->sign_in()->screen.player_name_list.entries; }
    std::size_t waiting_work() const { return platform.held_file_work.size(); }

    // A board game of ten wrong answers by `name`, up to its game-over board.
    void play_a_game(const std::string& name) {
        platform.fallback_random = 0.37;
        start(ScreenId::board);
        platform.finish_file_work();  // the start-up
        app->settings.player_name = name;
        app->settings.player_first_name = "Ann";
        app->reload_board();
        app->tick(0);
        for (int p = 1; p <= 10; ++p) {
            event(Event::Kind::click, "start_image");
            run_for(1.0);
            const BoardScreen& board = *app->board();
            int wrong = 24;
            while (board.screen.puzzle_square[wrong].caption == std::to_string(board.state.correct_answer)) ++wrong;
            Event square;
            square.element = "puzzle_square";
            square.index = wrong;
            square.kind = Event::Kind::mouse_down;
            app->dispatch(square);
            square.kind = Event::Kind::click;
            app->dispatch(square);
            run_for(p < 10 ? 2.5 : 0.1);
            platform.finish_file_work();  // the problem's line in the problem log
        }
        ASSERT_EQ(app->board()->screen.start_label.caption, "show scores");
    }
};

TEST_F(FileWait, TheTitleRunsOnWhileThePlayersAreReadAndTheSignInFollows) {
    write(ann_206 + bo_101);
    start(ScreenId::title);
    run_for(0.1);
    ASSERT_EQ(waiting_work(), 1u);
    App::FileWait wait = app->file_wait();
    EXPECT_TRUE(wait.busy);
    EXPECT_EQ(wait.note, "");
    EXPECT_DOUBLE_EQ(wait.note_in, 0.5);
    // A key asks for the sign-in, which needs the players: the title waits,
    // its clock still running.
    event(Event::Kind::key_down, "");
    run_for(0.4);
    EXPECT_EQ(app->main_screen(), ScreenId::title);
    EXPECT_EQ(dynamic_cast<TitleScreen&>(app->screen()).title_ticks, 5);
    EXPECT_EQ(app->file_wait().note, "");
    run_for(0.1);
    wait = app->file_wait();
    EXPECT_EQ(wait.note, "Reading the players' file\u2026");
    platform.finish_file_work();
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Ann Lee", "Bo"}));
    EXPECT_FALSE(app->file_wait().busy);
}

TEST_F(FileWait, AKnownPlayerWaitsForTheHistoryWhileTheScreenAnswers) {
    write(ann_206 + bo_101);
    start(ScreenId::sign_in);
    EXPECT_TRUE(listed().empty());  // nothing read yet
    platform.finish_file_work();
    ASSERT_EQ(listed(), (std::vector<std::string>{"Ann Lee", "Bo"}));

    event(Event::Kind::double_click, "player_name_list", "", 0);
    ASSERT_EQ(waiting_work(), 1u);
    EXPECT_TRUE(app->sign_in()->waiting());
    // The screen still takes what the player types, and starts nothing else.
    event(Event::Kind::text_change, "player_search_textbox", "B");
    EXPECT_EQ(listed(), std::vector<std::string>{"Bo"});
    event(Event::Kind::double_click, "player_name_list", "", 0);
    event(Event::Kind::text_change, "player_name_textbox", "Cy");
    event(Event::Kind::click, "ok_button");
    EXPECT_EQ(waiting_work(), 1u);
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);

    platform.finish_file_work();
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(app->settings.player_name, "Ann Lee");
    EXPECT_EQ(app->settings.game_number, 206);
    EXPECT_EQ(app->settings.way_to_play, 1);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FileWait, ANewNameIsCheckedOnceEveryNameIsRead) {
    write(ann_206 + bo_101);
    start(ScreenId::sign_in);
    event(Event::Kind::text_change, "player_name_textbox", "ann LEE");
    event(Event::Kind::click, "ok_button");
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
    platform.finish_file_work();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, name_taken_title);
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
}

// The summary shows after its game's append, with the scores read after it;
// a game whose record could not be stored is ranked all the same.
TEST_F(FileWait, TheSummaryFollowsItsRecordAndRanksAGameThatWasNotSaved) {
    const struct {
        const char* name;
        std::string player;
        std::int64_t games;
        const char* average;
    } cases[] = {
        {"stored", "Ann Lee", 2, "-190"},
        {"refused", "Ann \"Lee\"", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("\"Ann Lee\",\"05-13-1998\",101,#FALSE#,-180,30,0\r\n");
        platform.boxes.clear();
        play_a_game(c.player);
        ASSERT_EQ(waiting_work(), 1u);  // the append
        event(Event::Kind::click, "start_image");
        EXPECT_EQ(waiting_work(), 2u);  // and the scores' read
        EXPECT_EQ(app->main_screen(), ScreenId::board);
        // Meanwhile the board takes nothing but what quits; its clocks run.
        event(Event::Kind::click, "start_image");
        event(Event::Kind::menu, "Time_Trial_Menu");
        run_for(1.0);
        EXPECT_EQ(waiting_work(), 2u);

        platform.finish_file_work();
        EXPECT_EQ(app->main_screen(), ScreenId::board);
        const bool refused = c.player != "Ann Lee";
        std::vector<std::string> titles;
        for (const MessageBox& box : platform.boxes) titles.push_back(box.title);
        // A name the files cannot hold: said by the log at the first problem, by the record at the end.
        const std::vector<std::string> said =
            refused ? std::vector<std::string>{"Problem log", "Score not saved"} : std::vector<std::string>{};
        EXPECT_EQ(titles, said);

        platform.finish_file_work();
        ASSERT_EQ(app->main_screen(), ScreenId::summary);
        const SummaryScreen& summary = *app->summary();
        EXPECT_EQ(summary.values.matching_games, c.games);
        EXPECT_EQ(summary.screen.player_score.caption, "-200");
        if (*c.average) {
            EXPECT_EQ(summary.screen.player_average_score.caption, c.average);
        }
        EXPECT_EQ(summary.screen.last_panel.visible, !refused);
        EXPECT_FALSE(app->file_wait().busy);
    }
}

// A disk that never answers: the close box still asks, and Yes ends the run.
TEST_F(FileWait, QuittingWhileTheFileHangsEndsTheRun) {
    const struct {
        const char* name;
        std::function<void(FileWait&)> wait;
    } cases[] = {
        {"sign-in", [](FileWait& t) {
             t.write(ann_206);
             t.start(ScreenId::sign_in);
             t.platform.finish_file_work();
             t.event(Event::Kind::double_click, "player_name_list", "", 0);
         }},
        {"summary", [](FileWait& t) {
             t.play_a_game("Ann Lee");
             t.platform.finish_file_work();  // the append
             t.event(Event::Kind::click, "start_image");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.wait(*this);
        ASSERT_EQ(waiting_work(), 1u);
        platform.boxes.clear();
        platform.answers = {Choice::yes};
        close(Slot::main);
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].buttons, Buttons::yes_no);
        EXPECT_EQ(app->screen(Slot::main), nullptr);
        click(Slot::goodbye, "exit_command");
        EXPECT_TRUE(app->finished());
        // Should the disk answer after all, nothing more happens.
        platform.finish_file_work();
        EXPECT_EQ(app->screen(Slot::main), nullptr);
        EXPECT_EQ(platform.boxes.size(), 1u);
    }
}

}  // namespace
}  // namespace duo
