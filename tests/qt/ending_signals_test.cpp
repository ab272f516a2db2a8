// The game ended from outside ends as a quit does: the program itself is
// started, with a temporary folder and a data folder of its own, and ended
// once its sound thread has written its files. SIGTERM, SIGINT and SIGHUP
// quit it in order; when its X server goes away, Qt ends it with exit(1).
// Either way the temporary files go and the data file is as it was.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hung_sound_server.h"
#include "lone_game.h"

namespace duo {
namespace {

using namespace std::chrono_literals;
using testing::bytes_of;
using testing::how_it_ended;
using testing::listing;
using testing::LoneGame;
using testing::spawn;

struct EndingCase {
    const char* name;
    int signal;
    // The sound server takes the connection and never answers, so the
    // sound thread is held up when the signal comes.
    bool hung_sound_server;
};

class EndingSignal : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingSignal, EndsTheGameAsAQuitDoesAndLeavesNothingBehind) {
    const EndingCase& c = GetParam();
    LoneGame game;
    std::unique_ptr<testing::HungSoundServer> hung;
    if (c.hung_sound_server) {
        hung = std::make_unique<testing::HungSoundServer>();
        ASSERT_TRUE(hung->listening());
        game.env.insert(QStringLiteral("PULSE_SERVER"), hung->address());
    }
    ASSERT_TRUE(game.start_and_wait_for_sound([&] { return !hung || hung->called(); }))
        << "the game wrote no sound within 30 s; its temporary folder holds:\n"
        << listing(game.tmp());
    ::kill(game.pid(), c.signal);
    ASSERT_TRUE(game.ends_within(20s)) << "the game was still running 20 s after the signal";

    EXPECT_EQ(how_it_ended(game.status()), "ended by signal " + std::to_string(c.signal));
    EXPECT_EQ(listing(game.tmp()), "");
    EXPECT_EQ(listing(game.data()), "amath.txt");
    EXPECT_EQ(bytes_of(game.data() + QStringLiteral("/amath.txt")), game.record);
}

constexpr EndingCase ending_cases[] = {
    {"SIGTERM", SIGTERM, false},
    {"SIGINT", SIGINT, false},
    {"SIGHUP", SIGHUP, false},
    {"SIGTERM_WhileTheSoundServerHangs", SIGTERM, true},
    {"SIGINT_WhileTheSoundServerHangs", SIGINT, true},
    {"SIGHUP_WhileTheSoundServerHangs", SIGHUP, true},
};

INSTANTIATE_TEST_SUITE_P(Game, EndingSignal, ::testing::ValuesIn(ending_cases),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// An X server of the test's own, reached through its abstract socket only,
// so that it writes nothing in /tmp.
class PrivateXServer {
public:
    explicit PrivateXServer(const QProcessEnvironment& env) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        // The server's end must not already be descriptor 3, or it would
        // stay marked to close when the server starts.
        const int write_end = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
        ::close(fds[1]);
        fds[1] = write_end;
        pid_ = spawn({QByteArray("Xvfb"), QByteArray("-displayfd"), QByteArray("3"), QByteArray("-nolisten"),
                      QByteArray("tcp"), QByteArray("-nolisten"), QByteArray("unix"), QByteArray("-screen"),
                      QByteArray("0"), QByteArray("1024x768x24")},
                     env, fds[1]);
        ::close(fds[1]);
        // The number, then a newline in a write of its own: the pipe stays
        // open until both are read, or the server fails on the second.
        QByteArray number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && !number.endsWith('\n') && ::poll(&ready, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1)
            number += c;
        if (number.endsWith('\n')) display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        ::close(fds[0]);
    }
    ~PrivateXServer() { stop(); }
    const QString& display() const { return display_; }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    QString display_;
};

TEST(XServerGone, TheGameEndsAndLeavesNothingBehind) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
    LoneGame game;
    PrivateXServer x(QProcessEnvironment::systemEnvironment());
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    game.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    game.env.insert(QStringLiteral("DISPLAY"), x.display());
    ASSERT_TRUE(game.start_and_wait_for_sound([] { return true; }))
        << "the game wrote no sound within 30 s; its temporary folder holds:\n"
        << listing(game.tmp());
    x.stop();
    ASSERT_TRUE(game.ends_within(20s)) << "the game was still running 20 s after its X server went";

    EXPECT_EQ(how_it_ended(game.status()), "exited with status 1");
    EXPECT_EQ(listing(game.tmp()), "");
    EXPECT_EQ(listing(game.data()), "amath.txt");
    EXPECT_EQ(bytes_of(game.data() + QStringLiteral("/amath.txt")), game.record);
}

}  // namespace
}  // namespace duo
