#include "players/course.h"

#include "text/translation.h"

namespace duo {

bool course_ends(const CoursePosition& at) { return at.game_number == 222 && at.way_to_play == 2; }

CoursePosition next_in_course(const CoursePosition& at) {
    const int g = at.game_number;
    switch (at.way_to_play) {
        case 0: return {at.game_number, g < 203 ? 2 : 1};
        case 1: return {at.game_number, 2};
        default: break;
    }
    int next;
    if (g == 101) next = 102;
    else if (g >= 102 && g <= 121) next = g + 100;  // the level that first uses the function
    else if (g >= 202 && g <= 220) next = g - 99;   // the function the next level brings
    else next = 222;
    return {static_cast<std::int16_t>(next), 0};
}

std::string game_description(const CoursePosition& game, bool as_next_game) {
    const int g = game.game_number;
    const char* way;
    switch (game.way_to_play) {
        // TRANSLATORS: a way to play as the advance's message and the class
        // overview name it, put at the end of the game's name.
        case 0: way = _("Calculate Value"); break;
        // TRANSLATORS: a way to play, as above; keep the blank at the end.
        case 1: way = _("Choose Formula "); break;
        // TRANSLATORS: a way to play, as above; keep the blank at the end.
        default: way = _("Figure Formula and Calculate "); break;
    }
    if (g > 100 && g < 200) {
        // TRANSLATORS: a game in the advance's message and the class
        // overview; {1} is the function's number (1 to 21), {2} the way to
        // play ("Calculate Value").
        return fill(_("Individual Function Practice Game...Function {1}...{2}"), {std::to_string(g - 100), way});
    }
    if (g == 222) {
        // TRANSLATORS: the last level as the next game; {1} is the way to
        // play ("Calculate Value").
        if (as_next_game) return fill(_("Algebra Game...Numerion Level {1}"), {way});
        // TRANSLATORS: the last level as the game played; {1} is the way to
        // play ("Calculate Value").
        return fill(_("Algebra Game...Numerion Level...{1}"), {way});
    }
    // TRANSLATORS: a game in the advance's message and the class overview;
    // {1} is the level's number (1 to 20), {2} the way to play ("Calculate
    // Value").
    return fill(_("Algebra Game...Level {1}...{2}"), {std::to_string(g - 201), way});
}

std::string advance_message(const CoursePosition& from, const CoursePosition& to) {
    // TRANSLATORS: the message box before advancing to the next game; {1}
    // is the game played, {2} the next game ("Algebra Game...Level
    // 5...Calculate Value"). Keep the two line breaks \r\r.
    return fill(_("You were playing the {1}. \r\r You will be advanced to the {2}. "),
                {game_description(from, false), game_description(to, true)});
}

}  // namespace duo
