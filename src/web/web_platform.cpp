#include "web_platform.h"

#include <emscripten.h>

#include <cmath>
#include <system_error>

#include "frame_json.h"
#include "text/translation.h"

namespace duo::web {

namespace {

// What the page gives, through the hooks it hands the module
// (Module.duoHooks, see web/src/main.js).
EM_JS(double, js_ms_since_midnight, (), {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
});

// The date as yyyymmdd; a test may set the day (?today=2026-05-13).
EM_JS(int, js_today, (), {
    const now = Module["duoHooks"]["today"]();
    return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});

// The local date and time now, in the page's own clock (the day a test
// sets included), as [year, month, day, hour, minute, second, offset from
// UTC in minutes, east positive].
EM_JS(void, js_local_time, (int* out), {
    const now = Module["duoHooks"]["now"]();
    const fields = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(),
                    Math.min(now.getSeconds(), 59), -now.getTimezoneOffset()];
    for (let i = 0; i < fields.length; ++i) HEAP32[(out >> 2) + i] = fields[i];
});

EM_JS(void, js_play_wave, (const char* file), { Module["duoHooks"]["playWave"](UTF8ToString(file)); });

EM_JS(void, js_beep, (), { Module["duoHooks"]["beep"](); });

EM_JS(void, js_ask, (int id, const char* title, const char* text, int icon, int buttons, const char* captions), {
    Module["duoHooks"]["ask"](id, UTF8ToString(title), UTF8ToString(text), icon, buttons,
                              JSON.parse(UTF8ToString(captions)));
});

EM_JS(void, js_ask_save_file, (int id, const char* title, const char* file_name, const char* filter), {
    Module["duoHooks"]["askSaveFile"](id, UTF8ToString(title), UTF8ToString(file_name), UTF8ToString(filter));
});

EM_JS(int, js_screen_width, (), { return Module["duoHooks"]["screenWidth"](); });
EM_JS(int, js_screen_height, (), { return Module["duoHooks"]["screenHeight"](); });

// The page runs one piece of file work per task of its own.
EM_JS(void, js_file_work_posted, (), { Module["duoHooks"]["fileWorkPosted"](); });

EM_JS(void, js_language_changed, (const char* code), { Module["duoHooks"]["languageChanged"](UTF8ToString(code)); });

// The table to print, as JSON: {"title":…,"columns":[…],"rows":[[…],…]}.
EM_JS(void, js_print_table, (const char* json), { Module["duoHooks"]["printTable"](JSON.parse(UTF8ToString(json))); });

// Has the page keep pieces appended to the player's files in its store,
// all in one: the page then tells the module whether the storage kept them
// (WebPlatform::file_work_kept). Each piece is handed over with js_piece
// before js_keep.
EM_JS(void, js_piece, (const char* file, const char* bytes, int size), {
    Module["duoHooks"]["pieces"].push({file: UTF8ToString(file), bytes: HEAPU8.slice(bytes, bytes + size)});
});
EM_JS(void, js_keep, (), {
    const pieces = Module["duoHooks"]["pieces"].splice(0);
    Module["duoHooks"]["keep"](pieces);
});

EM_JS(void, js_download_bytes, (const char* name, const char* bytes, int size), {
    Module["duoHooks"]["download"](UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});

// Hands a written file to the player as a download.
EM_JS(void, js_download, (const char* path, const char* name), {
    const bytes = FS.readFile(UTF8ToString(path));
    Module["duoHooks"]["download"](UTF8ToString(name), bytes);
});

std::string json_list(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& t : texts) {
        if (out.size() > 1) out += ',';
        out += '"';
        for (const char c : t) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "]";
}

}  // namespace

WebPlatform::WebPlatform(std::uint32_t seed, std::shared_ptr<PageStorage> storage)
    : storage_(std::move(storage)), random_(seed) {}

double WebPlatform::seconds_since_midnight() { return js_ms_since_midnight() / 1000.0; }

double WebPlatform::monotonic_seconds() { return emscripten_get_now() / 1000.0; }

std::string WebPlatform::today_mm_dd_yyyy() {
    const int d = js_today();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", d / 100 % 100, d % 100, d / 10000);
    return text;
}

LocalTime WebPlatform::local_time() {
    int f[7] = {};
    js_local_time(f);
    return {f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

double WebPlatform::random() {
    const double r = uniform_(random_);
    return r < 1.0 ? r : 0.0;
}

void WebPlatform::play_wave(std::string_view file) { js_play_wave(std::string(file).c_str()); }

void WebPlatform::beep() { js_beep(); }

void WebPlatform::ask(const MessageBox& box, std::function<void(Choice)> answered) {
    const int id = next_question_++;
    questions_[id] = std::move(answered);
    // The buttons' captions in the language spoken, in the order of Choice.
    // TRANSLATORS: the buttons of a question box in the browser edition
    // (OK, Cancel, Yes, No), each a word on a button.
    const std::string captions = json_list({_("OK"), _("Cancel"), _("Yes"), _("No")});
    js_ask(id, box.title.c_str(), box.text.c_str(), static_cast<int>(box.icon), static_cast<int>(box.buttons),
           captions.c_str());
}

bool WebPlatform::answer(int id, Choice choice) {
    auto it = questions_.find(id);
    if (it == questions_.end()) return false;
    std::function<void(Choice)> answered = std::move(it->second);
    questions_.erase(it);
    if (answered) answered(choice);
    return true;
}

void WebPlatform::ask_save_file(const SaveQuestion& question, std::function<void(std::filesystem::path)> chosen) {
    const int id = next_question_++;
    save_questions_[id] = std::move(chosen);
    js_ask_save_file(id, question.title.c_str(), question.file_name.c_str(), question.filter.c_str());
}

bool WebPlatform::answer_save(int id, const std::string& file_name) {
    auto it = save_questions_.find(id);
    if (it == save_questions_.end()) return false;
    std::function<void(std::filesystem::path)> chosen = std::move(it->second);
    save_questions_.erase(it);
    std::filesystem::path path;
    // Only a plain name: the file goes to the downloads folder, and from
    // there to the player's own.
    const std::filesystem::path name = std::filesystem::path(file_name).filename();
    if (!name.empty() && name != "." && name != "..") {
        std::error_code ignored;
        std::filesystem::create_directories(downloads_dir(), ignored);
        path = downloads_dir() / name;
        std::filesystem::remove(path, ignored);
        downloads_.push_back(path);
    }
    if (chosen) chosen(path);
    return true;
}

void WebPlatform::hand_over_downloads() {
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        std::error_code error;
        if (!std::filesystem::exists(*it, error)) {
            ++it;
            continue;
        }
        js_download(it->c_str(), it->filename().c_str());
        std::filesystem::remove(*it, error);
        it = downloads_.erase(it);
    }
}

int WebPlatform::screen_width() { return js_screen_width(); }

int WebPlatform::screen_height() { return js_screen_height(); }

void WebPlatform::post_file_work(std::function<void()> work, std::function<void()> finished) {
    file_work_.push_back(Work{std::move(work), std::move(finished)});
    js_file_work_posted();
}

bool WebPlatform::pump_file_work() {
    if (writing_back_ || file_work_.empty()) return false;
    Work piece = std::move(file_work_.front());
    file_work_.pop_front();
    if (piece.work) piece.work();
    keeping_ = storage_->take_pending();
    writing_back_ = true;
    finishing_ = std::move(piece.finished);
    if (keeping_.empty()) {
        // Nothing to keep: done at once.
        file_work_kept(true);
        return true;
    }
    // What the piece appended is kept before the game hears that it is done.
    for (const PageStorage::Piece& p : keeping_)
        js_piece(p.file.c_str(), p.bytes.data(), static_cast<int>(p.bytes.size()));
    js_keep();
    return true;
}

void WebPlatform::file_work_kept(bool kept) {
    if (!writing_back_) return;
    writing_back_ = false;
    if (!kept) storage_->take_back(keeping_);
    keeping_.clear();
    // TRANSLATORS: why a score or an import could not be saved in the browser edition, after
    // "Your score could not be saved: ".
    refusal_ = kept ? std::string() : _("this browser would not keep it (a private window, or its storage is full); "
                                        "export amath.txt from the sign-in screen to keep your scores");
    if (auto finished = std::move(finishing_)) finished();
    if (!file_work_.empty()) js_file_work_posted();
}

void WebPlatform::download_file(std::string_view file) {
    const std::string name(file);
    const std::string_view bytes = storage_->bytes(file);
    js_download_bytes(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

void WebPlatform::language_changed() {
    const std::string code = language_in_use();
    js_language_changed(code.empty() ? "en" : code.c_str());
}

bool WebPlatform::print_table(const TableDocument& table) {
    const auto list = [](const std::vector<std::string>& texts) {
        std::string out = "[";
        for (const std::string& t : texts) out += (out.size() > 1 ? "," : "") + json_string(t);
        return out + "]";
    };
    std::string json = "{\"title\":" + json_string(table.title) + ",\"columns\":" + list(table.columns) + ",\"rows\":[";
    for (std::size_t i = 0; i < table.rows.size(); ++i) json += (i ? "," : "") + list(table.rows[i]);
    js_print_table((json + "]}").c_str());
    return true;
}

}  // namespace duo::web
