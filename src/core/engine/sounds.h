// The game's sound effects: one operation per effect, each handing one wave
// file to the platform's player and returning at once. Most effects follow
// the Sound menu; the new-problem, title and promotion sounds and the help
// window's OK click play even with Sound Off.
#pragma once

#include "engine/settings.h"
#include "ui/platform.h"

namespace duo {

// The wave files, by the names the player finds in the working folder.
inline constexpr const char* click_wave = "Musica.wav";
inline constexpr const char* correct_wave = "tada.wav";
inline constexpr const char* wrong_wave = "m_error.wav";
inline constexpr const char* new_problem_wave = "laserppt.wav";
inline constexpr const char* game_over_wave = "cheer.wav";
inline constexpr const char* title_wave = "drumroll.wav";
inline constexpr const char* applause_wave = "5applaus.wav";
inline constexpr const char* promotion_wave = "ds9sting.wav";

void play_click_sound(const Settings&, Platform&);           // when Sound is on
void play_help_ok_click_sound(const Settings&, Platform&);   // the help window's OK: always
void play_correct_sound(const Settings&, Platform&);         // when Sound is on
void play_wrong_sound(const Settings&, Platform&);           // when Sound is on
void play_new_problem_sound(const Settings&, Platform&);     // always
void play_game_over_sound(const Settings&, Platform&);       // when Sound is on
void play_title_sound(const Settings&, Platform&);           // always
void play_applause_sound(const Settings&, Platform&);        // when Sound is on
void play_promotion_sound(const Settings&, Platform&);       // always

// The platform's plain beep, when Sound is on.
void sound_beep(const Settings&, Platform&);

}  // namespace duo
