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

namespace duo {
namespace {

using namespace std::chrono_literals;

// The names in a folder, hidden ones too, sorted, one a line.
std::string listing(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char('\n'))
        .toStdString();
}

std::string bytes_of(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
}

std::string how_it_ended(int status) {
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "still running";
}

// Waits up to `limit` for `ready`, checking every 50 ms.
template <typename Ready>
bool wait_for(Ready ready, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Starts `argv` with the environment `env`; `fd_3`, when given, becomes the
// child's descriptor 3. Returns the process id, 0 when it could not start.
pid_t spawn(std::vector<QByteArray> argv, const QProcessEnvironment& env, int fd_3 = -1) {
    std::vector<QByteArray> env_lines;
    for (const QString& line : env.toStringList()) env_lines.push_back(line.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& line : env_lines) envp.push_back(line.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (QByteArray& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (fd_3 >= 0) posix_spawn_file_actions_adddup2(&actions, fd_3, 3);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

// The game in folders of its own, with one finished game in its data file.
class LoneGame {
public:
    LoneGame() {
        for (const QString& folder : {tmp(), data(), runtime(), home()}) QDir().mkpath(folder);
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile file(data() + QStringLiteral("/amath.txt"));
        if (file.open(QIODevice::WriteOnly)) file.write(record.data(), qint64(record.size()));
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), tmp());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("HOME"), home());
        // Nothing to start or reach on a desktop bus.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + at("no-bus"));
        // No sound server at all, unless a test names one.
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + at("no-server"));
    }
    ~LoneGame() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
        }
    }

    // Starts the game and waits until its sound thread has written the copy
    // of a sound in the game's temporary folder, and `also` holds.
    template <typename Also>
    bool start_and_wait_for_sound(Also also) {
        pid_ = spawn({QByteArray(GAME_PROGRAM), QByteArray("--data-dir"), data().toLocal8Bit()}, env);
        return pid_ > 0 && wait_for([&] { return sound_copies_written() && also(); }, 30s);
    }
    bool ends_within(std::chrono::milliseconds limit) {
        ended_ = wait_for([&] { return ::waitpid(pid_, &status_, WNOHANG) == pid_; }, limit);
        return ended_;
    }
    pid_t pid() const { return pid_; }
    int status() const { return status_; }

    QString tmp() const { return at("tmp"); }
    QString data() const { return at("data"); }
    QString at(const char* name) const { return root_.filePath(QString::fromUtf8(name)); }

    const std::string record = "\"Ann Lee\",\"05-13-1998\",203,#FALSE#,1040,30,1\r\n";
    QProcessEnvironment env;

private:
    QString runtime() const { return at("run"); }
    QString home() const { return at("home"); }
    bool sound_copies_written() const {
        const QStringList folders = QDir(tmp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return folders.size() == 1 && folders[0].startsWith(QStringLiteral("Algebra - Duomara-")) &&
               !QDir(tmp() + QLatin1Char('/') + folders[0]).entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty();
    }

    QTemporaryDir root_;
    pid_t pid_ = 0;
    int status_ = 0;
    bool ended_ = false;
};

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
