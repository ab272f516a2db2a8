#!/usr/bin/env python3
"""Writes the hand-made seeds of the event-stream fuzz target to
fuzz/corpus/app_events/. Each seed is a script of a player's events in the
target's byte language (see app_events_fuzz.cpp): a byte for the window, a
byte for the kind of event, then the event's own bytes."""
import pathlib

MAIN = 0
ENTER, SPACE, ESCAPE, D1, D2, D3, D4, D5 = range(8)


def key(k):
    return [MAIN, 4, k]


def tick(tenths=1):
    # a late tick: +0.1 s * (1 + n) with n < 3, on the 100 ms clock
    return [MAIN, 0, 1, min(tenths - 1, 2), 1]


def sleep_then_tick(tenths):
    return [MAIN, 9, tenths]


def type_name(which):
    # names: Zed, Ann, ann, "", " Bo", Mia Lee, a"b
    return [MAIN, 7, 1, which]


def enter_in_name_box():
    return [MAIN, 7, 0]


def fast_game(problems=12):
    out = []
    for p in range(problems):
        out += key(D1 + p % 5) + key(ENTER)  # answer, then Enter within the tick
        out += tick()
    return out


seeds = {
    # Start on the board: answer and press Enter before the tick, again and again.
    "board_fast_presses": [0, 0] + key(ENTER) + fast_game(14) + key(ENTER) + tick() * 6,
    # The same, one tick between answer and Enter.
    "board_one_tick": [0, 0] + key(ENTER) + sum((key(D2) + tick() + key(ENTER) for _ in range(12)), []),
    # Title, any key, a new player's name with another already listed, then a game.
    "second_new_pupil": [1, 1] + tick() * 3 + key(SPACE) + type_name(0) + enter_in_name_box()
    + key(ENTER) + fast_game(12) + key(ENTER) + tick() * 20,
    # A known player from the list, then the close box and the quit question.
    "known_player_then_quit": [2, 1] + key(ESCAPE) + [MAIN, 7, 1, 1] + [MAIN, 2, 0, 0]
    + [MAIN, 8, 0] + [MAIN, 8, 1] + tick(),
    # Time passing in long sleeps while a problem runs.
    "slow_clock": [0, 0] + key(ENTER) + sleep_then_tick(45) * 10 + key(D3) + sleep_then_tick(30) + key(ENTER),
}

folder = pathlib.Path(__file__).resolve().parent / "corpus" / "app_events"
folder.mkdir(parents=True, exist_ok=True)
for name, data in seeds.items():
    (folder / name).write_bytes(bytes(data))
