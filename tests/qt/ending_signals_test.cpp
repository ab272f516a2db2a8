// The game ended by SIGTERM, SIGINT or SIGHUP ends as a quit does: the
// program itself is started, with a temporary folder and a data folder of
// its own, and signalled once its sound thread has written its files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

// The sound thread has written the padded copy of a sound in the game's
// temporary folder, the one a signal used to leave behind.
bool sound_copies_written(const QString& tmp) {
    const QStringList folders = QDir(tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return folders.size() == 1 && folders[0].startsWith(QStringLiteral("Algebra - Duomara-")) &&
           !QDir(tmp + QLatin1Char('/') + folders[0]).entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty();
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
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString tmp = root.filePath(QStringLiteral("tmp"));
    const QString data = root.filePath(QStringLiteral("data"));
    const QString runtime = root.filePath(QStringLiteral("run"));
    for (const QString& folder : {tmp, data, runtime, root.filePath(QStringLiteral("home"))})
        ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::string record = "\"Ann Lee\",\"05-13-1998\",203,#FALSE#,1040,30,1\r\n";
    {
        QFile file(data + QStringLiteral("/amath.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record.data(), qint64(record.size()));
    }

    std::unique_ptr<testing::HungSoundServer> hung;
    if (c.hung_sound_server) {
        hung = std::make_unique<testing::HungSoundServer>();
        ASSERT_TRUE(hung->listening());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    // No sound server at all, or the one that never answers.
    env.insert(QStringLiteral("PULSE_SERVER"),
               hung ? hung->address() : QStringLiteral("unix:") + root.filePath(QStringLiteral("no-server")));
    std::vector<QByteArray> env_lines;
    for (const QString& line : env.toStringList()) env_lines.push_back(line.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& line : env_lines) envp.push_back(line.data());
    envp.push_back(nullptr);
    QByteArray program(GAME_PROGRAM), option("--data-dir"), folder = data.toLocal8Bit();
    char* argv[] = {program.data(), option.data(), folder.data(), nullptr};

    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    const auto ended = [&] { return ::waitpid(pid, &status, WNOHANG) == pid; };
    const bool started = wait_for([&] { return sound_copies_written(tmp) && (!hung || hung->called()); }, 30s);
    if (started) ::kill(pid, c.signal);
    const bool gone = wait_for(ended, 20s);
    if (!gone) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(started) << "the game wrote no sound file within 30 s; its temporary folder holds:\n"
                         << listing(tmp);
    ASSERT_TRUE(gone) << "the game was still running 20 s after the signal";

    EXPECT_EQ(how_it_ended(status), "ended by signal " + std::to_string(c.signal));
    EXPECT_EQ(listing(tmp), "");
    EXPECT_EQ(listing(data), "amath.txt");
    EXPECT_EQ(bytes_of(data + QStringLiteral("/amath.txt")), record);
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

}  // namespace
}  // namespace duo
