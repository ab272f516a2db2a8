#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "main_window.h"
#include "qt_platform.h"
#include "qt_language.h"
#include "quiet_log.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/language.h"
#include "shell/launch.h"
#include "sound_loader.h"
#include "version.h"
#include "view_store.h"

namespace {

// SIGTERM (a kill, the end of a login), SIGINT (Ctrl+C in the terminal)
// and SIGHUP (the terminal closing) end the game as a quit does. The
// handler only notes the signal and writes a byte to a socket; the window's
// thread reads it and quits in order, so the sound thread ends and the
// temporary files go. The finished games are already in the data file, and
// nothing else is stored. Once all is done the process ends by the same
// signal, as whoever sent it expects.
constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP};
int signal_socket[2] = {-1, -1};
std::atomic<int> ending_signal{0};  // the first one that came; any thread may take it
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void note_ending_signal(int signal) {
    const int saved_errno = errno;
    int none = 0;
    ending_signal.compare_exchange_strong(none, signal);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signal_socket[1], &byte, 1);
    errno = saved_errno;
}

// Turns the ending signals into an orderly quit on the window's thread.
// Call once the application object exists.
void quit_on_ending_signals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_socket) != 0) return;
    auto* notifier = new QSocketNotifier(signal_socket[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        char bytes[16];
        while (::read(signal_socket[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        // A question still open is answered as by Escape (No, Cancel), so
        // that nothing it offers is done.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->close();
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = note_ending_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : ending_signals) ::sigaction(signal, &action, nullptr);
}

// Ends the process with `status`, or by the signal that asked it to end.
[[noreturn]] void end_process(int status) {
    std::fflush(nullptr);
    if (const int signal = ending_signal.load()) {
        std::signal(signal, SIG_DFL);
        sigset_t just_this;
        sigemptyset(&just_this);
        sigaddset(&just_this, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
        std::raise(signal);
    }
    std::_Exit(status);
}

// How long the end of the game waits for the data file's thread.
constexpr int file_stop_wait_ms = 700;

// The game's sound service while the game runs.
duo::SoundLoader* running_sound = nullptr;
QtMessageHandler quiet_handler = nullptr;

// Qt ends the program with exit(1) right after this warning when its
// connection to the X server breaks, as at the end of a login. exit()
// runs the program's static clean-up while the sound thread still runs,
// which can crash, and none of ours: the game ends here instead, at once,
// once the sound thread has ended and its temporary files are gone. Every
// file is closed after each access, so nothing is lost.
void end_when_the_display_is_lost(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (quiet_handler) quiet_handler(type, context, message);
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke"))) return;
    if (!running_sound || QThread::currentThread() != qApp->thread()) return;
    running_sound->stop();
    end_process(1);
}

// What Qt sees as the program's name, whatever file it runs from and however
// it was started: the X11 window class's instance name and the name of the
// clipboard's window come from it before the application's name is set.
char qt_program_name[] = "algebra-duomara";
char* qt_argv[] = {qt_program_name, nullptr};

// The game from its first window to its end; returns the exit status.
int run_game(const duo::Start& start, const std::filesystem::path& locale_dir) {
    duo::quiet_qt_messages();
    // Reading the system's font configuration is the longest single step
    // before the first frame; it runs on a second core while Qt starts.
    std::thread fonts([] { FcInit(); });
    int qt_argc = 1;  // the options are ours: Qt reads none of them
    QApplication application(qt_argc, qt_argv);
    QApplication::setApplicationName(QStringLiteral("Algebra - Duomara"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(duo::application_id));
    quit_on_ending_signals();

    // The data file and any replacement sounds live in the folder the
    // command line chose: by default the one the game is started from.
    const std::filesystem::path working_dir = start.data_dir;
    fonts.join();
    duo::QtPlatform platform(working_dir);
    duo::SoundLoader sound(working_dir);
    platform.set_sound(&sound);
    running_sound = &sound;
    quiet_handler = qInstallMessageHandler(end_when_the_display_is_lost);

    duo::App app(platform);
    // Zoom, window sizes and the look the player chose last time.
    duo::ViewStore view_store(duo::ViewStore::user_path(), QSettings::IniFormat);
    view_store.restore(app.settings, qEnvironmentVariable("GTK_THEME"));
    // The language: --lang, else the one the player chose last time, else
    // the desktop's (already in use).
    app.set_locale_dir(locale_dir);
    app.settings.languages = duo::installed_languages(locale_dir);
    if (!start.language.empty()) app.settings.language = start.language;
    else if (!app.settings.language.empty())
        duo::speak(duo::choose_language(app.settings.language, nullptr, locale_dir));
    duo::follow_language_in_qt();
    duo::WindowSet windows(app, &view_store);
    // What the data file's thread finished shows at once.
    platform.set_after_file_work([&windows] { windows.sync_all(); });
    // Message boxes belong to the main window.
    if (duo::MainWindow* main_window = windows.window(duo::Slot::main)) platform.set_dialog_parent(main_window);
    // A logout asks the quit question like the close box; a No keeps the
    // desktop session, and the game, going.
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, &application,
        [&windows](QSessionManager& session) {
            if (!session.allowsInteraction()) return;
            const bool may_end = windows.session_closing();
            session.release();
            if (!may_end) session.cancel();
        },
        Qt::DirectConnection);
    const int status = QApplication::exec();
    platform.set_after_file_work({});
    // A record on its way is written first; a disk that does not answer
    // does not hold the end of the game.
    if (!platform.stop_file_work(file_stop_wait_ms)) {
        if (running_sound) running_sound->stop();
        end_process(status);
    }
    running_sound = nullptr;
    if (!sound.stop()) {
        // A sound server that does not answer holds the sound thread, and
        // the audio library's clean-up would wait for it. Every file is
        // closed after each access, and stop() has removed the temporary
        // ones: nothing is lost or left by ending here.
        end_process(status);
    }
    return status;
}

}  // namespace

// The window program. algebra-duomara starts it for a game, with the
// command line as given; run by itself it answers that command line just
// the same, before any window exists.
int main(int argc, char** argv) {
    // DUO_LOCALE_DIR_FROM_PROGRAM is seen from this program's installed
    // folder, the game's private one.
    const std::filesystem::path locales = duo::own_locale_dir(DUO_LOCALE_DIR_FROM_PROGRAM);
    const duo::Start start = duo::answer_without_window(argc, argv, locales);
    if (start.ends()) return start.exit_status;
    Q_INIT_RESOURCE(media);  // outside any namespace, as the macro requires
    const int status = run_game(start, locales);
    if (ending_signal.load() != 0) end_process(status);
    return status;
}
