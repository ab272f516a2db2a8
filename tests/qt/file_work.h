// The data file's work runs on a thread of its own: a test that needs its
// results lets the window's thread take them, as the running game does
// between events.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

#include "shell/app.h"

namespace duo::testing {

// Waits until every piece of file work posted so far is done and taken,
// then runs `then` (a window shows what it changed); false when that takes
// longer than the disk of a test ever should.
inline bool finish_file_work(App& app, const std::function<void()>& then = {}) {
    const QDeadlineTimer deadline(10000);
    while (app.file_wait().busy && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (then) then();
    return !app.file_wait().busy;
}

}  // namespace duo::testing
