#include "players/course.h"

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
    std::string text;
    if (g > 100 && g < 200) {
        text = "Individual Function Practice Game...Function " + std::to_string(g - 100) + "...";
    } else if (g == 222) {
        text = as_next_game ? "Algebra Game...Numerion Level" : "Algebra Game...Numerion Level...";
    } else {
        text = "Algebra Game...Level " + std::to_string(g - 201) + "...";
    }
    switch (game.way_to_play) {
        case 0: text += "Calculate Value"; break;
        case 1: text += "Choose Formula "; break;
        default: text += "Figure Formula and Calculate "; break;
    }
    return text;
}

std::string advance_message(const CoursePosition& from, const CoursePosition& to) {
    return "You were playing the " + game_description(from, false) + ". \r\r You will be advanced to the " +
           game_description(to, true) + ". ";
}

}  // namespace duo
