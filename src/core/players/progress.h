// One player's progress over time: the scores of each kind of game in the
// order they were played, with the moving average of the last ten and the
// rank ladder's bands, as the progress chart shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "players/data_file.h"
#include "players/progress_texts.h"

namespace duo {

struct ProgressPoint {
    std::string date;  // YYYY-MM-DD (or the date text as it stands)
    int day = 0;       // days since 1970-01-01: where the point stands on the time axis
    std::int16_t score = 0;
    double moving_average = 0;  // of this game and up to nine before it, as the summary averages
    friend bool operator==(const ProgressPoint&, const ProgressPoint&) = default;
};

// A step of the rank ladder as a band of scores: [from, to).
struct RankBand {
    int from = 0, to = 0;
    std::string name;  // "VETERAN"
    friend bool operator==(const RankBand&, const RankBand&) = default;
};

struct ProgressSeries {
    KindOfGame kind;
    std::vector<ProgressPoint> points;  // one per game, in file order
    std::vector<RankBand> bands;        // the ladder of the kind's option, bottom up
    int rank = 0;                       // of the last ten games' average
    // "42 games from 2026-05-13 to 2026-06-02, average of the last ten 812,
    // rank VETERAN", or "No games of this kind yet."
    std::string summary;
};

struct KindCount {
    KindOfGame kind;
    std::int64_t games = 0;
    friend bool operator==(const KindCount&, const KindCount&) = default;
};

// The top of the chart's highest band: above the best score possible.
inline constexpr int band_ceiling = 1500;

// Gathers one player's games, record by record in file order.
class PlayerProgress {
public:
    explicit PlayerProgress(std::string player_name = {});
    const std::string& player_name() const { return name_; }

    // Takes the record when it is one of the player's and names a kind of game.
    void add(const PlayerRecord& record);

    // Every kind the player has played, in menu order, with its game count.
    std::vector<KindCount> kinds() const;
    ProgressSeries series(const KindOfGame& kind) const;

private:
    struct Game {
        std::string date;
        std::int16_t score;
    };
    std::string name_;
    std::array<std::vector<Game>, kinds_of_game> games_;
};

}  // namespace duo
