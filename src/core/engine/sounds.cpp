/*
 * Each effect passes one wave-file name to the platform's play_wave, or for sound_beep calls beep.
 * The gated effects go through play_if_on, which reads sound_on at each call, so a change from the
 * Sound menu applies to the very next effect.
 */
#include "engine/sounds.h"

namespace duo {

namespace {

void play_if_on(const Settings& settings, Platform& platform, const char* file) {
    if (settings.sound_on) platform.play_wave(file);
}

}  // namespace

void play_click_sound(const Settings& s, Platform& p) { play_if_on(s, p, click_wave); }
// Takes the Settings only to share the signature of the gated effects, and ignores them.
void play_help_ok_click_sound(const Settings&, Platform& p) { p.play_wave(click_wave); }
void play_correct_sound(const Settings& s, Platform& p) { play_if_on(s, p, correct_wave); }
void play_wrong_sound(const Settings& s, Platform& p) { play_if_on(s, p, wrong_wave); }
void play_new_problem_sound(const Settings&, Platform& p) { p.play_wave(new_problem_wave); }
void play_game_over_sound(const Settings& s, Platform& p) { play_if_on(s, p, game_over_wave); }
void play_title_sound(const Settings&, Platform& p) { p.play_wave(title_wave); }
void play_applause_sound(const Settings& s, Platform& p) { play_if_on(s, p, applause_wave); }
void play_promotion_sound(const Settings&, Platform& p) { p.play_wave(promotion_wave); }

void sound_beep(const Settings& s, Platform& p) {
    if (s.sound_on) p.beep();
}

}  // namespace duo
