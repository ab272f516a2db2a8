// The game itself, started as a process in folders of its own (a temporary
// folder, a data folder with one finished game, a home), on the offscreen
// platform, with no desktop bus and no sound server unless a test names one.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace duo::testing {

using namespace std::chrono_literals;

// The names in a folder, hidden ones too, sorted, one a line.
inline std::string listing(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char('\n'))
        .toStdString();
}

inline std::string bytes_of(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
}

inline std::string how_it_ended(int status) {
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
// child's descriptor 3. The program is `program`, else argv[0] looked up on
// the PATH. Returns the process id, 0 when it could not start.
inline pid_t spawn(std::vector<QByteArray> argv, const QProcessEnvironment& env, int fd_3 = -1,
                   const char* program = nullptr) {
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
    const int failed = ::posix_spawnp(&pid, program ? program : args[0], &actions, nullptr, args.data(), envp.data());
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
        return start_and_wait_for_sound(
            GAME_PROGRAM, {QByteArray(GAME_PROGRAM), QByteArray("--data-dir"), data().toLocal8Bit()}, also);
    }
    // The same with the program file and the arguments, argv[0] first, given.
    template <typename Also>
    bool start_and_wait_for_sound(const char* program, std::vector<QByteArray> argv, Also also) {
        pid_ = spawn(std::move(argv), env, -1, program);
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

}  // namespace duo::testing
