#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPixmapCache>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "access_keys.h"

namespace duo {

namespace {
QString qstr(const std::string& s) { return QString::fromStdString(s); }

// The keys a screen reads by name; with Ctrl, Alt or Meta they are other keys.
Key named_key(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Key::other;
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::enter;
        case Qt::Key_Space: return Key::space;
        case Qt::Key_Escape: return Key::escape;
        case Qt::Key_1: return Key::digit_1;
        case Qt::Key_2: return Key::digit_2;
        case Qt::Key_3: return Key::digit_3;
        case Qt::Key_4: return Key::digit_4;
        case Qt::Key_5: return Key::digit_5;
        default: return Key::other;
    }
}

// Every window grows and may be maximised; the screen says which of the
// other title bar buttons it has.
Qt::WindowFlags window_flags(const Window& w) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;
    if (w.close_box) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (w.minimize_box) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

Qt::CursorShape window_cursor(Pointer p) {
    switch (p) {
        case Pointer::hourglass: return Qt::WaitCursor;
        case Pointer::no_drop: return Qt::ForbiddenCursor;
        case Pointer::hand:
        case Pointer::normal: break;
    }
    return Qt::ArrowCursor;
}
}  // namespace

MainWindow::MainWindow(App& app, Slot slot, ViewStore* store) : app_(app), slot_(slot), store_(store) {
    flags_applied_ = window_flags(Window{});
    setWindowFlags(flags_applied_);
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("client_area"));
    surface_->setAutoFillBackground(true);
    // The board keeps the keys unless a control takes them; a click on it
    // gives them back.
    surface_->setFocusPolicy(Qt::ClickFocus);
    style_ = new ZoomStyle;
    style_->setParent(qApp);
    frame_ = new ZoomFrame(this, surface_);
    ring_ = new FocusRing(frame_, surface_);
    frame_->on_factor_change = [this] { view_changed(); };
    setCentralWidget(frame_);
    renderer_ = std::make_unique<Renderer>(surface_, [this](const Event& e) { send(e); });
    renderer_->use_style(style_);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(100); });
    slow_timer_.setTimerType(Qt::CoarseTimer);
    connect(&slow_timer_, &QTimer::timeout, this, [this] { tick(500); });
    after_event = [this] { sync(); };
    if (slot_ == Slot::main) file_wait_ = std::make_unique<FileWaitView>(this, [this] { after_event(); });
    // F10 opens the menu bar, as on most desktops.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        for (QAction* a : menuBar()->actions())
            if (a->isVisible() && a->isEnabled()) return menuBar()->setActiveAction(a);
    });
    // Zoom from the keyboard, in every window, menu bar or none.
    const std::pair<QKeySequence, ViewCommand> zoom_keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), ViewCommand::zoom_in},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), ViewCommand::zoom_in},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), ViewCommand::zoom_out},
        {QKeySequence(Qt::CTRL | Qt::Key_0), ViewCommand::actual_size},
    };
    for (const auto& [keys, command] : zoom_keys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, c = command] {
            if (app_.finished()) return;
            app_.view(c);
            after_event();
        });
    sync();
}

Look MainWindow::look() const { return app_.settings.high_contrast ? Look::high_contrast : Look::standard; }

int MainWindow::zoom_limit() const {
    const QScreen* s = screen();
    if (!s) return zoom_largest;
    const QRect room = s->availableGeometry();
    const QSize border = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const int menu = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    return zoom_limit_for(frame_->design().width(), frame_->design().height(), room.width() - border.width(),
                          room.height() - border.height() - menu);
}

void MainWindow::size_for_zoom() {
    zoom_applied_ = app_.settings.zoom_percent;
    QSize client = frame_->size_at(std::min(app_.settings.zoom_percent, zoom_limit()) / 100.0);
    // The size this window had when the program last ran, when that is larger.
    if (!sized_once_ && store_)
        if (const auto saved = store_->window_size(slot_)) client = client.expandedTo(*saved);
    sized_once_ = true;
    const int menu = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    // The window's smallest size follows the new screen's at once, not when
    // the layout next runs: else a smaller screen would keep the larger
    // one's height, with a band of background under it.
    if (layout()) layout()->activate();
    resize(client.width(), client.height() + menu);
    // A window that grew past the screen's edge comes back onto it.
    if (const QScreen* s = screen(); s && isVisible()) {
        const QRect room = s->availableGeometry();
        const QRect outer = frameGeometry();
        const int left = std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() - outer.width() + 1));
        const int top = std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() - outer.height() + 1));
        if (left != outer.left() || top != outer.top()) move(left, top);
    }
}

void MainWindow::view_changed() {
    ring_->set_zoom(frame_->factor());
    if (syncing_ || app_.finished() || !app_.screen(slot_)) return;  // the sync under way applies it
    // The main window's size gives the zoom: a size set by hand is reported,
    // so that the menus and the other windows follow.
    if (slot_ == Slot::main && isVisible()) {
        const int percent = static_cast<int>(std::lround(frame_->factor() * 100));
        if (percent != app_.settings.zoom_percent) {
            app_.set_zoom(percent, app_.settings.zoom_limit);
            zoom_applied_ = app_.settings.zoom_percent;
        }
    }
    after_event();
}

void MainWindow::send(const Event& event) {
    app_.dispatch(event, slot_);
    after_event();
}

void MainWindow::tick(int interval_ms) {
    // The quiet ticks slept through are delivered now, in order.
    const int ticks = interval_ms == 100 ? ticks_per_wake_ : 1;
    for (int i = 0; i < ticks && !app_.finished(); ++i) app_.tick(interval_ms, slot_);
    after_event();
}

void MainWindow::sync_timer(QTimer& timer, Screen& screen, int interval_ms) {
    if (!screen.timers_wanted(interval_ms)) {
        timer.stop();
        return;
    }
    int every = interval_ms;
    if (interval_ms == 100) {
        ticks_per_wake_ = screen.quiet_ticks(100) + 1;
        every = 100 * ticks_per_wake_;
    }
    if (!timer.isActive() || timer.interval() != every) timer.start(every);
}

void MainWindow::sync() {
    if (file_wait_) file_wait_->show(app_.finished() ? App::FileWait{} : app_.file_wait());
    if (app_.finished()) {
        timer_.stop();
        slow_timer_.stop();
        close();
        QApplication::quit();
        return;
    }
    Screen* current = app_.screen(slot_);
    if (!current) {
        timer_.stop();
        slow_timer_.stop();
        hide();
        generation_shown_ = -1;
        return;
    }
    Screen& screen = *current;
    const Window& w = screen.window();
    syncing_ = true;
    const bool new_screen = app_.generation(slot_) != generation_shown_;
    if (new_screen && w.name != window_shown_.name) {
        // Another screen: its elements are new widgets. The old ones go once
        // the event that brought the change is over, since that event may be
        // running in one of them (a button's click, Enter in a text box);
        // meanwhile they are out of the window and out of any search by name.
        renderer_.reset();
        for (QWidget* child : surface_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->hide();
            child->setParent(nullptr);
            child->deleteLater();
        }
        renderer_ = std::make_unique<Renderer>(surface_, [this](const Event& e) { send(e); });
        renderer_->use_style(style_);
        menu_shown_ = MenuBar{};
        surface_->setFocus(Qt::OtherFocusReason);
    }
    if (new_screen && window_flags(w) != flags_applied_) {
        flags_applied_ = window_flags(w);
        const bool was_visible = isVisible();
        setWindowFlags(flags_applied_);  // hides the window
        if (was_visible) show();
    }
    if (new_screen || w.caption != window_shown_.caption) setWindowTitle(qstr(w.caption));
    if (new_screen || w.back != window_shown_.back || look() != look_shown_) {
        // The spare margins of a grown window are the screen's background too.
        const Rgb back = ground_colour(look(), w.back);
        for (QWidget* area : {surface_, static_cast<QWidget*>(frame_)}) {
            QPalette pal = area->palette();
            pal.setColor(QPalette::Window, QColor(back.r, back.g, back.b));
            area->setPalette(pal);
        }
    }
    const bool resized = new_screen && (w.width != window_shown_.width || w.height != window_shown_.height);
    frame_->set_design(QSize(w.width, w.height));
    if (new_screen || w.pointer != window_shown_.pointer)
        surface_->setCursor(window_cursor(w.pointer));

    if (const MenuBar* bar = screen.menu_bar()) {
        menuBar()->show();
        if (menu_shown_.items.empty() || (new_screen && !same_shape(*bar))) build_menu(*bar);
        else if (!(*bar == menu_shown_)) sync_menu(*bar);
    } else if (new_screen) {
        clear_menus();
        menuBar()->hide();
        menu_shown_ = MenuBar{};
    }
    if (resized || app_.settings.zoom_percent != zoom_applied_) size_for_zoom();
    if (new_screen && w.name != window_shown_.name) {
        // Centred as the screen asks, for the size the zoom gives it.
        const QSize grown = frame_->size() - QSize(w.width, w.height);
        move(std::max(0, w.left - grown.width() / 2), std::max(0, w.top - grown.height() / 2));
    }
    style_->zoom = frame_->factor();
    renderer_->set_view(frame_->factor(), look());
    ring_->set_zoom(frame_->factor());
    renderer_->sync(screen);
    setProperty("zoom", frame_->factor());
    setProperty("highContrast", look() == Look::high_contrast);
    look_shown_ = look();
    syncing_ = false;
    // The largest zoom the screen has room for, for the View menu.
    if (slot_ == Slot::main) {
        if (const int limit = zoom_limit(); limit != app_.settings.zoom_limit) {
            app_.set_zoom(app_.settings.zoom_percent, limit);
            if (const MenuBar* bar = screen.menu_bar(); bar && !menu_shown_.items.empty() && !(*bar == menu_shown_))
                sync_menu(*bar);
        }
    }
    if (store_) {
        if (slot_ == Slot::main) store_->remember(app_.settings);
        if (isVisible()) store_->remember_size(slot_, frame_->size());
    }
    window_shown_ = w;
    generation_shown_ = app_.generation(slot_);
    sync_timer(timer_, screen, 100);
    sync_timer(slow_timer_, screen, 500);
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

void MainWindow::clear_menus() {
    // QMenuBar::clear() only takes the actions out of the bar: the menus and
    // actions themselves are its children until they are deleted. Deleted
    // later, since the command that changed the screen may be running in one.
    menuBar()->clear();
    for (auto& [name, action] : actions_)
        if (action->parent() == menuBar()) action->deleteLater();
    for (auto& [name, menu] : menus_)
        if (menu->parent() == menuBar()) menu->deleteLater();
    actions_.clear();
    menus_.clear();
}

void MainWindow::build_menu(const MenuBar& bar) {
    clear_menus();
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
        if (!item.shortcut.empty()) {
            // Shown beside the caption; the window's own shortcuts do the work.
            a->setShortcut(QKeySequence(qstr(item.shortcut)));
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        container->addAction(a);
        connect(a, &QAction::triggered, this, [this, a, n = item.name, i = item.index] {
            Event e;
            e.kind = Event::Kind::menu;
            e.element = n;
            e.index = i;
            send(e);
            // Qt flips a checkable item by itself; the game decides its tick.
            if (app_.finished() || !app_.screen(slot_)) return;
            if (const MenuBar* bar = app_.screen(slot_)->menu_bar())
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
            std::vector<std::string> captions;
            for (const MenuItem& item : now) captions.push_back(item.caption);
            const std::vector<QString> texts = menu_texts(captions);
            for (std::size_t i = 0; i < now.size(); ++i) {
                const MenuItem& item = now[i];
                const MenuItem& old = shown[i];
                QAction* a = actions_.at(item.object_name());
                const QSignalBlocker block(a);
                if (all || a->text() != texts[i]) a->setText(texts[i]);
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
    // The screen decides: it may ask the quit question, and the window
    // closes when the App unloads its screen.
    e->ignore();
    Event ev;
    ev.kind = Event::Kind::close;
    send(ev);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (const Key key = named_key(*e); key != Key::other) {
        // Held down, a key presses once.
        if (e->isAutoRepeat()) return;
        Event ev;
        ev.kind = Event::Kind::key_down;
        ev.code = key;
        if (key == Key::enter) ev.key = '\r';
        if (key == Key::space) ev.key = ' ';
        if (key == Key::escape) ev.key = 27;
        if (key >= Key::digit_1 && key <= Key::digit_5)
            ev.key = static_cast<char>('1' + static_cast<int>(key) - static_cast<int>(Key::digit_1));
        send(ev);
        return;
    }
    const QString text = e->text();
    const bool typed = text.size() == 1 && text[0].unicode() < 128;
    // Every key goes down first, printable or not; the character follows
    // only while the same screen is loaded.
    const int generation = app_.generation(slot_);
    Event down;
    down.kind = Event::Kind::key_down;
    down.key = typed ? static_cast<char>(text[0].unicode()) : 0;
    send(down);
    if (app_.finished() || app_.generation(slot_) != generation || !app_.screen(slot_)) return;
    if (typed) {
        Event ev;
        ev.kind = Event::Kind::key_press;
        ev.key = static_cast<char>(text[0].unicode());
        send(ev);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

WindowSet::WindowSet(App& app, ViewStore* store) : app_(app), store_(store) {
    // The style keeps pictures of its buttons and boxes in Qt's pixmap
    // cache, a new set for every screen's palette; 10 MB by default, it
    // would grow with every game for a long time. A screen needs far less.
    QPixmapCache::setCacheLimit(2048);
    app_.set_after_answer([this] { sync_all(); });
    sync_all();
}

WindowSet::~WindowSet() { app_.set_after_answer({}); }

void WindowSet::sync_all() {
    for (int i = 0; i < slot_count; ++i) {
        const Slot slot = static_cast<Slot>(i);
        auto& w = windows_[i];
        if (!app_.screen(slot)) {
            if (w) w->sync();
            continue;
        }
        const bool opening = !w || !w->isVisible();
        if (!w) {
            w = std::make_unique<MainWindow>(app_, slot, store_);
            w->after_event = [this] { sync_all(); };
            if (on_new_window) on_new_window(*w);
        }
        w->sync();
        if (app_.finished()) continue;  // every window closes
        const int raises = app_.raises(slot);
        if (opening || raises != raises_seen_[i]) {
            w->show();
            w->raise();
            w->activateWindow();
        }
        raises_seen_[i] = raises;
    }
}

bool WindowSet::session_closing() {
    if (app_.finished()) return true;
    MainWindow* main = window(Slot::main);
    if (main && app_.screen(Slot::main)) {
        const int goodbyes = app_.generation(Slot::goodbye);
        main->close();
        // The desktop's session needs its answer before it goes on: the one
        // place the game waits on the player, as the session asks it to.
        while (app_.asking_quit() && !app_.finished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return app_.finished() || app_.generation(Slot::goodbye) != goodbyes;
    }
    // Only the goodbye screen is left: closing it ends the run.
    if (MainWindow* goodbye = window(Slot::goodbye); goodbye && app_.screen(Slot::goodbye)) goodbye->close();
    return true;
}

}  // namespace duo
