// One window of the program: the menu bar of its screen above the client
// area where the renderer draws its elements. The window grows: the client
// area scales uniformly with it (zoom.h), and Ctrl++, Ctrl+- and Ctrl+0 zoom
// in steps. The main window shows the
// title, sign-in, board and summary in turn; the goodbye screen and the help
// window have windows of their own (see WindowSet).
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <map>
#include <memory>

#include "file_wait_view.h"
#include "renderer.h"
#include "shell/app.h"
#include "view_store.h"
#include "zoom.h"

class QAction;
class QMenu;

namespace duo {

class MainWindow final : public QMainWindow {
public:
    explicit MainWindow(App& app, Slot slot = Slot::main, ViewStore* store = nullptr);

    // Applies the screen's state to the window after an event; a window
    // whose screen is unloaded hides.
    void sync();
    // Runs after every event this window delivers; by default it syncs this
    // window, and the WindowSet makes it sync every window.
    std::function<void()> after_event;
    Slot slot() const { return slot_; }
    Renderer& renderer() { return *renderer_; }
    QAction* action(const std::string& object_name) const;
    ZoomFrame& frame() { return *frame_; }
    FocusRing& focus_ring() { return *ring_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void send(const Event& event);
    void build_menu(const MenuBar& bar);
    void clear_menus();
    void sync_menu(const MenuBar& bar, bool all = false);
    void add_items(QWidget* container, const std::vector<MenuItem>& items);
    void tick(int interval_ms);
    void sync_timer(QTimer& timer, Screen& screen, int interval_ms);
    bool same_shape(const MenuBar& bar) const;
    // Zoom and look: the window takes the size of the settings' zoom when
    // that changes or a screen of another size comes; a resize by hand
    // gives the zoom, which the main window reports to the App.
    void size_for_zoom();
    void view_changed();
    int zoom_limit() const;
    Look look() const;

    App& app_;
    Slot slot_;
    ViewStore* store_;
    QWidget* surface_;
    ZoomFrame* frame_;
    FocusRing* ring_;
    // Lives as long as the application: widgets on their way out still draw with it.
    ZoomStyle* style_;
    std::unique_ptr<Renderer> renderer_;
    int zoom_applied_ = 0;  // the settings' zoom the window last took its size from
    bool sized_once_ = false;
    bool syncing_ = false;
    Look look_shown_ = Look::standard;
    std::unique_ptr<FileWaitView> file_wait_;  // the main window's only
    QTimer timer_;       // 100 ms clocks
    QTimer slow_timer_;  // 500 ms clocks
    MenuBar menu_shown_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    Window window_shown_;
    int generation_shown_ = -1;
    int ticks_per_wake_ = 1;
    Qt::WindowFlags flags_applied_;
};

// The program's windows, one per slot of the App, opened and closed as the
// App loads and unloads their screens. Every event in any window syncs them all.
class WindowSet final {
public:
    explicit WindowSet(App& app, ViewStore* store = nullptr);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    void sync_all();
    // The desktop session is ending (a logout) and asks the program to
    // close: the main screen is closed as if by its close box, so the quit
    // question decides. Returns whether the session may end now: the quit
    // was confirmed or the run is over.
    bool session_closing();
    MainWindow* window(Slot slot) const { return windows_[static_cast<int>(slot)].get(); }
    // Called with each window as it is made, before it shows (dialog parents, tests).
    std::function<void(MainWindow&)> on_new_window;

private:
    App& app_;
    ViewStore* store_;
    std::array<std::unique_ptr<MainWindow>, slot_count> windows_;
    std::array<int, slot_count> raises_seen_{};
};

}  // namespace duo
