// The screens as a screen reader meets them: every element that shows
// something has a role and a name, decoration is left out of the tree, and
// the start button and the answer squares are worked through their press
// action.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

#include "engine/board_screen.h"
#include "players/summary_screen.h"
#include "shell/goodbye_screen.h"
#include "shell/help_texts.h"
#include "shell/app.h"
#include "file_work.h"
#include "main_window.h"
#include "qt_platform.h"

namespace duo {
namespace {

// Maps Qt's roles to the short words the expected lines use. Any role not listed prints as "role"
// with its number, so an unexpected role shows up plainly in a failing comparison and never
// matches a line by chance.
QString role_name(QAccessible::Role r) {
    switch (r) {
        case QAccessible::Button: return QStringLiteral("button");
        case QAccessible::StaticText: return QStringLiteral("text");
        case QAccessible::Graphic: return QStringLiteral("picture");
        case QAccessible::CheckBox: return QStringLiteral("check box");
        case QAccessible::EditableText: return QStringLiteral("text box");
        case QAccessible::List: return QStringLiteral("list");
        case QAccessible::Table: return QStringLiteral("table");
        case QAccessible::Cell: return QStringLiteral("cell");
        case QAccessible::RowHeader: return QStringLiteral("row header");
        case QAccessible::Notification: return QStringLiteral("notice");
        default: return QStringLiteral("role %1").arg(int(r));
    }
}

// "role 'name' actions" of every element reachable from the window, by
// object name; every child must name its parent as its parent.
struct Tree {
    // Keyed by object name, so an element met twice keeps only its last line. Each value is the
    // role word, the quoted name, then the action names, e.g. "button 'start' Press".
    std::map<QString, QString> lines;
    // Object names of children whose parent() is not the interface that listed them; the tests
    // expect this to stay empty.
    std::vector<QString> wrong_parents;

    // The whole map is built at construction, so a Tree is a snapshot of one moment: tests build a
    // new one after any change they want to see.
    explicit Tree(QWidget* window) { walk(QAccessible::queryAccessibleInterface(window)); }
    // Depth first: each child's line is recorded before its own children are visited.
    void walk(QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            // Children with no QObject are skipped along with everything under them, since they
            // have no object name to key them by.
            if (!child || !child->object()) continue;  // a list's entries are no objects
            // Compares interface pointers, so the parent a child reports must be the very
            // interface that listed it.
            if (child->parent() != node) wrong_parents.push_back(child->object()->objectName());
            // Only the Name text goes into the line, so the tests check what a reader announces as
            // the name, not descriptions or values.
            QString line = role_name(child->role()) + " '" + child->text(QAccessible::Name) + "'";
            // Elements without an action interface get no suffix, e.g. a plain label stays "text
            // 'Level 1'".
            if (QAccessibleActionInterface* a = child->actionInterface())
                for (const QString& action : a->actionNames()) line += " " + action;
            lines[child->object()->objectName()] = line;
            walk(child);
        }
    }
    // Absence comes back as a string rather than a failure, so a row can expect "not in the tree"
    // for decoration just as it expects a line.
    std::string operator[](const QString& name) const {
        auto it = lines.find(name);
        return it == lines.end() ? "not in the tree" : it->second.toStdString();
    }
};

// Members are built in declaration order: the temporary dir exists before the platform takes its
// path, and the platform before the app that uses it.
struct BoardForReader : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    App app{platform, ScreenId::board};
    // Created in load, not here, so settings can be changed before the window is built over the
    // app.
    std::unique_ptr<MainWindow> window;

    // Order matters: the settings are written before reload_board so the board is built for that
    // game, way and combat flag. The window is made only after the first tick, so it shows that
    // board.
    void load(int game, int way, bool combat) {
        platform.set_sound(&silent);
        app.settings.game_number = static_cast<std::int16_t>(game);
        app.settings.way_to_play = way;
        app.settings.combat_game = combat;
        app.reload_board();
        app.tick(0);
        window = std::make_unique<MainWindow>(app);
        window->show();
    }
    // findChild returns null for an unknown name; press checks the interface it gets for null
    // before using it.
    QAccessibleInterface* reader(const char* name) {
        return QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    // Works a control the way assistive tech does, through its press action rather than a mouse
    // click. The ASSERTs return only from this helper, so the calling test goes on after a failure
    // here.
    void press(const char* name) {
        QAccessibleInterface* e = reader(name);
        ASSERT_NE(e, nullptr) << name;
        ASSERT_NE(e->actionInterface(), nullptr) << name;
        // Tests read the app's state right after press returns, so they count on the action taking
        // effect before doAction returns.
        e->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // Expected lines are built from this model's captions, so they follow whatever problem was
    // drawn.
    const BoardElements& screen() { return app.board()->screen; }
    QString caption(const Label& l) { return QString::fromStdString(l.caption); }
    // Starts a problem, then presses an answer square that is wrong; returns its number.
    int answer_wrongly() {
        // The 100 ms tick lets the problem clock open the answer squares; sync then brings the
        // widgets up to the model before a square is pressed.
        press("start_image");
        app.tick(100);
        window->sync();
        int wrong = 0;
        // Squares 24 to 28 are the five answer choices; the loop stops at the first whose caption
        // is not the correct answer.
        for (int j = 24; j <= 28 && !wrong; ++j)
            if (screen().puzzle_square[j].caption != std::to_string(app.board()->state.correct_answer)) wrong = j;
        // The name is built from the index, e.g. 26 gives "puzzle_square_26". The QByteArray from
        // toLatin1 is a temporary that lives to the end of the full expression, so constData stays
        // valid inside press.
        press(QStringLiteral("puzzle_square_%1").arg(wrong).toLatin1().constData());
        return wrong;
    }
};

// Before start, the start button can be pressed, the verdict label is in the tree with an empty
// name, and decoration is left out.
TEST_F(BoardForReader, TheWaitingBoard) {
    load(101, calculate_value, false);
    const Tree tree(window.get());
    // Each row pairs an object name with its whole expected line, so a change in role, name or
    // actions fails just that row.
    const std::pair<const char*, std::string> rows[] = {
        {"start_image", "button 'start' Press"},
        {"instruction_label", "text 'Click on the start button to begin.'"},
        {"game_level_label", "text 'Level 1'"},
        {"xyz_table", "table 'Values of x, y and z'"},
        {"verdict_label", "notice ''"},
        {"Big_red_X_3", "picture 'red cross'"},
        {"skip_problem_command", "button 'Skip Problem' Press SetFocus"},
        {"solutions_label", "text 'SOLUTIONS'"},
        {"advanced_game_over_label", "text 'Game Over '"},
        // Decoration, and the caption its button says.
        {"start_label", "not in the tree"},
        // The verdict label says what the banners show.
        {"correct_image", "not in the tree"},
        {"incorrect_image", "not in the tree"},
        {"start_background_panel", "not in the tree"},
        {"start_dark", "not in the tree"},
        {"status_bar_image", "not in the tree"},
        {"puzzle_square_background_24", "not in the tree"},
        {"xy_back_shape_0", "not in the tree"},
        {"chalk_board", "not in the tree"},
        {"advanced_game_over", "not in the tree"},
        {"happy_face", "not in the tree"},
    };
    // The streamed name tells which row failed.
    for (const auto& [name, line] : rows) EXPECT_EQ(tree[name], line) << name;
    // gtest evaluates the streamed message only when the check fails, so front() is reached only
    // when the vector has an entry.
    EXPECT_TRUE(tree.wrong_parents.empty()) << tree.wrong_parents.front().toStdString();
}

TEST_F(BoardForReader, AProblemOfEachWayToPlay) {
    struct Case {
        const char* name;
        int game, way;
        bool combat;
    };
    // Combat uses Calculate Value rules with the combat flag set.
    const Case cases[] = {
        {"calculate_value", 101, calculate_value, false},
        {"choose_formula", 210, choose_formula, false},
        {"figure_formula", 222, figure_formula, false},
        {"combat", 204, calculate_value, true},
    };
    for (const Case& c : cases) {
        // Tags every failure in this iteration with the case name.
        SCOPED_TRACE(c.name);
        // load replaces the window each time, so the tree holds only this case's board.
        load(c.game, c.way, c.combat);
        press("start_image");
        app.tick(100);
        window->sync();
        const Tree tree(window.get());
        const BoardElements& b = screen();
        // Calculate Value shows the first column of the table only.
        const bool one_column = c.way == calculate_value;
        // Squares run eight to a row: 0 and 3 are in row x, 8 and 11 in row y, 16 starts row z.
        // With one column only 0, 8 and 16 are shown, so 3 and 11 are expected outside the tree.
        std::vector<std::pair<QString, QString>> rows = {
            {"puzzle_square_0", "cell '" + caption(b.puzzle_square[0]) + "'"},
            {"puzzle_square_3", one_column ? "not in the tree" : "cell '" + caption(b.puzzle_square[3]) + "'"},
            {"puzzle_square_11", one_column ? "not in the tree" : "cell '" + caption(b.puzzle_square[11]) + "'"},
            {"puzzle_square_8", "cell '" + caption(b.puzzle_square[8]) + "'"},
            {"X_label", "row header 'x ='"},
            {"start_image", "button 'start' Press"},
            {"puzzle_square_background_3", "not in the tree"},
        };
        if (c.way == choose_formula) {
            for (int k = 0; k < 5; ++k) {
                const QString formula = caption(b.function_choice_label[k]);
                // The check box itself reads the formula and offers Toggle and SetFocus rather
                // than Press.
                rows.push_back({QStringLiteral("function_choice_command_%1").arg(k), "check box '" + formula + "' Toggle SetFocus"});
                // The check box says the formula: its label is not read again.
                rows.push_back({QStringLiteral("function_choice_label_%1").arg(k), "not in the tree"});
            }
        } else {
            // In the other ways the answer is given by pressing one of five squares, each read as
            // a button named by its caption.
            for (int j = 24; j <= 28; ++j)
                rows.push_back({QStringLiteral("puzzle_square_%1").arg(j), "button '" + caption(b.puzzle_square[j]) + "' Press"});
            rows.push_back({"Q_label", "text '?'"});
            rows.push_back({"equal_sign_label", "text '='"});
        }
        // In Calculate Value the z value of the single column is the question, read as "unknown"
        // rather than its "?".
        if (one_column) rows.push_back({"puzzle_square_16", "cell 'unknown'"});
        // question_column counts from 1, and row z starts at square 16, so column q is square 15 +
        // q: column 3 is square 18.
        if (c.way == figure_formula) {
            const int q = app.board()->state.question_column;
            rows.push_back({QStringLiteral("puzzle_square_%1").arg(q + 15), "cell 'unknown'"});
        }
        // Combat adds the players' labels; the score is expected to read 0 since no answer has
        // been given yet.
        if (c.combat) {
            rows.push_back({"q_player_label", "text 'Q Player'"});
            rows.push_back({"p_player_score_label", "text 'Score 0'"});
            rows.push_back({"q_combat_instructions_label", "text '" + caption(b.q_combat_instructions_label) + "'"});
            rows.push_back({"q_player_border_shape", "not in the tree"});
        }
        // Each QString line is converted to compare with the tree's std::string.
        for (const auto& [name, line] : rows) EXPECT_EQ(tree[name], line.toStdString()) << name.toStdString();
        EXPECT_TRUE(tree.wrong_parents.empty());
    }
}

TEST_F(BoardForReader, StartAndAnswerThroughThePressAction) {
    load(101, calculate_value, false);
    press("start_image");
    EXPECT_EQ(app.board()->state.problem_count, 1);
    // The start button hides once pressed, and its accessible state must report that as invisible.
    EXPECT_TRUE(reader("start_image")->state().invisible);
    // The problem clock's first tick opens the answer squares; a busy
    // machine may take longer than a tick to deliver it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().puzzle_square[24].pointer == Pointer::hand; }, 10000));
    // The square matching the correct answer; the ASSERT stops the test if none matched, since 0
    // is no answer square.
    int right = 0;
    for (int j = 24; j <= 28; ++j)
        if (screen().puzzle_square[j].caption == std::to_string(app.board()->state.correct_answer)) right = j;
    ASSERT_NE(right, 0);
    press(QStringLiteral("puzzle_square_%1").arg(right).toLatin1().constData());
    // Both the model's flag and the reader's state are checked, so the widget is seen to follow
    // the model.
    EXPECT_TRUE(screen().correct_image.visible);
    EXPECT_FALSE(reader("correct_image")->state().invisible);
}

// The names of what a screen reader meets on the board, in order: the
// window's children that show, and a table's name with its size.
std::vector<std::string> reading_order(QWidget* window) {
    std::vector<std::string> out;
    // Only the client area's direct children are read, so the table counts once, with its size,
    // e.g. "xyz_table 3x1", not cell by cell.
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("client_area"));
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface* child = surface->child(i);
        // Hidden children are left out, as a reader skips them; the rest keep the order the client
        // area lists them in.
        if (child->state().invisible) continue;
        std::string line = child->object()->objectName().toStdString();
        if (QAccessibleTableInterface* t = child->tableInterface())
            line += " " + std::to_string(t->rowCount()) + "x" + std::to_string(t->columnCount());
        out.push_back(line);
    }
    return out;
}

// Where an element of the board is on the screen, from its designed place.
QRect on_screen(QWidget* window, int left, int top, int width, int height) {
    // Designed places are relative to the client area; mapToGlobal moves the top left into screen
    // coordinates while the size stays as designed.
    return QRect(window->findChild<QWidget*>("client_area")->mapToGlobal(QPoint(left, top)), QSize(width, height));
}

// For each way, the table's rows are x, y and z and its columns those on show; each cell is
// checked for name, place, header and table.
TEST_F(BoardForReader, TheTableIsReadByRowAndColumnWithItsRowHeaders) {
    struct Case {
        const char* name;
        int game, way;
        int columns;
    };
    // Calculate Value shows one column; the other two ways show all eight.
    const Case cases[] = {
        {"calculate_value", 101, calculate_value, 1},  // the question's column only
        {"choose_formula", 210, choose_formula, 8},
        {"figure_formula", 222, figure_formula, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.game, c.way, false);
        press("start_image");
        app.tick(100);
        window->sync();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->findChild<QObject*>("xyz_table"));
        ASSERT_NE(table, nullptr);
        QAccessibleTableInterface* t = table->tableInterface();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), "Values of x, y and z");
        EXPECT_EQ(t->rowCount(), 3);
        ASSERT_EQ(t->columnCount(), c.columns);
        // Row by row, as the board shows it: "?" is read as a word.
        const BoardElements& b = screen();
        QString expected, read;
        for (int r = 0; r < 3; ++r) {
            // "xyz"[r] picks the row letter, so row 0 expects the header "x =", the same as
            // X_label reads.
            expected += QString("xyz"[r]) + " =:";
            read += t->rowDescription(r) + ":";
            for (int k = 0; k < c.columns; ++k) {
                // Square 8*r + k: row 1, column 2 is square 10.
                const QString shown = caption(b.puzzle_square[8 * r + k]);
                expected += " " + (shown == "?" ? QStringLiteral("unknown") : shown);
                QAccessibleInterface* cell = t->cellAt(r, k);
                ASSERT_NE(cell, nullptr);
                read += " " + cell->text(QAccessible::Name);
                // A cell knows its place, its row's header and its table.
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                ASSERT_NE(place, nullptr);
                EXPECT_EQ(std::make_pair(place->rowIndex(), place->columnIndex()), std::make_pair(r, k));
                // Exactly one header is expected for each cell, the label of its row.
                ASSERT_EQ(place->rowHeaderCells().size(), 1);
                EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name), t->rowDescription(r));
                EXPECT_EQ(place->table(), table);
                EXPECT_EQ(cell->parent(), table);
                EXPECT_EQ(cell->role(), QAccessible::Cell);
            }
            // Rows are joined with "|" but none follows the last, so both strings read like "x =:
            // 3|y =: 2|z =: unknown".
            read += r < 2 ? "|" : "";
            expected += r < 2 ? "|" : "";
        }
        EXPECT_EQ(read, expected);
        // Column of the unknown z cell: 0 in Calculate Value, question_column - 1 in Figure
        // Formula since that counts from 1, and -1 in Choose Formula, which no k matches, so there
        // no cell may read "unknown".
        const int unknown_column = c.way == calculate_value ? 0 : c.way == figure_formula ? app.board()->state.question_column - 1 : -1;
        for (int k = 0; k < c.columns; ++k)
            EXPECT_EQ(t->cellAt(2, k)->text(QAccessible::Name) == "unknown", k == unknown_column) << k;
        // The table covers its squares, from the first row header to the last square.
        const Label& last = b.puzzle_square[8 * 2 + (c.columns - 1)];
        // The expected rect runs from X_label's top left to the last square's bottom right, so the
        // row headers lie inside the table's area.
        EXPECT_EQ(table->rect(), on_screen(window.get(), b.X_label.left, b.X_label.top,
                                           last.left + last.width - b.X_label.left,
                                           last.top + last.height - b.X_label.top));
    }
}

TEST_F(BoardForReader, EachElementSaysItsOwnPlaceAndSize) {
    load(101, calculate_value, false);
    press("start_image");
    app.tick(100);
    window->sync();
    const BoardElements& b = screen();
    const std::pair<const char*, const Element*> rows[] = {
        {"puzzle_square_24", &b.puzzle_square[24]},  // a centred number, with room to overflow
        {"puzzle_square_8", &b.puzzle_square[8]},
        {"instruction_label", &b.instruction_label},
        {"formula_label", &b.formula_label},  // wider than the board: what shows of it
        {"Problem_number_label", &b.Problem_number_label},
        {"verdict_label", &b.verdict_label},
    };
    // The whole board on screen; & intersects with it, so an element running past the board's edge
    // is cut to the part that shows.
    const QRect board = on_screen(window.get(), 0, 0, b.window.width, b.window.height);
    for (const auto& [name, e] : rows)
        EXPECT_EQ(reader(name)->rect(), on_screen(window.get(), e->left, e->top, e->width, e->height) & board) << name;
    // An absolute size too: the square's rect must be its 35 by 23, not the room its text could
    // spill into.
    EXPECT_EQ(reader("puzzle_square_24")->rect().size(), QSize(35, 23));
    // The formula label is wider than the board, so its rect stops at the board's right edge: its
    // width is the board's width less its left.
    EXPECT_EQ(reader("formula_label")->rect().width(), b.window.width - b.formula_label.left);
}

// The verdict label lies over the formula choices, and every click goes
// through it to them.
TEST_F(BoardForReader, TheVerdictLabelTakesNoClicks) {
    // Choose Formula shows the five formula check boxes that the verdict label overlaps.
    load(210, choose_formula, false);
    press("start_image");
    app.tick(100);
    window->sync();
    QWidget* surface = window->findChild<QWidget*>("client_area");
    QWidget* verdict = window->findChild<QWidget*>("verdict_label");
    int covered = 0;
    for (int k = 0; k < 5; ++k) {
        QWidget* box = window->findChild<QWidget*>(QStringLiteral("function_choice_command_%1").arg(k));
        const QPoint centre = box->geometry().center();
        // Counts boxes whose centre lies under the verdict label; the EXPECT_GT below needs at
        // least one, or the click check would prove nothing.
        covered += verdict->geometry().contains(centre);
        // childAt gives the widget that takes the mouse at that point; getting the box and not the
        // label shows the click goes through to it.
        EXPECT_EQ(surface->childAt(centre), box) << k;
    }
    EXPECT_GT(covered, 0);
}

// The events a screen reader hears for the verdict label, each with the
// identity it names ("#1" for the first met).
std::vector<std::string>* heard = nullptr;
// Update handler for the live test: it records only the verdict label's events of the five kinds
// below, and only while heard points at a vector.
void listen(QAccessibleEvent* e) {
    // Static, so numbers persist from call to call; the map is cleared when a recording starts
    // empty, so "#1" is the first interface met in that recording.
    static std::map<QAccessible::Id, int> ids;
    if (!heard || !e->object() || e->object()->objectName() != "verdict_label") return;
    const std::map<QAccessible::Event, const char*> kinds = {
        {QAccessible::NameChanged, "name"},  {QAccessible::ObjectShow, "shows"},
        {QAccessible::ObjectHide, "hides"},  {QAccessible::ObjectDestroyed, "gone"},
        {QAccessible::ObjectCreated, "new"},
    };
    const auto kind = kinds.find(e->type());
    if (kind == kinds.end()) return;
    if (heard->empty()) ids.clear();
    QAccessibleInterface* reader = e->accessibleInterface();
    // emplace keeps an existing entry, so an interface already met keeps its number; a new one
    // gets the map's size plus one, e.g. the second distinct interface gets 2.
    const int id = ids.emplace(QAccessible::uniqueId(reader), static_cast<int>(ids.size()) + 1).first->second;
    heard->push_back("#" + std::to_string(id) + " " + kind->second + " '" +
                     reader->text(QAccessible::Name).toStdString() + "'");
}

// Run by tests/tools/accessibility_session.sh, where an accessibility bus listens.
using LiveReader = BoardForReader;

// Records the verdict label's events through a wrong answer and the next start.
TEST_F(LiveReader, TheVerdictIsAnnouncedAndStaysReadable) {
    load(101, calculate_value, false);
    std::vector<std::string> events;
    heard = &events;
    // The handler in place before is kept so it can be put back at the end.
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(listen);
    // Qt sends no event at all until a screen reader's bus is there.
    for (int i = 0; i < 50 && !QAccessible::isActive(); ++i) QTest::qWait(100);
    ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bus: run me by tests/tools/accessibility_session.sh";
    answer_wrongly();
    // The words, then a new identity that tools read afresh, which shows.
    const std::string words = "'Incorrect. The answer is " + std::to_string(app.board()->state.correct_answer) + ".'";
    // The name is set first; then the old interface goes, a new one is created and shown, all with
    // the same words.
    EXPECT_EQ(events, (std::vector<std::string>{"#1 name " + words, "#1 gone " + words, "#2 new " + words,
                                                "#2 shows " + words}));
    // The banner goes; the words stay, and nothing more is said.
    for (int i = 0; i < 30; ++i) app.tick(100);
    window->sync();
    EXPECT_FALSE(screen().incorrect_image.visible);
    EXPECT_EQ("'" + reader("verdict_label")->text(QAccessible::Name).toStdString() + "'", words);
    EXPECT_EQ(reader("verdict_label")->role(), QAccessible::Notification);
    EXPECT_FALSE(reader("verdict_label")->state().invisible);
    // Still four: nothing the ticks did produced a recorded event for the verdict label.
    EXPECT_EQ(events.size(), 4u);
    // The next problem takes them away without a word.
    events.clear();
    press("start_image");
    // The same pattern as the answer, with empty words, ending in hides.
    EXPECT_EQ(events, (std::vector<std::string>{"#1 name ''", "#1 gone ''", "#2 new ''", "#2 hides ''"}));
    // Restores the earlier handler and clears heard, so listen records nothing after this test.
    QAccessible::installUpdateHandler(before);
    heard = nullptr;
}

TEST_F(BoardForReader, AWholeProblemInReadingOrder) {
    // Set before load so the board is built with the intro pending; the first reading then
    // includes initial_instructions_textbox_0.
    app.settings.first_intro_pending = true;  // the first problem explains itself
    load(101, calculate_value, false);
    press("start_image");
    app.tick(100);
    window->sync();
    EXPECT_EQ(reading_order(window.get()),
              (std::vector<std::string>{"instruction_label", "initial_instructions_textbox_0", "formula_label", "xyz_table 3x1", "Q_label",
                                        "equal_sign_label", "puzzle_square_24", "puzzle_square_25", "puzzle_square_26",
                                        "puzzle_square_27", "puzzle_square_28", "game_level_label",
                                        "Problem_number_label", "time_bonus", "score_label"}));
    // The same choice of wrong square as answer_wrongly, done here by hand because the reading
    // order is taken before answering.
    int wrong = 0;
    for (int j = 24; j <= 28 && !wrong; ++j)
        if (screen().puzzle_square[j].caption != std::to_string(app.board()->state.correct_answer)) wrong = j;
    press(QStringLiteral("puzzle_square_%1").arg(wrong).toLatin1().constData());
    for (int i = 0; i < 30; ++i) app.tick(100);
    window->sync();
    // The wrong square with its cross and the right one stay; the worked
    // solution follows the Next Problem button.
    std::vector<std::string> expected = {"instruction_label", "formula_label", "xyz_table 3x1", "Q_label",
                                         "equal_sign_label"};
    const std::string right = std::to_string(app.board()->state.correct_answer);
    // Walks the squares in order, so the wrong and right squares go in by position; the wrong
    // square is followed by its cross, numbered j - 23, so square 24 has Big_red_X_1.
    for (int j = 24; j <= 28; ++j) {
        if (j == wrong) expected.push_back("puzzle_square_" + std::to_string(j));
        if (j == wrong) expected.push_back("Big_red_X_" + std::to_string(j - 23));
        if (screen().puzzle_square[j].caption == right) expected.push_back("puzzle_square_" + std::to_string(j));
    }
    expected.insert(expected.end(), {"verdict_label", "start_image"});
    int lines = 0;
    // Counts the visible worked-step lines, each bool adding 0 or 1; they are expected in index
    // order from 0.
    for (const Label& line : screen().correct_step_label) lines += line.visible;
    ASSERT_GT(lines, 0);
    for (int k = 0; k < lines; ++k) expected.push_back("correct_step_label_" + std::to_string(k));
    expected.insert(expected.end(), {"game_level_label", "Problem_number_label", "average_score_label", "time_bonus",
                                     "score_label"});
    EXPECT_EQ(reading_order(window.get()), expected);
}

// A worked step with the times sign is read with the word: "-2 times (-2)".
TEST_F(BoardForReader, TheTimesSignOfAWorkedStepIsReadAsAWord) {
    load(113, calculate_value, false);  // Function 13, x³/y: its first step multiplies
    answer_wrongly();
    for (int i = 0; i < 30; ++i) app.tick(100);
    window->sync();
    // The first worked step as shown; the ASSERT makes sure it holds the times sign, or the test
    // would check nothing.
    const std::string shown = screen().correct_step_label[0].caption;
    ASSERT_NE(shown.find("×"), std::string::npos) << shown;
    std::string said = shown;
    // Replaces every "×", stepping over its UTF-8 byte length, with "times"; the search restarts
    // from the start, which "times" can never match.
    for (std::size_t at = said.find("×"); at != std::string::npos; at = said.find("×"))
        said.replace(at, std::string("×").size(), "times");
    // A fresh Tree, since the worked steps appear only after the ticks.
    EXPECT_EQ(Tree(window.get())["correct_step_label_0"], "text '" + said + "'");
}

// The app starts at sign-in; SetUp names the player before any screen is built.
struct ScreensForReader : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    App app{platform, ScreenId::sign_in};
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        platform.set_sound(&silent);
        app.settings.player_name = "Ann Lee";
        app.settings.player_first_name = "Ann";
    }
    // A tick, then file work is finished before the window exists, so the screen is drawn with
    // what the files hold; slot picks which of the app's screens the window shows.
    Tree show(Slot slot) {
        app.tick(0);
        EXPECT_TRUE(testing::finish_file_work(app));
        window = std::make_unique<MainWindow>(app, slot);
        window->show();
        return Tree(window.get());
    }
    // Static, so it checks rows against any tree; it also expects no wrong parents.
    static void check(const Tree& tree, const std::vector<std::pair<const char*, std::string>>& rows) {
        for (const auto& [name, line] : rows) EXPECT_EQ(tree[name], line) << name;
        EXPECT_TRUE(tree.wrong_parents.empty());
    }
};

TEST_F(ScreensForReader, SignInScreen) {
    // One known player, so the list has an entry.
    app.settings.player_names = {"Ann Lee"};
    app.settings.player_name_count = 1;
    app.show(ScreenId::sign_in);
    check(show(Slot::main),
          {
              {"Label1_1", "text 'Welcome to Algebra - Duomara'"},
              {"Label1_0", "text 'Please Sign In'"},
              {"Label2", "text 'First time players, please type your name.  When you're done, click OK.'"},
              // The text box and the list are named by the lines that ask for them.
              {"player_name_textbox",
               "text box 'First time players, please type your name.  When you're done, click OK.' SetFocus"},
              {"ok_button", "button 'OK'"},  // waits for a name: nothing to press
              {"Label3", "text 'Otherwise, please select your name from the list.'"},
              {"player_name_list", "list 'Otherwise, please select your name from the list.'"},
              {"exit_command", "button 'Exit' Press SetFocus"},
              {"Image1", "not in the tree"},
              {"hand_icon_image", "not in the tree"},
          });
}

TEST_F(ScreensForReader, SummaryScreen) {
    // Two games: this one ranks high, the average stays low.
    for (int score : {100, 1234}) {
        app.settings.game_score = static_cast<std::int16_t>(score);
        app.store_game();
    }
    app.show(ScreenId::summary);
    const Tree tree = show(Slot::main);
    // The rows below are for the summary without its promotion; this stops the test if the
    // promotion is showing.
    ASSERT_FALSE(app.summary()->promotion_showing);
    const SummaryElements& s = app.summary()->screen;
    check(tree,
          {
              {"score_summary_header", "text 'SCORE SUMMARY'"},
              {"this_label", "text 'THIS'"},
              {"game_label", "text 'GAME'"},
              {"player_score", "text ' 1234'"},
              {"your_highest_label", "text 'YOUR HIGHEST'"},
              {"player_highest_score", "text ' 1234'"},
              {"your_last_10_game_label", "text 'YOUR LAST  2 GAME'"},
              {"player_average_score", "text ' 667'"},
              // The ladders say in words the rank their blinking step shows.
              {"middle_panel", "picture 'This game's rank: NUMERION'"},
              {"rank_label_0", "text 'RANK'"},
              {"rank_permanance", "text 'This Game'"},
              {"level_number_label", "text ' LEVEL 1'"},
              {"rank_name_label_3", "text '  1000   CALCULATOR'"},
              {"last_panel", "picture 'Rank for your last 2 games: NOVICE'"},
              {"rank_for_10_label", "text 'For Your Last  2 Games'"},
              {"PLAY_AGAIN_COMMAND", "button 'Play the same game again' Press SetFocus"},
              {"advance_level_command", "button 'Advance to the next recommended game' Press SetFocus"},
              {"Label1", "text 'To play again at a different level, use the menu at the top.'"},
              {"high_scores_label", "text '" + s.high_scores_label.caption + "'"},
              {"congratulations_label", "text ''"},
              // Shadows, boxes and panels.
              {"score_summary_black", "not in the tree"},
              {"player_score_black", "not in the tree"},
              {"rank_background_label_0", "not in the tree"},
              {"rank_name_background_3", "not in the tree"},
              {"this_game_container", "not in the tree"},
              {"first_panel_container", "not in the tree"},
              {"status_bar_image", "not in the tree"},
              {"Promotion_screen_container", "not in the tree"},
              {"promotion_picture_0", "not in the tree"},
          });
}

TEST_F(ScreensForReader, HelpWindow) {
    app.show(ScreenId::board);
    app.settings.help_topic = 18;
    app.open_help();
    // The text box's expected name is the topic's help text up to and including its first full
    // stop.
    check(show(Slot::help), {
                                {"definition_label", "text 'Why Play?'"},
                                {"explanation_18", "text box '" + help_text(18).substr(0, help_text(18).find('.') + 1) + "' SetFocus"},
                                {"ok_button", "button 'OK' Press SetFocus"},
                                {"hand_icon_image", "not in the tree"},
                            });
}

TEST_F(ScreensForReader, GoodbyeScreen) {
    // The quit question must be the active modal box; pressing Yes on it must leave a screen in
    // the goodbye slot.
    app.ask_quit(true);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
    ASSERT_NE(app.screen(Slot::goodbye), nullptr);
    const Tree tree = show(Slot::goodbye);
    check(tree,
          {
              {"goodbye_label", "text 'Goodbye, Ann!!!'"},
              {"enjoy_label", "text 'Hope you enjoyed playing!'"},
              {"shareware_label", "text '" + std::string(dynamic_cast<GoodbyeScreen&>(*app.screen(Slot::goodbye))
                                                             .screen.shareware_label.caption) + "'"},
              {"Label1", "text 'Come back soon, and challenge a friend to a Combat! match!'"},
              {"exit_command", "button 'Exit' Press SetFocus"},
              {"happy_face_image", "not in the tree"},
              {"Line1", "not in the tree"},
          });
}

}  // namespace
}  // namespace duo
