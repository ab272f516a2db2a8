// The App owns the settings and the loaded screen. A handler never unloads
// its own screen: it posts a request, and the App carries the requests out
// after the handler has returned, before the next event.
#pragma once

#include <functional>
#include <memory>

#include "engine/settings.h"
#include "screens/platform.h"
#include "screens/screen.h"

namespace duo {

class Board;

struct Requests {
    virtual ~Requests() = default;
    // Load the board afresh; `then` runs on the new board once it stands.
    virtual void reload_board(std::function<void(Board&)> then = {}) = 0;
    virtual void show_summary() = 0;
    virtual void quit() = 0;
};

class App final : public Requests {
public:
    explicit App(Platform& platform);
    ~App() override;

    Settings settings;

    Screen& screen();
    Board* board() { return board_.get(); }
    // Counts screen loads: the front end re-syncs every widget when it changes.
    int generation() const { return generation_; }
    bool finished() const { return finished_; }

    // One event at a time: what arrives while a handler runs is dropped.
    void dispatch(const Event& event);
    void tick(int interval_ms);

    void reload_board(std::function<void(Board&)> then = {}) override;
    void show_summary() override;
    void quit() override;

private:
    void run_requests();
    void load_board();

    Platform& platform_;
    std::unique_ptr<Board> board_;
    int generation_ = 0;
    bool busy_ = false;
    bool finished_ = false;
    bool reload_pending_ = false;
    std::function<void(Board&)> after_reload_;
};

}  // namespace duo
