#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

namespace duo {

namespace {
QString qstr(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

MainWindow::MainWindow(App& app) : app_(app) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("client_area"));
    surface_->setAutoFillBackground(true);
    setCentralWidget(surface_);
    renderer_ = std::make_unique<Renderer>(surface_, [this](const Event& e) { send(e); });
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    sync();
}

void MainWindow::send(const Event& event) {
    app_.dispatch(event);
    sync();
}

void MainWindow::tick() {
    // The quiet ticks slept through are delivered now, in order.
    for (int i = 0; i < ticks_per_wake_ && !app_.finished(); ++i) app_.tick(100);
    sync();
}

void MainWindow::sync() {
    if (app_.finished()) {
        timer_.stop();
        close();
        QApplication::quit();
        return;
    }
    Screen& screen = app_.screen();
    const Window& w = screen.window();
    const bool new_screen = app_.generation() != generation_shown_;
    if (new_screen || w.caption != window_shown_.caption) setWindowTitle(qstr(w.caption));
    if (new_screen || w.back != window_shown_.back) {
        QPalette pal = surface_->palette();
        pal.setColor(QPalette::Window, QColor(w.back.r, w.back.g, w.back.b));
        surface_->setPalette(pal);
    }
    if (new_screen || w.width != window_shown_.width || w.height != window_shown_.height)
        surface_->setFixedSize(w.width, w.height);
    if (new_screen && w.name != window_shown_.name) move(w.left, w.top);
    if (new_screen || w.pointer != window_shown_.pointer)
        surface_->setCursor(w.pointer == Pointer::hourglass ? Qt::WaitCursor : Qt::ArrowCursor);

    if (const MenuBar* bar = screen.menu_bar()) {
        if (menu_shown_.items.empty() || (new_screen && !same_shape(*bar))) build_menu(*bar);
        else if (!(*bar == menu_shown_)) sync_menu(*bar);
    }
    renderer_->sync(screen);
    if (new_screen || w.width != window_shown_.width) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    }
    window_shown_ = w;
    generation_shown_ = app_.generation();

    if (screen.timers_wanted(100)) {
        ticks_per_wake_ = screen.quiet_ticks(100) + 1;
        if (!timer_.isActive() || timer_.interval() != 100 * ticks_per_wake_) timer_.start(100 * ticks_per_wake_);
    } else {
        timer_.stop();
    }
}

bool MainWindow::same_shape(const MenuBar& bar) const {
    // The same items by name: only captions, ticks and enabling may differ.
    std::function<bool(const std::vector<MenuItem>&, const std::vector<MenuItem>&)> same =
        [&](const auto& a, const auto& b) {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (a[i].name != b[i].name || a[i].index != b[i].index || !same(a[i].children, b[i].children))
                    return false;
            return true;
        };
    return same(bar.items, menu_shown_.items);
}

void MainWindow::build_menu(const MenuBar& bar) {
    menuBar()->clear();
    actions_.clear();
    menus_.clear();
    add_items(menuBar(), bar.items);
    menu_shown_ = bar;
    sync_menu(bar, true);
}

void MainWindow::add_items(QWidget* container, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (!item.children.empty()) {
            auto* sub = new QMenu(qstr(item.caption), container);
            sub->setObjectName(qstr(item.object_name()));
            container->addAction(sub->menuAction());
            menus_[item.object_name()] = sub;
            actions_[item.object_name()] = sub->menuAction();
            add_items(sub, item.children);
            continue;
        }
        auto* a = new QAction(qstr(item.caption), container);
        a->setObjectName(qstr(item.object_name()));
        container->addAction(a);
        connect(a, &QAction::triggered, this, [this, a, n = item.name, i = item.index] {
            Event e;
            e.kind = Event::Kind::menu;
            e.element = n;
            e.index = i;
            send(e);
            // Qt flips a checkable item by itself; the game decides its tick.
            if (app_.finished()) return;
            if (const MenuBar* bar = app_.screen().menu_bar())
                if (const MenuItem* now = bar->find(n, i)) {
                    const QSignalBlocker block(a);
                    a->setCheckable(now->checked);
                    a->setChecked(now->checked);
                }
        });
        actions_[item.object_name()] = a;
    }
}

void MainWindow::sync_menu(const MenuBar& bar, bool all) {
    std::function<void(const std::vector<MenuItem>&, const std::vector<MenuItem>&)> apply =
        [&](const auto& now, const auto& shown) {
            for (std::size_t i = 0; i < now.size(); ++i) {
                const MenuItem& item = now[i];
                const MenuItem& old = shown[i];
                QAction* a = actions_.at(item.object_name());
                const QSignalBlocker block(a);
                if (all || item.caption != old.caption) a->setText(qstr(item.caption));
                if (all || item.enabled != old.enabled) a->setEnabled(item.enabled);
                if (all || item.visible != old.visible) a->setVisible(item.visible);
                if (all || item.checked != old.checked) {
                    // Only a ticked item shows a check box, as in a classic menu.
                    a->setCheckable(item.checked);
                    a->setChecked(item.checked);
                }
                apply(item.children, old.children);
            }
        };
    apply(bar.items, menu_shown_.items);
    menu_shown_ = bar;
}

QAction* MainWindow::action(const std::string& object_name) const {
    auto it = actions_.find(object_name);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (app_.finished()) {
        e->accept();
        return;
    }
    Event ev;
    ev.kind = Event::Kind::close;
    app_.dispatch(ev);
    if (app_.finished()) {
        e->accept();
        timer_.stop();
        QApplication::quit();
    } else {
        e->ignore();
        sync();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    if (text.size() == 1 && text[0].unicode() < 128) {
        Event ev;
        ev.kind = Event::Kind::key_press;
        ev.key = static_cast<char>(text[0].unicode());
        send(ev);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

}  // namespace duo
