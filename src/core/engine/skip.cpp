// The "Skip Problem" button of the two-player game: the players give up the
// problem, the right answer and its worked solution are shown at once, and
// nobody's points change.
#include "engine/combat.h"
#include "engine/verdicts.h"
#include "engine/worked_steps.h"

namespace duo {

void BoardScreen::skip_problem_click() {
    using namespace combat;
    BoardElements& b = screen;
    if (!settings.combat_game || !b.skip_problem_command.visible) return;
    b.skip_problem_command.visible = false;
    // The problem clock counts nothing more on this problem, and a steal
    // window that was open closes.
    state.problem_running = false;
    state.second_chance_open = false;
    // The players still waiting to buzz in leave; a player who failed during
    // this problem keeps the grey labels.
    for (Side side : {Side::q, Side::p}) {
        Player pl = player(*this, side);
        if (stop_waiting_for(b, pl)) {
            pl.label.visible = false;
            pl.score_label.visible = false;
        }
    }
    offer_next_problem(*this);
    reveal_right_answer(*this, -1, false);
    show_worked_steps(settings, state, b);
    say_verdict(*this, verdict::skipped(verdict::answer(*this)));
}

}  // namespace duo
