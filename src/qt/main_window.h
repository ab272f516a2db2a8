// The program's window: the menu bar of the current screen above a fixed
// client area where the renderer draws its elements.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <map>
#include <memory>

#include "renderer.h"
#include "screens/app.h"

class QAction;
class QMenu;

namespace duo {

class MainWindow final : public QMainWindow {
public:
    explicit MainWindow(App& app);

    // Applies the screen's state to the window after an event.
    void sync();
    Renderer& renderer() { return *renderer_; }
    QAction* action(const std::string& object_name) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void send(const Event& event);
    void build_menu(const MenuBar& bar);
    void sync_menu(const MenuBar& bar, bool all = false);
    void add_items(QWidget* container, const std::vector<MenuItem>& items);
    void tick();
    bool same_shape(const MenuBar& bar) const;

    App& app_;
    QWidget* surface_;
    std::unique_ptr<Renderer> renderer_;
    QTimer timer_;
    MenuBar menu_shown_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    Window window_shown_;
    int generation_shown_ = -1;
    int ticks_per_wake_ = 1;
};

}  // namespace duo
