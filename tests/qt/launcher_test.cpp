// algebra-duomara hands a game over to the window program: the same
// process, now running the window program's file, with the arguments as
// they were given (argv[0] too) and the same environment.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "lone_game.h"

namespace duo {
namespace {

using namespace std::chrono_literals;
using testing::how_it_ended;
using testing::LoneGame;

// The NUL-separated strings of a file under /proc/<pid>/.
std::vector<QByteArray> proc_strings(pid_t pid, const char* name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    if (bytes.endsWith('\0')) bytes.chop(1);
    std::vector<QByteArray> strings;
    for (const QByteArray& part : bytes.split('\0')) strings.push_back(part);
    return strings;
}

TEST(Launcher, HandsTheGameToTheWindowProgramWithItsArgumentsAndEnvironment) {
    LoneGame game;
    const QByteArray mark = "DUO_HANDED_OVER=with this value";
    game.env.insert(QStringLiteral("DUO_HANDED_OVER"), QStringLiteral("with this value"));
    // argv[0] as a person types it, not the file's path.
    const std::vector<QByteArray> argv = {"algebra-duomara", "--lang", "de", "--data-dir", game.data().toLocal8Bit()};
    ASSERT_TRUE(game.start_and_wait_for_sound(GAME_PROGRAM, argv, [] { return true; }))
        << "the game wrote no sound within 30 s";

    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(game.pid())).symLinkTarget().toStdString(),
              QFileInfo(QStringLiteral(WINDOW_PROGRAM)).canonicalFilePath().toStdString());
    EXPECT_EQ(proc_strings(game.pid(), "cmdline"), argv);
    std::vector<QByteArray> given;
    for (const QString& line : game.env.toStringList()) given.push_back(line.toLocal8Bit());
    std::vector<QByteArray> environment = proc_strings(game.pid(), "environ");
    std::sort(given.begin(), given.end());
    std::sort(environment.begin(), environment.end());
    EXPECT_EQ(environment, given);
    EXPECT_TRUE(std::binary_search(environment.begin(), environment.end(), mark));

    ::kill(game.pid(), SIGTERM);
    ASSERT_TRUE(game.ends_within(20s)) << "the game was still running 20 s after SIGTERM";
    EXPECT_EQ(how_it_ended(game.status()), "ended by signal " + std::to_string(SIGTERM));
}

}  // namespace
}  // namespace duo
