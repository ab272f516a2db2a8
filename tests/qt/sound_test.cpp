// The sound player really makes sound: a private PulseAudio server with a
// null sink stands in for the sound card, its monitor is recorded while the
// player plays, and the recording is measured.
#include "sound_loader.h"
#include "sound_player.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/board_screen.h"
#include "hung_sound_server.h"
#include "main_window.h"

namespace duo {
namespace {

void run_events_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A 16-bit mono wave file of a sine tone; amplitude 0 writes silence.
void write_tone(const QString& path, double amplitude, double seconds) {
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << std::uint32_t(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << std::uint32_t(16) << std::uint16_t(1) << std::uint16_t(1) << std::uint32_t(rate)
        << std::uint32_t(rate * 2) << std::uint16_t(2) << std::uint16_t(16);
    out.writeRawData("data", 4);
    out << std::uint32_t(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double fade = std::min({1.0, i / 500.0, (frames - i) / 500.0});
        out << std::int16_t(std::lround(32767 * amplitude * fade * std::sin(2 * M_PI * 440.0 * i / rate)));
    }
}

// What a recording holds: its loudest sample (0..1) and how long it is
// louder than a whisper.
struct Loudness {
    double peak = 0;
    double loud_seconds = 0;
};

// Reads the 16-bit recording that parec wrote. Its header may still carry
// placeholder sizes when the recorder was stopped, so the data runs to the
// end of the file.
Loudness measure(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    int channels = 2, rate = 44100;
    qsizetype at = 12, data = -1;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<std::uint32_t>(bytes.constData() + at + 4);
        if (id == "fmt ") {
            channels = qFromLittleEndian<std::uint16_t>(bytes.constData() + at + 10);
            rate = int(qFromLittleEndian<std::uint32_t>(bytes.constData() + at + 12));
        }
        if (id == "data") {
            data = at + 8;
            break;
        }
        at += 8 + size + (size & 1);
    }
    if (data < 0 || channels < 1) return {};
    Loudness result;
    const qsizetype block = qsizetype(rate / 100) * channels * 2;  // 10 ms
    for (qsizetype b = data; b + 2 <= bytes.size(); b += block) {
        double block_peak = 0;
        for (qsizetype i = b; i + 2 <= std::min(b + block, bytes.size()); i += 2)
            block_peak = std::max(block_peak, std::abs(qFromLittleEndian<std::int16_t>(bytes.constData() + i)) / 32768.0);
        result.peak = std::max(result.peak, block_peak);
        if (block_peak > 0.02) result.loud_seconds += 0.01;
    }
    return result;
}

// A PulseAudio server of our own, in a temporary folder, whose only output is
// a null sink named "check". Stopped again when the object goes.
class PrivateSoundServer {
public:
    PrivateSoundServer() {
        const QString runtime = folder_.filePath(QStringLiteral("run"));
        const QString home = folder_.filePath(QStringLiteral("home"));
        QDir().mkpath(runtime);
        QDir().mkpath(home);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env_.insert(QStringLiteral("HOME"), home);
        env_.remove(QStringLiteral("PULSE_SERVER"));
        socket_ = runtime + QStringLiteral("/pulse/native");
        // No start-up script: nothing but the socket and the null sink, so a
        // real sound card is never touched.
        running_ = run(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=yes"), QStringLiteral("-n"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--system=false"),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1"),
                        // Without rewinds the monitor records what the sink plays;
                        // with them, the start of each new sound can go missing.
                        QStringLiteral("--load=module-null-sink sink_name=check norewinds=1")});
        ready_ = running_ && run(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("check")});
    }
    ~PrivateSoundServer() {
        if (!running_) return;
        run(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
        // --kill only asks the server to go. Its folder can be removed once it
        // has gone; before, it may still be writing there.
        for (int i = 0; i < 100 && still_running(); ++i) QThread::msleep(50);
    }

    bool ready() const { return ready_; }
    const QString& errors() const { return errors_; }
    QString server_address() const { return QStringLiteral("unix:") + socket_; }

    // Records the null sink while `act` runs; returns how loud it was.
    Loudness record(const std::function<void()>& act) {
        const QString file = folder_.filePath(QStringLiteral("recording.wav"));
        QFile::remove(file);
        QProcess recorder;
        recorder.setProcessEnvironment(env_);
        // Without a short latency parec records only silence from a null sink.
        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("--latency-msec=20"), QStringLiteral("-d"), QStringLiteral("check.monitor"),
                        QStringLiteral("--file-format=wav"), file});
        if (!recorder.waitForStarted(5000)) return {};
        run_events_for(300);
        act();
        run_events_for(500);
        ::kill(pid_t(recorder.processId()), SIGINT);
        recorder.waitForFinished(5000);
        return measure(file);
    }

private:
    bool still_running() {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(QStringLiteral("pulseaudio"), {QStringLiteral("--check")});
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool run(const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(program, args);
        const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok) errors_ += program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
        return ok;
    }

    QTemporaryDir folder_;
    QProcessEnvironment env_;
    QString socket_;
    QString errors_;
    bool running_ = false;  // our server is up, and is ours to stop
    bool ready_ = false;
};

struct SoundCase {
    const char* what;
    // Prepares the working folder and plays, keeping the event loop running
    // while the sound is heard.
    std::function<void(SoundPlayer&, const QDir& working)> act;
    double min_peak, max_peak;              // loudest sample heard, 0..1
    double min_loud_seconds, max_loud_seconds;
};

TEST(SoundPlayer, IsHeardOnARealSoundServer) {
    for (const char* tool : {"pulseaudio", "pactl", "parec"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (packages pulseaudio and pulseaudio-utils)";
    }
    PrivateSoundServer server;
    ASSERT_TRUE(server.ready()) << server.errors().toStdString();
    // Qt's audio back end connects on first use; it must find our server.
    qputenv("PULSE_SERVER", server.server_address().toLocal8Bit());

    const SoundCase cases[] = {
        {"a bundled wave plays, whole",  // 0.74 s, the last 0.3 s of it an echo below a whisper
         [](SoundPlayer& p, const QDir&) { p.play_wave("laserppt.wav"); run_events_for(1500); },
         0.3, 1.0, 0.35, 1.0},
        {"the beep plays, whole",  // 0.12 s
         [](SoundPlayer& p, const QDir&) { p.beep(); run_events_for(1000); },
         0.2, 1.0, 0.08, 0.2},
        {"a wave in the working folder replaces the bundled one (a quiet tone, not the loud ta-da)",
         [](SoundPlayer& p, const QDir& working) {
             write_tone(working.filePath(QStringLiteral("tada.wav")), 0.06, 0.6);
             p.play_wave("tada.wav");
             run_events_for(1500);
         },
         0.03, 0.1, 0.5, 0.7},
        {"a broken or unknown file plays nothing, and the next sound still plays",
         [](SoundPlayer& p, const QDir& working) {
             QFile bad(working.filePath(QStringLiteral("m_error.wav")));
             ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
             bad.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
             bad.close();
             p.play_wave("m_error.wav");
             p.play_wave("no_such_sound.wav");
             run_events_for(1000);
             write_tone(working.filePath(QStringLiteral("Musica.wav")), 0.06, 0.2);
             p.play_wave("Musica.wav");
             run_events_for(1000);
         },
         0.03, 0.1, 0.15, 0.25},
        {"a new wave cuts off the one still playing",
         [](SoundPlayer& p, const QDir&) {
             p.play_wave("drumroll.wav");  // 2.2 s when left alone
             run_events_for(400);
             p.play_wave("Musica.wav");    // a click of 70 ms
             run_events_for(1500);
         },
         0.1, 1.0, 0.3, 1.0},
    };

    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir working;
        SoundPlayer player(working.path().toStdString());
        player.prepare();
        const Loudness heard = server.record([&] { c.act(player, QDir(working.path())); });
        EXPECT_GE(heard.peak, c.min_peak);
        EXPECT_LE(heard.peak, c.max_peak);
        EXPECT_GE(heard.loud_seconds, c.min_loud_seconds);
        EXPECT_LE(heard.loud_seconds, c.max_loud_seconds);
        std::printf("[ sound    ] %s: peak %.3f, loud for %.2f s\n", c.what, heard.peak, heard.loud_seconds);
    }
    {
        SCOPED_TRACE("the game's sounds play on the sound thread, whole");
        QTemporaryDir working;
        SoundLoader loader(working.path().toStdString());
        const Loudness heard = server.record([&] {
            loader.play_wave("laserppt.wav");
            run_events_for(1500);
        });
        EXPECT_GE(heard.peak, 0.3);
        EXPECT_GE(heard.loud_seconds, 0.35);
        EXPECT_TRUE(loader.stop());
    }
    qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// The game itself reaches its sounds through the library loaded on the
// first sound; a missing library would leave the game silent.
TEST(SoundLoader, LoadsTheSoundLibraryOnTheFirstSound) {
    QTemporaryDir dir;
    SoundLoader loader(dir.path().toStdString());
    EXPECT_FALSE(loader.loaded());
    loader.play_wave("Musica.wav");
    EXPECT_TRUE(QTest::qWaitFor([&] { return loader.loaded(); }, 10000));
}

// The board answers every click at once while the sound server hangs: the
// sounds wait on a thread of their own, never on the window's.
TEST(SoundLoader, TheBoardAnswersClicksWhileTheSoundServerHangs) {
    testing::HungSoundServer server;
    ASSERT_TRUE(server.listening());
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    QTemporaryDir dir;
    QtPlatform platform(dir.path().toStdString());
    auto sound = std::make_unique<SoundLoader>(dir.path().toStdString());
    platform.set_sound(sound.get());
    App app(platform, ScreenId::board);
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* start = window.findChild<QWidget*>(QStringLiteral("start_image"));
    ASSERT_NE(start, nullptr);

    // The longest time the window's thread was not there to handle an
    // event, measured between the beats of a fast timer.
    qint64 longest_stall = 0;
    QElapsedTimer since_beat;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { longest_stall = std::max(longest_stall, since_beat.restart()); });
    since_beat.start();
    beat.start(20);

    // Each click plays a sound: the first starts the sound system, which
    // calls the server and waits for ever; the others come while it waits.
    for (int problem = 1; problem <= 3; ++problem) {
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        ASSERT_EQ(app.board()->state.problem_count, problem);
        if (problem == 1) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return server.called(); }, 10000)) << "the sound system never called";
        }
        QTest::qWait(300);
        app.board()->show_start_button("Next Problem");
        window.sync();
    }
    beat.stop();
    EXPECT_LT(longest_stall, 2000);
    EXPECT_TRUE(server.called());  // and still waits for an answer
    server.close();
    sound.reset();
    qunsetenv("PULSE_SERVER");
}

// Installed, the window program finds the library in its installed place,
// seen from the program's own folder: the tree may live under any prefix.
TEST(SoundLoader, FindsTheLibraryWhereItIsInstalled) {
    QTemporaryDir prefix;
    const QString program_dir = prefix.path() + "/" DUO_WINDOW_INSTALL_DIR;
    const QString library_dir = program_dir + "/" DUO_SOUND_DIR_FROM_PROGRAM;
    ASSERT_TRUE(QDir().mkpath(program_dir));
    ASSERT_TRUE(QDir().mkpath(library_dir));
    const QString installed = QDir::cleanPath(library_dir) + "/libduo_sound.so";
    ASSERT_TRUE(QFile::link(SOUND_LIBRARY, installed));

    SoundLoader loader(prefix.path().toStdString(), program_dir);
    loader.beep();
    // The library is loaded on the sound thread.
    QDeadlineTimer deadline(10000);
    while (!loader.loaded() && !deadline.hasExpired()) QThread::msleep(10);
    EXPECT_TRUE(loader.loaded());
    EXPECT_EQ(QDir::cleanPath(loader.library_file()), installed);
}

}  // namespace
}  // namespace duo
