// The module's entry points, called by the page (web/src/main.js). They
// drive the App as the desktop's windows do (src/qt/main_window.cpp): one
// event at a time, each window's timers at their intervals, and after every
// call the page reads the frame again and draws what changed.
#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "event_json.h"
#include "frame_json.h"
#include "engine/view_memory.h"
#include "players/data_file.h"
#include "shell/app.h"
#include "shell/language.h"
#include "text/translation.h"
#include "web_platform.h"

using duo::_;

namespace {

using duo::Slot;

// The catalogues are in the module's own files (see web/app.cmake).
constexpr const char* locale_dir = "/locale";

constexpr std::array<const char*, duo::slot_count> slot_names = {"main", "goodbye", "help", "progress",
                                                                  "class_overview"};

std::optional<Slot> slot_named(std::string_view name) {
    for (int i = 0; i < duo::slot_count; ++i)
        if (name == slot_names[i]) return static_cast<Slot>(i);
    return std::nullopt;
}

// The player's files, loaded by the page before the game starts.
const auto storage = std::make_shared<duo::web::PageStorage>();

struct Game {
    explicit Game(std::uint32_t seed) : platform(seed, storage), app(platform) {}
    duo::web::WebPlatform platform;
    duo::App app;
};

std::unique_ptr<Game> game;
std::string frame_text;

// Takes back into `settings` what the page kept of the view at the last
// visit (`kept`: the frame's "keep" as the page stored it, "" for nothing;
// engine/view_memory.h); without a kept look, the look is `high_contrast`.
void restore_kept_view(duo::Settings& settings, const char* kept, bool high_contrast) {
    using Texts = std::map<std::string, std::string>;
    const Texts texts = duo::web::read_texts(kept).value_or(Texts{});
    duo::restore_view(
        settings,
        [&texts](std::string_view key) -> std::optional<std::string> {
            const auto it = texts.find(std::string(key));
            if (it == texts.end()) return std::nullopt;
            return it->second;
        },
        high_contrast);
}

// What every entry point does after the core has run: downloads are handed over.
void after_call() {
    if (game) game->platform.hand_over_downloads();
}

}  // namespace

extern "C" {

// Speaks the language asked for (`chosen`, "" for none), else the one the
// player chose at the last visit (in `kept`, see duo_start), else the first
// of the browser's languages (`browser`) that has a catalogue; the page's
// own texts follow (duo_page_texts).
EMSCRIPTEN_KEEPALIVE void duo_speak(const char* chosen, const char* kept, const char* browser) {
    // The browser's languages stand where a desktop has its LANGUAGE.
    ::setenv("LANGUAGE", browser, 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    duo::Settings last_visit;
    restore_kept_view(last_visit, kept, false);
    duo::speak(duo::choose_language(*chosen ? std::string(chosen) : last_visit.language,
                                    [](const char* name) -> const char* { return std::getenv(name); }, locale_dir));
}

// Starts the game. `chosen` is the language asked for in the page's address
// ("" for none), `kept` what the page kept of the view at the last visit
// (the frame's "keep", as a JSON object; "" for nothing), `browser` the
// browser's languages as catalogue codes, best first, separated by ':'
// ("de_AT:de"); `seed` starts the random source; `high_contrast` asks for
// the high-contrast look from the start, unless a look was kept. The
// player's files are loaded by then (duo_load_file).
EMSCRIPTEN_KEEPALIVE int duo_start(const char* chosen, const char* kept, const char* browser, unsigned seed,
                                   int high_contrast) {
    if (game) return 0;
    duo_speak(chosen, kept, browser);
    game = std::make_unique<Game>(seed);
    duo::App& app = game->app;
    app.set_locale_dir(locale_dir);
    app.settings.languages = duo::installed_languages(locale_dir);
    restore_kept_view(app.settings, kept, high_contrast != 0);
    if (*chosen) app.settings.language = chosen;
    // The page says which language it is in from the start.
    game->platform.language_changed();
    after_call();
    return 1;
}

// Adds `size` bytes at `bytes` that the page's store holds for the player's
// file `file` (its pieces in order), before the game starts.
EMSCRIPTEN_KEEPALIVE void duo_load_file(const char* file, const char* bytes, int size) {
    if (game || !file || !bytes || size < 0) return;
    storage->load(file, std::string_view(bytes, static_cast<std::size_t>(size)));
}

// Hands the player data file to the page as a download, byte for byte.
EMSCRIPTEN_KEEPALIVE void duo_export_data_file() {
    if (game) game->platform.download_file(duo::data_file_name);
}

// A player's event, as web/src/ JSON gives it (src/web/event_json.h).
// Returns 0 when the text is no event.
EMSCRIPTEN_KEEPALIVE int duo_event(const char* json) {
    if (!game) return 0;
    const std::optional<duo::web::PageEvent> e = duo::web::read_event(json);
    if (!e) return 0;
    const std::optional<Slot> slot = slot_named(e->slot);
    if (!slot) return 0;
    game->app.dispatch(e->event, *slot);
    after_call();
    return 1;
}

// A key the window gets (no control of it took the key): `code` names
// Enter, Space, Escape or a digit 1 to 5 (src/web/event_json.h), `key` is
// the ASCII character it types, 0 for none. Every key goes down first; the
// character follows only while the same screen is loaded, as on the desktop.
EMSCRIPTEN_KEEPALIVE void duo_key(const char* slot_name, const char* code, int key) {
    if (!game) return;
    const std::optional<Slot> slot = slot_named(slot_name);
    if (!slot) return;
    duo::App& app = game->app;
    std::string json = std::string("{\"kind\":\"key_down\",\"code\":\"") + code + "\",\"key\":" + std::to_string(key) + "}";
    const std::optional<duo::web::PageEvent> down = duo::web::read_event(json);
    if (!down) return;
    const int generation = app.generation(*slot);
    app.dispatch(down->event, *slot);
    const bool named = down->event.code != duo::Key::other;
    if (!named && key > 0 && key < 128 && !app.finished() && app.generation(*slot) == generation && app.screen(*slot)) {
        duo::Event press;
        press.kind = duo::Event::Kind::key_press;
        press.key = static_cast<char>(key);
        app.dispatch(press, *slot);
    }
    after_call();
}

// `count` ticks of a window's clock of `interval_ms`: the quiet ticks the
// page slept through, delivered now in order.
EMSCRIPTEN_KEEPALIVE void duo_tick(const char* slot_name, int interval_ms, int count) {
    if (!game) return;
    const std::optional<Slot> slot = slot_named(slot_name);
    if (!slot) return;
    for (int i = 0; i < count && !game->app.finished(); ++i) game->app.tick(interval_ms, *slot);
    after_call();
}

// The answer to a question (a duo::Choice) or a save question (a file
// name, "" when cancelled).
EMSCRIPTEN_KEEPALIVE int duo_answer(int id, int choice) {
    if (!game || choice < 0 || choice > static_cast<int>(duo::Choice::no)) return 0;
    const bool known = game->platform.answer(id, static_cast<duo::Choice>(choice));
    after_call();
    return known;
}

EMSCRIPTEN_KEEPALIVE int duo_answer_save(int id, const char* file_name) {
    if (!game) return 0;
    const bool known = game->platform.answer_save(id, file_name);
    after_call();
    return known;
}

// The page has written the last piece of file work back to the browser's
// storage (kept = 1), or the storage refused it (0).
EMSCRIPTEN_KEEPALIVE void duo_file_work_kept(int kept) {
    if (!game) return;
    game->platform.file_work_kept(kept != 0);
    after_call();
}

// Runs one piece of file work; returns whether there was one.
EMSCRIPTEN_KEEPALIVE int duo_pump() {
    if (!game) return 0;
    const bool ran = game->platform.pump_file_work();
    after_call();
    return ran;
}

// A View command from the keyboard (duo::ViewCommand), and the zoom the
// browser window's size gives with the largest it has room for.
EMSCRIPTEN_KEEPALIVE void duo_view(int command) {
    if (!game || command < 0 || command > static_cast<int>(duo::ViewCommand::high_contrast)) return;
    game->app.view(static_cast<duo::ViewCommand>(command));
}

EMSCRIPTEN_KEEPALIVE void duo_set_zoom(int zoom_percent, int zoom_limit) {
    if (game) game->app.set_zoom(zoom_percent, zoom_limit);
}

// The frame as JSON (src/web/frame_json.h); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* duo_frame() {
    // The page keeps the rows of the tables it has drawn.
    static duo::web::SentRows sent;
    duo::web::Frame frame;
    frame.sent = &sent;
    if (game) {
        duo::App& app = game->app;
        frame.finished = app.finished();
        if (!frame.finished) {
            for (int i = 0; i < duo::slot_count; ++i) {
                const Slot slot = static_cast<Slot>(i);
                if (duo::Screen* s = app.screen(slot))
                    frame.windows.push_back({slot_names[i], app.generation(slot), app.raises(slot), s});
            }
            const duo::App::FileWait wait = app.file_wait();
            frame.busy = wait.busy;
            frame.note = wait.note;
            frame.note_in = wait.note_in;
        }
        frame.look = app.settings.high_contrast ? duo::Look::high_contrast : duo::Look::standard;
        frame.zoom_percent = app.settings.zoom_percent;
        frame.keep = duo::view_to_keep(app.settings);
    }
    frame_text = duo::web::frame_json(frame);
    return frame_text.c_str();
}

// The page's own texts around the game, in the language spoken, as a JSON
// object; valid until the next call. `import_limit` is the largest file an
// import takes, in bytes: the page hands over no more than one byte beyond.
EMSCRIPTEN_KEEPALIVE const char* duo_page_texts() {
    frame_text = "{\"storage_note\":" +
                 // TRANSLATORS: a line of the browser edition below the sign-in screen.
                 duo::web::json_string(_("Your scores are kept in this browser, on this device only, and go nowhere "
                                         "else. Export them now and then: a browser may clear its storage.")) +
                 // TRANSLATORS: a button of the browser edition: downloads the player data file.
                 ",\"export\":" + duo::web::json_string(_("Export amath.txt")) +
                 // TRANSLATORS: a button of the browser edition: merges another player data file into this one.
                 ",\"import\":" + duo::web::json_string(_("Import amath.txt\u2026")) +
                 ",\"import_limit\":" + std::to_string(duo::max_import_bytes) +
                 // TRANSLATORS: the browser edition, when the game is open in another tab of the
                 // same browser already.
                 ",\"open_elsewhere\":" + duo::web::json_string(_("Algebra - Duomara is open in another tab or "
                                                                 "window of this browser. Play there, or close it "
                                                                 "and load this page again.")) +
                 "}";
    return frame_text.c_str();
}

// Merges another amath.txt, `size` bytes at `bytes`, into the data file as
// file work; then a box says what it added, or why nothing.
EMSCRIPTEN_KEEPALIVE void duo_import(const char* bytes, int size) {
    if (!game || !bytes || size < 0) return;
    auto outcome = std::make_shared<duo::ImportOutcome>();
    game->platform.post_file_work(
        [outcome, data = std::string(bytes, static_cast<std::size_t>(size))] {
            *outcome = duo::import_data_file(*storage, data);
        },
        [outcome] {
            if (!game) return;
            if (outcome->ok())
                if (std::string why = game->platform.storage_refusal(); !why.empty()) {
                    const std::int64_t damaged = outcome->damaged;
                    *outcome = duo::ImportOutcome{};
                    outcome->damaged = damaged;
                    // TRANSLATORS: the start of a message when the games of a file imported could not
                    // be kept; the reason follows after a colon.
                    outcome->error = duo::fill(_("The games could not be kept: {1}."), {why});
                }
            duo::MessageBox box;
            box.title = _("Import amath.txt\u2026");
            box.text = duo::import_report(*outcome);
            box.icon = outcome->ok() ? duo::Icon::information : duo::Icon::exclamation;
            game->app.ask(std::move(box));
        });
    after_call();
}

}  // extern "C"
