#include "shell/title_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/sounds.h"
#include "shell/start_up.h"
#include "text/translation.h"

namespace duo {

namespace {

// The animation's steps, counted in ticks of 100 ms from the load.
constexpr int first_fade_last = 11;
constexpr int bulbs_light = 13;
constexpr int game_title_shows = 42;
constexpr int game_title_fade_last = 51;
constexpr int sign_in_follows = 73;

// What one step of the animation does.
struct AnimationStep {
    bool drum_roll = false;
    int first_fade = -1;     // the first title's fade step (title_fade), -1 for none
    bool bulbs = false;      // the bulbs light
    bool game_title = false; // the game title shows
    int game_fade = -1;      // the game title's fade step, -1 for none
    bool sign_in = false;    // the sign-in follows
    bool does_anything() const {
        return drum_roll || first_fade >= 0 || bulbs || game_title || game_fade >= 0 || sign_in;
    }
};

// The schedule: what step t (1, 2, ...) does.
AnimationStep scheduled_step(int t) {
    AnimationStep step;
    step.drum_roll = t == 1;
    if (t >= 1 && t <= first_fade_last) step.first_fade = t - 1;
    step.bulbs = t == bulbs_light;
    step.game_title = t == game_title_shows;
    if (t >= game_title_shows && t <= game_title_fade_last) step.game_fade = t - (game_title_shows - 1);
    step.sign_in = t == sign_in_follows;
    return step;
}

Label title_label(const char* name, std::string caption, int left, int top, int width, int height) {
    Label l;
    l.name = name;
    l.caption = std::move(caption);
    l.move(left, top);
    l.width = width;
    l.height = height;
    l.transparent = true;
    l.font = Font{"Arial", 36, true, true};
    l.align = Align::center;
    l.word_wrap = true;
    l.pointer = Pointer::no_drop;
    return l;
}

Picture bulb(const char* name, int left) {
    Picture p;
    p.name = name;
    p.image = "bulb";
    p.move(left, 44);
    p.width = 56;
    p.height = 84;
    p.visible = false;
    p.pointer = Pointer::no_drop;
    p.role = Role::decoration;
    return p;
}

// The colour steps are worked out in double precision and rounded to the
// nearest whole number, halves to the even one.
int colour_value(double v) { return static_cast<int>(std::nearbyint(v)); }

void fade(Label& title, Label& shadow, int f) {
    const Fade step = title_fade(f);
    const auto c = static_cast<std::uint8_t>(step.c), d = static_cast<std::uint8_t>(step.d);
    title.fore = Rgb{c, c, d};
    shadow.fore = Rgb{0, 0, d};
}

}  // namespace

Fade title_fade(int f) {
    const double share = 0.1 * f;
    return {colour_value(share * 255), colour_value((1 - share) * 255)};
}

TitleElements::TitleElements() {
    window.name = "startup_form";
    window.caption = _("Algebra - Duomara");
    window.width = 632;
    window.height = 423;
    window.back = blue;
    window.pointer = Pointer::no_drop;

    // The first title is too wide for one line at this size: it wraps
    // after "Software", between the two bulbs.
    // TRANSLATORS: the first title, in large letters on two lines in a label
    // 440 px wide, bold italic 48 px letters; Brimvale Software is the maker's
    // name.
    brimvale_label = title_label("brimvale_label", _("Brimvale Software Presents"), 96, 40, 440, 112);
    brimvale_label_black = title_label("brimvale_label_black", brimvale_label.caption, 98, 42, 440, 112);
    // TRANSLATORS: the game's name on the title screen, one line in a label
    // 600 px wide, bold italic 48 px letters.
    Glimstone_label = title_label("Glimstone_label", _("Algebra - Duomara"), 16, 236, 600, 60);
    Glimstone_black_label = title_label("Glimstone_black_label", Glimstone_label.caption, 18, 238, 600, 60);
    // A shadow repeats its title: a screen reader reads the title once.
    brimvale_label_black.role = Role::decoration;
    Glimstone_black_label.role = Role::decoration;
    brimvale_label_black.shadow = Glimstone_black_label.shadow = true;
    Glimstone_label.visible = false;
    Glimstone_black_label.visible = false;

    press_any_key_label.name = "press_any_key_label";
    // TRANSLATORS: one line in a label 632 px wide at the foot of the title
    // screen, bold italic 19 px letters (Times New Roman).
    press_any_key_label.caption = _("Press Any Key To Continue");
    press_any_key_label.move(0, 392);
    press_any_key_label.width = 632;
    press_any_key_label.height = 26;
    press_any_key_label.transparent = true;
    press_any_key_label.fore = white;
    press_any_key_label.font = Font{"Times New Roman", 14.25, true, true};
    press_any_key_label.align = Align::center;
    press_any_key_label.pointer = Pointer::no_drop;

    bulb_left = bulb("bulb_left", 24);
    bulb_right = bulb("bulb_right", 552);

    Timer1.interval = 100;
    Timer1.enabled = true;
}

TitleScreen::TitleScreen(Settings& s, Platform& p, Requests& r) : GameScreenOf(s, p, r) { load(); }

void TitleScreen::load() {
    reloading_form = false;
    // The run starts from fresh settings.
    settings = Settings{};
    // Centred on the desktop, 200 twips above centre.
    screen.window.centre(platform.screen_width(), platform.screen_height(), 200);
    // The platform's random source is seeded from the clock when the
    // program starts, so every run draws other problems.
    // The titles start in the background's colour.
    for (Label* l : {&screen.brimvale_label, &screen.brimvale_label_black, &screen.Glimstone_label,
                     &screen.Glimstone_black_label})
        l->fore = screen.window.back;
    // The catalogue is built into the program; the data file and the player
    // names are read on the first tick, once the window is up (a key pressed
    // before that reads them first).
    opened_at_ = platform.monotonic_seconds();
}

void TitleScreen::finish_start_up() {
    if (started_up_) return;
    started_up_ = true;
    FileJob job = start_up(settings, platform, [this] {
        names_read_ = true;
        if (move_on_waiting_) move_on();
    });
    requests.file_work(std::move(job.work), std::move(job.done), _(reading_players_note));
}

void TitleScreen::timer1_tick() {
    finish_start_up();
    // The steps keep to the clock: a late or dropped tick (a message box
    // was open) is made up on the next one.
    const double elapsed = platform.monotonic_seconds() - opened_at_;
    const int due = std::min(sign_in_follows, static_cast<int>(std::floor(elapsed * 10 + 1e-6)));
    while (title_ticks < due && !reloading_form) animation_step();
}

void TitleScreen::animation_step() {
    const AnimationStep step = scheduled_step(++title_ticks);
    TitleElements& s = screen;
    if (step.drum_roll) play_title_sound(settings, platform);
    if (step.first_fade >= 0) fade(s.brimvale_label, s.brimvale_label_black, step.first_fade);
    if (step.bulbs) s.bulb_left.visible = s.bulb_right.visible = true;
    if (step.game_title) s.Glimstone_label.visible = s.Glimstone_black_label.visible = true;
    if (step.game_fade >= 0) fade(s.Glimstone_label, s.Glimstone_black_label, step.game_fade);
    if (step.sign_in) move_on();
}

void TitleScreen::key_down() {
    if (reloading_form) return;
    finish_start_up();
    move_on();
}

void TitleScreen::move_on() {
    // The sign-in needs the list of players: it follows once they are read.
    move_on_waiting_ = !names_read_;
    if (move_on_waiting_) return;
    reloading_form = true;
    screen.Timer1.enabled = false;
    requests.show(ScreenId::sign_in);
}

void TitleScreen::close() {
    if (!reloading_form) requests.ask_quit(false);
}

void TitleScreen::tick(int interval_ms) {
    if (screen.Timer1.runs_at(interval_ms)) timer1_tick();
}

bool TitleScreen::timers_wanted(int interval_ms) const {
    return screen.Timer1.runs_at(interval_ms);
}

int TitleScreen::quiet_ticks(int interval_ms) const {
    if (interval_ms != 100 || !started_up_) return 0;
    // The steps before the next one that does anything.
    int quiet = 0;
    for (int t = title_ticks + 1; t < sign_in_follows && !scheduled_step(t).does_anything(); ++t) ++quiet;
    return quiet;
}

void TitleScreen::handle(const Event& e) {
    // Mouse clicks do nothing here.
    if (e.kind == Event::Kind::key_down) return key_down();
    if (e.kind == Event::Kind::close) return close();
}

}  // namespace duo
