// The players met in the data file, found by name and kept in the order
// they were first met, each with what a reader gathers of them.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace duo {

template <class Gathered>
class PlayerTable {
public:
    struct Player {
        std::string name;
        Gathered gathered{};
    };

    // The player of that name, added when new (`added` then tells so).
    Player& find_or_add(std::string_view name, bool* added = nullptr) {
        const auto found = index_.find(name);
        if (added) *added = found == index_.end();
        if (found != index_.end()) return *found->second;
        Player& player = players_.emplace_back(Player{std::string(name)});
        index_.emplace(player.name, &player);  // a deque never moves what it holds
        return player;
    }

    // The players in the order they were first met.
    const std::deque<Player>& players() const { return players_; }
    std::size_t size() const { return players_.size(); }

private:
    std::deque<Player> players_;
    std::unordered_map<std::string_view, Player*> index_;  // the names are those held in players_
};

}  // namespace duo
