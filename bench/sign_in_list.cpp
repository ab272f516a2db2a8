// The sign-in list of a large class, and the window while the disk is slow,
// for bench/sign_in_list.sh:
//   sign_in_list list <folder> <runs>   the names read alone, beside the
//                                       sign-in from its start to its list shown
//   sign_in_list slow <folder> <seconds> the window's answers while each piece
//                                       of file work takes <seconds> longer
// Prints medians in milliseconds. Runs on Qt's offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "main_window.h"
#include "players/data_file.h"
#include "players/folder_storage.h"
#include "qt_platform.h"
#include "shell/app.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Waits, answering events, until `done` holds. Asleep between events, as
// the game's own event loop is: a loop that kept asking would take the
// processor from the file work it waits for.
template <class Done>
void until(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int list(const char* folder, int runs) {
    std::vector<double> names_ms, list_ms;
    std::size_t count = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        const duo::PlayerNames names = duo::read_player_names(duo::FolderStorage(folder));
        names_ms.push_back(t.nsecsElapsed() / 1e6);
        count = names.names.size();

        duo::QtPlatform platform(folder);
        duo::SilentSound silent;
        platform.set_sound(&silent);
        t.start();
        duo::App app(platform, duo::ScreenId::sign_in);
        duo::MainWindow window(app);
        platform.set_after_file_work([&window] { window.sync(); });
        window.show();
        auto* box = window.findChild<QAbstractItemView*>(QStringLiteral("player_name_list"));
        until([&] { return static_cast<std::size_t>(box->model()->rowCount()) == count; });
        window.repaint();
        list_ms.push_back(t.nsecsElapsed() / 1e6);
    }
    const double a = median(names_ms), b = median(list_ms);
    std::printf("%zu players: names read alone %.1f ms, sign-in list shown %.1f ms, ratio %.2f (median of %d)\n",
                count, a, b, b / a, runs);
    return 0;
}

// The game's platform with a disk that takes `delay` longer for each piece.
class SlowDisk final : public duo::Platform {
public:
    SlowDisk(duo::QtPlatform& real, double delay) : real_(real), delay_(delay) {}
    double seconds_since_midnight() override { return real_.seconds_since_midnight(); }
    double monotonic_seconds() override { return real_.monotonic_seconds(); }
    std::string today_mm_dd_yyyy() override { return real_.today_mm_dd_yyyy(); }
    duo::LocalTime local_time() override { return real_.local_time(); }
    double random() override { return real_.random(); }
    void play_wave(std::string_view) override {}
    void beep() override {}
    void ask(const duo::MessageBox& box, std::function<void(duo::Choice)> answered) override {
        real_.ask(box, std::move(answered));
    }
    std::filesystem::path working_dir() override { return real_.working_dir(); }
    std::shared_ptr<const duo::Storage> storage() override { return real_.storage(); }
    int screen_width() override { return real_.screen_width(); }
    int screen_height() override { return real_.screen_height(); }
    void post_file_work(std::function<void()> work, std::function<void()> finished) override {
        real_.post_file_work(
            [work = std::move(work), delay = delay_] {
                std::this_thread::sleep_for(std::chrono::duration<double>(delay));
                work();
            },
            std::move(finished));
    }

private:
    duo::QtPlatform& real_;
    double delay_;
};

int slow(const char* folder, double delay) {
    duo::QtPlatform real(folder);
    SlowDisk platform(real, delay);
    duo::App app(platform, duo::ScreenId::sign_in);
    duo::MainWindow window(app);
    real.set_after_file_work([&window] { window.sync(); });
    window.show();
    // While the list of players is read: a typed letter every 20 ms, each
    // timed from its event to the window drawn again.
    std::vector<double> answers;
    QElapsedTimer t;
    int letter = 0;
    while (app.file_wait().busy) {
        duo::Event typed;
        typed.kind = duo::Event::Kind::text_change;
        typed.element = "player_name_textbox";
        typed.text = std::string(1 + letter++ % 20, 'a');
        t.start();
        app.dispatch(typed);
        window.sync();
        window.repaint();
        answers.push_back(t.nsecsElapsed() / 1e6);
        QElapsedTimer gap;
        gap.start();
        while (gap.elapsed() < 20) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::sort(answers.begin(), answers.end());
    std::printf("while a read took %.1f s: %zu letters typed, answered in %.2f ms median, %.2f ms at most\n", delay,
                answers.size(), median(answers), answers.empty() ? 0 : answers.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(media);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "list" && argc == 4) return list(argv[2], std::atoi(argv[3]));
    if (mode == "slow" && argc == 4) return slow(argv[2], std::atof(argv[3]));
    std::fprintf(stderr, "usage: sign_in_list list <folder> <runs>\n       sign_in_list slow <folder> <seconds>\n");
    return 2;
}
