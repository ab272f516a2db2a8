// Any bytes as a stream of a player's events for the whole program, on a
// clock that only moves when the stream says so: clicks and double clicks on
// whatever the current screen shows, keys (Enter, Space, Escape, digits,
// letters), menu commands, typing and choosing in the sign-in screen, the
// close box of any window, ticks of any length, and the answers to every
// message box. After every event the game must still hold together:
// - no Ten Problem Game counts past its ten problems, no Time Trial starts
//   a problem once its time is used, no Combat player passes five points,
//   and the clocks and hint stages stay in their ranges;
// - every finished Ten Problem Game or Time Trial is appended to the data
//   file exactly once, as its player's record with its score, in the event
//   that finished it; a Combat game never is, and nothing else writes;
// - the bytes already in the data file never change.
// Crashes, leaks and undefined behaviour are the sanitizers' to find.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "players/folder_storage.h"
#include "engine/board_screen.h"
#include "players/data_file.h"
#include "shell/app.h"

namespace {

namespace fs = std::filesystem;
using namespace duo;

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "app_events_fuzz: broken: %s\n", what);
    std::abort();
}

// The events sent over all inputs; printed at exit for ./dev check.
struct EventCount {
    long long events = 0;
    ~EventCount() { std::fprintf(stderr, "app_events_fuzz: %lld events\n", events); }
} counted;

// Reads the input a byte at a time; past its end every byte is 0.
struct Stream {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool done() const { return at >= size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    int below(int n) { return n <= 0 ? 0 : byte() % n; }
};

const fs::path& folder() {
    static const fs::path named = [] {
        const char* given = std::getenv("DUO_FUZZ_FOLDER");
        fs::path dir = fs::path(given && *given ? given : ".") / "app";
        fs::create_directories(dir);
        return dir;
    }();
    return named;
}

// The machine, as the stream and a fixed seed make it.
struct FuzzPlatform final : Platform {
    Stream& in;
    double mono = 1000.0;
    std::uint64_t seed = 0x9e3779b97f4a7c15ull;
    std::vector<std::string> box_titles;
    explicit FuzzPlatform(Stream& s) : in(s) {}

    double seconds_since_midnight() override { return 36000.0 + mono; }
    double monotonic_seconds() override { return mono; }
    std::string today_mm_dd_yyyy() override { return "05-13-1998"; }
    duo::LocalTime local_time() override { return {1998, 5, 13, 10, 0, 0, 0}; }
    double random() override {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    }
    void play_wave(std::string_view) override {}
    void beep() override {}
    // A question is answered at once or stays open, as the stream says,
    // until a later event answers it: the game goes on meanwhile.
    std::deque<std::function<void()>> open_questions;
    void ask(const MessageBox& box, std::function<void(Choice)> answered) override {
        box_titles.push_back(box.title);
        const bool first = in.below(2) == 0;
        Choice choice = Choice::ok;
        if (box.buttons == Buttons::ok_cancel) choice = first ? Choice::ok : Choice::cancel;
        if (box.buttons == Buttons::yes_no) choice = first ? Choice::yes : Choice::no;
        if (in.below(2) == 0) return answered(choice);
        open_questions.push_back([answered = std::move(answered), choice] { answered(choice); });
    }
    void answer_oldest() {
        if (open_questions.empty()) return;
        auto answer = std::move(open_questions.front());
        open_questions.pop_front();
        answer();
    }
    fs::path working_dir() override { return folder(); }
    std::shared_ptr<const duo::Storage> storage() override { return std::make_shared<duo::FolderStorage>(working_dir()); }
    int screen_width() override { return 1024; }
    int screen_height() override { return 768; }
};

// What a player can reach on a screen: the elements it shows.
struct Target {
    Element* element;
    enum class Kind { drawn, check_box, button, line_edit, list_box } kind;
    ListBox* list = nullptr;
    CheckBox* box = nullptr;
};

std::vector<Target> shown_elements(Screen& screen) {
    struct Collect final : ElementVisitor {
        std::vector<Target> found;
        void add(Element& e, Target::Kind k) {
            if (e.visible) found.push_back({&e, k});
        }
        void visit(Label& e) override { add(e, Target::Kind::drawn); }
        void visit(Picture& e) override { add(e, Target::Kind::drawn); }
        void visit(Shape&) override {}  // shapes pass clicks to what lies beneath
        void visit(CheckBox& e) override {
            add(e, Target::Kind::check_box);
            if (e.visible) found.back().box = &e;
        }
        void visit(Button& e) override { add(e, Target::Kind::button); }
        void visit(TextBox& e) override { add(e, Target::Kind::drawn); }
        void visit(LineEdit& e) override { add(e, Target::Kind::line_edit); }
        void visit(ListBox& e) override {
            add(e, Target::Kind::list_box);
            if (e.visible) found.back().list = &e;
        }
    } collect;
    screen.for_each_element(collect);
    return collect.found;
}

void enabled_commands(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& out) {
    for (const MenuItem& item : items) {
        if (!item.visible || !item.enabled) continue;
        if (item.children.empty()) out.push_back(&item);
        else enabled_commands(item.children, out);
    }
}

std::string file_bytes() {
    std::ifstream in(folder() / data_file_name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A game that is over shows the game-over board with its start button.
bool game_over_on(App& app) {
    BoardScreen* b = app.board();
    return b && b->screen.advanced_game_over.visible;
}

Event element_event(Event::Kind kind, const Element& e) {
    Event ev;
    ev.kind = kind;
    ev.element = e.name;
    ev.index = e.index;
    return ev;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stream in{data, size};
    // A data file that may already list a player, so that sign-in offers a name.
    const int start_records = in.below(3);
    {
        std::ofstream f(folder() / data_file_name, std::ios::binary | std::ios::trunc);
        const char* names[] = {"Ann", "Bo Lee"};
        for (int i = 0; i < start_records; ++i)
            f << '"' << names[i] << "\",\"05-13-1998\"," << (i == 0 ? "101,#FALSE#,500,30,0" : "203,#TRUE#,-40,5,1")
              << "\r\n";
    }
    FuzzPlatform platform(in);
    const ScreenId first = in.below(4) == 0 ? ScreenId::board : ScreenId::title;
    App app(platform, first);
    if (first == ScreenId::board) {
        app.settings.player_name = "Mia";
        app.settings.player_first_name = "Mia";
    }

    std::string file = file_bytes();
    bool was_over = false;
    while (!in.done() && !app.finished()) {
        const Slot slot = static_cast<Slot>(in.below(8) < 6 ? 0 : in.below(slot_count));
        Screen* screen = app.screen(slot);
        const int op = in.below(11);
        if (!screen && op != 0) continue;
        // Who is playing what, as the game stood before the event.
        const std::string player = app.settings.player_name;
        const bool one_player_game = app.board() && !app.settings.combat_game;
        const std::size_t boxes_before = platform.box_titles.size();
        switch (op) {
            case 0:
            case 1: {  // a tick, late by any amount
                platform.mono += 0.1 * (1 + in.below(in.below(4) == 0 ? 200 : 3));
                app.tick(in.below(5) == 0 ? 500 : 100, slot);
                break;
            }
            case 2:
            case 3: {  // a click, or press and release, on something shown
                std::vector<Target> targets = shown_elements(*screen);
                if (targets.empty()) break;
                const Target& t = targets[in.below(static_cast<int>(targets.size()))];
                const int how = in.below(4);
                if (how == 0 && t.kind == Target::Kind::list_box) {
                    Event ev = element_event(Event::Kind::double_click, *t.element);
                    ev.selected = t.list->entries.empty() ? -1 : in.below(static_cast<int>(t.list->entries.size()));
                    app.dispatch(ev, slot);
                    break;
                }
                if (!t.element->enabled && t.kind != Target::Kind::drawn) break;  // a greyed control takes nothing
                if (how == 1 && t.kind == Target::Kind::drawn) {
                    app.dispatch(element_event(Event::Kind::mouse_down, *t.element), slot);
                    Event move = element_event(Event::Kind::mouse_move, *t.element);
                    move.x = in.below(200) - 50;
                    move.y = in.below(200) - 50;
                    app.dispatch(move, slot);
                    app.dispatch(element_event(Event::Kind::mouse_up, *t.element), slot);
                    if (move.x >= 0 && move.y >= 0 && move.x < t.element->width && move.y < t.element->height)
                        app.dispatch(element_event(Event::Kind::click, *t.element), slot);
                    break;
                }
                Event click = element_event(Event::Kind::click, *t.element);
                if (t.box) click.checked = !t.box->checked;  // the box ticks as it is clicked
                app.dispatch(click, slot);
                break;
            }
            case 4:
            case 5: {  // a key
                static const Key keys[] = {Key::enter, Key::space, Key::escape, Key::digit_1, Key::digit_2,
                                           Key::digit_3, Key::digit_4, Key::digit_5, Key::other};
                static const char typed[] = {'\r', ' ', 27, '1', '2', '3', '4', '5', 0};
                static const char letters[] = {'q', 'p', 'Q', 'P', 'a', 'Z', 'x'};
                Event down;
                down.kind = Event::Kind::key_down;
                const int k = in.below(16);
                if (k < 9) {
                    down.code = keys[k];
                    down.key = typed[k];
                    app.dispatch(down, slot);
                } else {
                    down.key = letters[k - 9];
                    const int generation = app.generation(slot);
                    app.dispatch(down, slot);
                    // The character follows while the same screen is loaded.
                    if (!app.finished() && app.screen(slot) && app.generation(slot) == generation) {
                        Event press;
                        press.kind = Event::Kind::key_press;
                        press.key = down.key;
                        app.dispatch(press, slot);
                    }
                }
                break;
            }
            case 6: {  // a menu command
                const MenuBar* bar = screen->menu_bar();
                if (!bar) break;
                std::vector<const MenuItem*> commands;
                enabled_commands(bar->items, commands);
                if (commands.empty()) break;
                const MenuItem& item = *commands[in.below(static_cast<int>(commands.size()))];
                Event ev;
                ev.kind = Event::Kind::menu;
                ev.element = item.name;
                ev.index = item.index;
                app.dispatch(ev, slot);
                break;
            }
            case 7: {  // typing a name, or Enter in the name box, or a choice in the list
                for (const Target& t : shown_elements(*screen)) {
                    if (t.kind == Target::Kind::line_edit) {
                        const int how = in.below(3);
                        if (how == 0) {
                            Event enter = element_event(Event::Kind::key_press, *t.element);
                            enter.key = '\r';
                            app.dispatch(enter, slot);
                        } else {
                            static const char* names[] = {"Zed", "Ann", "ann", "", " Bo", "Mia Lee", "a\"b"};
                            Event ev = element_event(Event::Kind::text_change, *t.element);
                            ev.text = names[in.below(7)];
                            app.dispatch(ev, slot);
                        }
                        break;
                    }
                    if (t.kind == Target::Kind::list_box) {
                        Event ev = element_event(Event::Kind::selection_change, *t.element);
                        ev.selected = in.below(static_cast<int>(t.list->entries.size()) + 1) - 1;
                        app.dispatch(ev, slot);
                        break;
                    }
                }
                break;
            }
            case 8: {  // the close box
                Event ev;
                ev.kind = Event::Kind::close;
                app.dispatch(ev, slot);
                break;
            }
            case 10:  // the player answers the oldest question still open
                platform.answer_oldest();
                break;
            default: {  // time passes with the window asleep, then one tick
                platform.mono += 0.1 * in.below(50);
                app.tick(100, slot);
                break;
            }
        }
        ++counted.events;

        // The checks.
        if (BoardScreen* b = app.board()) {
            if (!app.settings.combat_game && app.settings.game_option == ten_problem_game)
                require(b->state.problem_count <= 10, "a Ten Problem Game counts past ten");
            require(b->state.q_score <= 5 && b->state.p_score <= 5, "a Combat player past five points");
            require(b->state.time_used >= 0 && b->state.hint_stage >= 0 && b->state.hint_stage <= 4,
                    "a clock or a hint stage out of its range");
            if (app.settings.time_trial_game && !app.settings.combat_game)
                require(!(b->state.problem_running && b->state.time_used >= app.settings.time_trial_limit),
                        "a Time Trial goes on past its time");
        }
        const bool over = game_over_on(app);
        const bool finished_now = over && !was_over && one_player_game;
        was_over = over;
        // Only an append may change the file, and it makes it longer.
        std::error_code ec;
        const auto length = fs::file_size(folder() / data_file_name, ec);
        std::string now = ec || length != file.size() ? file_bytes() : file;
        require(now.size() >= file.size() && now.compare(0, file.size(), file) == 0,
                "bytes already stored changed");
        const std::string added = now.substr(file.size());
        bool store_failed = false;
        for (std::size_t i = boxes_before; i < platform.box_titles.size(); ++i)
            store_failed = store_failed || platform.box_titles[i] == "Score not saved";
        if (finished_now && !store_failed) {
            require(!added.empty(), "a finished game was not stored");
            require(std::count(added.begin(), added.end(), '\n') == 1, "a finished game stored more than once");
            std::ostringstream head;
            head << '"' << player << "\",\"05-13-1998\"," << app.settings.game_number << ','
                 << (app.settings.time_trial_game ? "#TRUE#" : "#FALSE#") << ',' << app.settings.game_score << ',';
            require(added.compare(0, head.str().size(), head.str()) == 0, "the stored record is not the game's");
            require(app.settings.game_score == app.board()->state.total_score, "the stored score is not the total");
        } else {
            require(added.empty(), "the data file grew without a finished game");
        }
        file = std::move(now);
    }
    require(file_bytes() == file, "bytes already stored changed");
    return 0;
}
