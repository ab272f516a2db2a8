// The program prints nothing in normal use; what Qt reports is shown when
// the player asks for it.
#include "quiet_log.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <functional>
#include <string>

#include <unistd.h>

namespace duo {
namespace {

// What reaches the process's stderr while `act` runs.
std::string stderr_of(const std::function<void()>& act) {
    std::FILE* capture = std::tmpfile();
    if (!capture) return "no capture";
    // Buffered text from before goes to the real stderr, not into the capture.
    std::fflush(stderr);
    // A copy of descriptor 2 lets the real stderr be put back after `act`.
    const int saved = ::dup(2);
    ::dup2(::fileno(capture), 2);
    act();
    // Flushes what `act` wrote through stdio into the capture before stderr is restored.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string text;
    // Reads from the start, since the writes left the position at the end.
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

TEST(QuietLog, QtReportsOnlyWhatIsSeriousUnlessAskedFor) {
    const struct {
        const char* value;  // of the variable; nullptr: not set
        const char* printed;
    } cases[] = {
        {nullptr, "The sound library is missing\n"},
        {"", "The sound library is missing\n"},
        {"0", "The sound library is missing\n"},
        {"1", "Loading the sound library\nNo audio device detected\nThe sound library is missing\n"},
        {"yes", "Loading the sound library\nNo audio device detected\nThe sound library is missing\n"},
    };
    // Prints only the message and its newline, so the output compares with the expected strings.
    qSetMessagePattern(QStringLiteral("%{message}"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "not set");
        if (c.value)
            qputenv(log_variable, QByteArray(c.value));
        else
            qunsetenv(log_variable);
        // The handler in place before is kept and put back after each case, so later cases and
        // tests do not keep this one.
        const QtMessageHandler before = quiet_qt_messages();
        const std::string printed = stderr_of([] {
            qDebug("Loading the sound library");
            qWarning("No audio device detected");
            qCritical("The sound library is missing");
        });
        qInstallMessageHandler(before);
        EXPECT_EQ(printed, c.printed);
    }
    // Leaves the variable unset for the tests that follow.
    qunsetenv(log_variable);
}

}  // namespace
}  // namespace duo
