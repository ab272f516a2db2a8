// Starts a program, waits until its first top-level window is mapped on the
// X server, then lets it idle. Prints one line:
//   <ms to mapped> <peak resident KiB> <idle CPU % of one core>
// Usage: startup_probe <idle seconds> <program> [args...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

double now_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long cpu_ticks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

long peak_rss_kib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <idle seconds> <program> [args...]\n", argv[0]);
        return 2;
    }
    const double idle_seconds = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double started = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect) mapped = now_ms() - started;
    }
    // The first screen may be busy for a while after it maps (the title's
    // animation): with DUO_SETTLE_SECONDS the idle is measured after that,
    // and the busy stretch gets a figure of its own.
    const char* settle_env = std::getenv("DUO_SETTLE_SECONDS");
    const double settle_seconds = settle_env ? std::atof(settle_env) : 0.0;
    const long ticks_mapped = cpu_ticks(pid);
    if (settle_seconds > 0) usleep(static_cast<useconds_t>(settle_seconds * 1e6));
    const long ticks_before = cpu_ticks(pid);
    usleep(static_cast<useconds_t>(idle_seconds * 1e6));
    const long ticks_after = cpu_ticks(pid);
    const long peak = peak_rss_kib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const double idle_cpu = 100.0 * (ticks_after - ticks_before) / sysconf(_SC_CLK_TCK) / idle_seconds;
    const double settle_cpu =
        settle_seconds > 0 ? 100.0 * (ticks_before - ticks_mapped) / sysconf(_SC_CLK_TCK) / settle_seconds : 0.0;
    std::printf("%.1f %ld %.2f %.2f\n", mapped, peak, idle_cpu, settle_cpu);
    XCloseDisplay(display);
    return 0;
}
