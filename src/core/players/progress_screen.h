// My Progress, `progress_form`: the chart of the signed-in player's scores
// of one kind of game at a time, beside the screen that opened it.
#pragma once

#include <vector>

#include "engine/settings.h"
#include "players/progress.h"
#include "ui/platform.h"
#include "ui/requests.h"
#include "ui/screen_of.h"

namespace duo {

struct ProgressElements {
    ProgressElements();

    Window window;
    Label kind_label;
    ListBox kind_list;  // the current kind first, then every other kind played
    Chart progress_chart;
    Label summary_label;
    Button close_button;

    template <class F>
    void each(F&& f) {
        f(kind_label);
        f(kind_list);
        f(progress_chart);
        f(summary_label);
        f(close_button);
    }
};

class ProgressScreen final : public ScreenOf<ProgressElements> {
public:
    // `progress`: the player's games as read; `error`: why the data file
    // could not be read, empty when it was.
    ProgressScreen(const Settings& settings, Platform& platform, Requests& requests, PlayerProgress progress,
                   const std::string& error);

    std::vector<KindOfGame> kinds;  // of the list's entries, in order
    ProgressSeries shown;

    void kind_list_selection(int selected);
    void close();

    void handle(const Event& event) override;

private:
    // Escape closes the window, as its close box does.
    void escape_key() override { close(); }
    void show_kind(int index);
    Requests& requests_;
    PlayerProgress progress_;
};

// What a point of the chart tells: "2026-05-13: 812".
std::string point_tip(const ProgressPoint& point);

}  // namespace duo
