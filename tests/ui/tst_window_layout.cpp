// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a small or scaled screen: a virtual screen of
// TARVEX_TEST_SCREEN (physical pixels, "1920x1080" unless set) at
// TARVEX_TEST_SCALE (2 unless set). The window must lie wholly on the screen,
// with the top row, "Channel Edit", "Write", "Read" and the status bar in
// view, the grid scrolling what does not fit; service windows open beside it.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "modal_dialogs.h"
#include "service/service_windows.h"
#include "ui/caption_room.h"
#include "ui/dialogs.h"
#include "ui/channel_grid.h"
#include "ui/list_chooser.h"
#include "ui/progress_window.h"
#include "ui/window_placement.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The part of a widget the user can see: inside every parent up to the window.
QRect seen_rect(const QWidget* widget)
{
    QRect seen(widget->mapTo(widget->window(), QPoint()), widget->size());
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        const QRect parent_area(w->mapTo(widget->window(), QPoint()), w->size());
        seen &= parent_area;
    }
    return seen;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void window_fits_the_screen();
    void service_windows_open_beside();
    void each_service_window_opens_wholly_on_the_screen();
    void write_id_window_owns_its_boxes();
    void file_dialogs_fit_the_screen();
    void print_preview_shows_its_print_button();
    void grid_shows_every_column_when_the_panel_can_give();
    void progress_window_stays_over_the_main_window();
    void message_boxes_show_their_caption();
    void long_message_scrolls();
    void placement_arithmetic_data();
    void placement_arithmetic();
};

void WindowLayoutTest::window_fits_the_screen()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const QRect available = w.screen()->availableGeometry();
    // The window fits itself to the screen as it is first painted.
    QTRY_VERIFY2(available.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(w.frameGeometry().x()).arg(w.frameGeometry().y())
                            .arg(w.frameGeometry().width()).arg(w.frameGeometry().height())
                            .arg(available.width()).arg(available.height())));

    const MainWindowControls& c = w.controls();
    QList<QWidget*> must_show{c.open_button, c.save_as_button, c.region_chooser, c.model_chooser, c.tx_enable_chooser, c.busy_lock_chooser,
                              c.fsk_chooser, c.write_button, c.read_button, c.rx_fill_button, c.tx_fill_button,
                              c.channel_count, c.freq_step, w.statusBar()};
    must_show.append(w.findChild<QGroupBox*>(QStringLiteral("Frame2")));
    for (QWidget* widget : must_show) {
        QVERIFY(widget);
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        QCOMPARE(seen_rect(widget).size(), widget->size());
        QVERIFY2(w.rect().contains(QRect(widget->mapTo(&w, QPoint()), widget->size())),
                 qPrintable(widget->objectName()));
    }
    // When not all 25 rows fit, the grid scrolls to every one of them.
    ChannelGrid* grid = w.grid();
    const int shown_rows = grid->viewport()->height() / grid->rowHeight(0);
    if (shown_rows < kRowCount) {
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);
        QVERIFY(grid->edit_cell(24, GridColumn::TxFrequency));
        QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
    }
}

void WindowLayoutTest::service_windows_open_beside()
{
    WindowFixture f;
    MainWindow& w = f.w();
    QWidget* service = nullptr;
    w.set_service_window_factory([&service](ServiceWindowKind, MainWindow& owner) {
        service = new QWidget(&owner, Qt::Window);
        service->resize(300, 200);
        return service;
    });
    w.open_service_window(ServiceWindowKind::Engineering);
    QVERIFY(service);
    QVERIFY(QTest::qWaitForWindowExposed(service));
    const QRect available = w.screen()->availableGeometry();
    QVERIFY(available.contains(service->frameGeometry()));
    QCOMPARE(service->screen(), w.screen());
    // Not stacked on the middle of the main window.
    QVERIFY(!service->frameGeometry().contains(w.frameGeometry().center()));
}

namespace {

// The program's own service windows, made as the program makes them.
struct RealServiceWindows {
    explicit RealServiceWindows(MainWindow& w) : windows(w.link(), w)
    {
        w.set_service_window_factory([this](ServiceWindowKind kind, MainWindow&) { return window(kind); });
    }
    QWidget* window(ServiceWindowKind kind)
    {
        switch (kind) {
        case ServiceWindowKind::Engineering: return &windows.engineering();
        case ServiceWindowKind::Test: return &windows.test();
        case ServiceWindowKind::WriteId: return &windows.write_id();
        }
        return nullptr;
    }
    ServiceWindows windows;
};

QString rect_text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// Each of the three wholly on the screen (its title bar too), and beside the
// main window, not over it, where the screen has room for that.
void WindowLayoutTest::each_service_window_opens_wholly_on_the_screen()
{
    WindowFixture f;
    MainWindow& w = f.w();
    RealServiceWindows services(w);
    const QRect available = w.screen()->availableGeometry();
    QTRY_VERIFY(available.contains(w.frameGeometry()));
    for (ServiceWindowKind kind : {ServiceWindowKind::Engineering, ServiceWindowKind::Test, ServiceWindowKind::WriteId}) {
        w.open_service_window(kind);
        QWidget* window = services.window(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2(available.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2 on %3")
                                    .arg(window->objectName(), rect_text(window->frameGeometry()), rect_text(available))));
        const int room = std::max(available.right() - w.frameGeometry().right(),
                                  w.frameGeometry().left() - available.left());
        if (room >= window->frameGeometry().width())
            QVERIFY2(!window->frameGeometry().intersects(w.frameGeometry()), qPrintable(window->objectName()));
        window->close();
    }
}

// Its "ID error" box goes over the Write ID window, so that the window is
// in front again once the box is closed.
void WindowLayoutTest::write_id_window_owns_its_boxes()
{
    WindowFixture f;
    MainWindow& w = f.w();
    RealServiceWindows services(w);
    w.open_service_window(ServiceWindowKind::WriteId);
    QWidget& window = services.windows.write_id();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    services.windows.write_id().set_id_text(QStringLiteral("abc"));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(f.dialogs.message_texts(), QStringList{QStringLiteral("ID error，Please Check again")});
    QCOMPARE(f.dialogs.message_parents, QList<QWidget*>{&window});
    // The main window's own boxes stay its own.
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    w.message(QStringLiteral("NOTE"), QString(), MessageIcon::None, MessageButtons::Ok);
    QCOMPARE(f.dialogs.message_parents.last(), &w);
}

// The toolkit's Open dialog (its Save dialog is the same widget) within the screen.
void WindowLayoutTest::file_dialogs_fit_the_screen()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const QRect available = w.screen()->availableGeometry();
    QRect seen;
    when_up<QFileDialog>([&seen](QFileDialog* dialog) {
        QTimer::singleShot(50, dialog, [dialog, &seen] {
            seen = dialog->frameGeometry();
            dialog->reject();
        });
    });
    QtDialogs dialogs;
    QVERIFY(!dialogs.open_file_name(&w, QStringLiteral("xTxt(*.txt)"), QString()));
    QVERIFY2(available.contains(seen), qPrintable(rect_text(seen) + QStringLiteral(" on ") + rect_text(available)));
}

// Print Preview on the screen, its Print button in view.
void WindowLayoutTest::print_preview_shows_its_print_button()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const QRect available = w.screen()->availableGeometry();
    w.controls().print_preview->trigger();
    QPrintPreviewDialog* preview = nullptr;
    QTRY_VERIFY((preview = w.findChild<QPrintPreviewDialog*>()) && preview->isVisible());
    QTRY_VERIFY2(available.contains(preview->frameGeometry()), qPrintable(rect_text(preview->frameGeometry())));
    static const char* const context = "QPrintPreviewDialog";   // Qt's own words
    const QString print = QCoreApplication::translate(context, "Print");
    QWidget* button = nullptr;
    QToolBar* button_bar = nullptr;
    for (QToolBar* bar : preview->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == print && bar->widgetForAction(action)) {
                button = bar->widgetForAction(action);
                button_bar = bar;
            }
        }
    }
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    // Wholly inside its tool bar, and the tool bar inside the dialog.
    QVERIFY(button_bar->rect().contains(QRect(button->mapTo(button_bar, QPoint()), button->size())));
    QVERIFY(preview->rect().contains(QRect(button->mapTo(preview, QPoint()), button->size())));
    preview->close();
}

// The grid scrolls sideways only when the right-hand panel is down to its
// own minimum: before that the panel gives way.
void WindowLayoutTest::grid_shows_every_column_when_the_panel_can_give()
{
    WindowFixture f;
    MainWindow& w = f.w();
    QWidget* panel = w.findChild<QWidget*>(QStringLiteral("RightPanel"));
    QVERIFY(panel);
    ChannelGrid* grid = w.grid();
    QTRY_VERIFY2(grid->horizontalScrollBar()->maximum() == 0 || panel->width() <= panel->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("grid %1, columns %2, panel %3 (minimum %4)")
                                .arg(grid->viewport()->width())
                                .arg(grid->horizontalHeader()->length())
                                .arg(panel->width())
                                .arg(panel->minimumSizeHint().width())));
}

void WindowLayoutTest::progress_window_stays_over_the_main_window()
{
    WindowFixture f;
    MainWindow& w = f.w();
    w.show_progress_window(QStringLiteral("Write data to Radio"), 156);
    ProgressWindow* progress = w.progress_window();
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    const Qt::WindowFlags flags = progress->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    w.move(w.pos() + QPoint(-20, 10));
    QTRY_COMPARE(progress->frameGeometry().center(), w.frameGeometry().center());
}

void WindowLayoutTest::message_boxes_show_their_caption()
{
    const QString caption = QStringLiteral("Channel number error");
    QMessageBox box(QMessageBox::NoIcon, caption, QStringLiteral("Read Finished"));
    const int bare = box.sizeHint().width();
    make_room_for_caption(box);
    const QFontMetrics fm(box.font());
    QVERIFY(box.sizeHint().width() > bare);
    QVERIFY(box.sizeHint().width() >= fm.horizontalAdvance(caption) + 3 * fm.height());
}

// An import report of 25 refused rows is taller than a small screen: its
// text scrolls and its button stays on the screen.
void WindowLayoutTest::long_message_scrolls()
{
    QStringList report{QStringLiteral("Nothing was imported from \"list.csv\":")};
    for (int location = 1; location <= 25; ++location)
        report.append(QStringLiteral("Location %1: Frequency 500.000000 MHz is outside the radio's 400 to 490 MHz.")
                          .arg(location));
    bool seen = false;
    when_up<QDialog>([&seen](QDialog* box) {
        // Closed whatever is found, so that a failure does not leave it waiting.
        const auto close = qScopeGuard([box] { box->done(0); });
        const QRect available = box->screen()->availableGeometry();
        QVERIFY2(available.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("%3 %1x%2").arg(box->width()).arg(box->height()).arg(QString::fromLatin1(box->metaObject()->className()))));
        auto* ok = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok && ok->isVisible());
        QCOMPARE(seen_rect(ok).size(), ok->size());
        // Every line is there, to be scrolled to.
        auto* text = box->findChild<QPlainTextEdit*>();
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Location 25: ")));
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
        seen = true;
        ok->click();
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.message(nullptr, report.join(u'\n'), QStringLiteral("NOTE"), MessageIcon::Warning,
                             MessageButtons::Ok, QString()),
             MessageAnswer::Ok);
    QVERIFY(seen);
}

void WindowLayoutTest::placement_arithmetic_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("room on the right") << QRect(100, 50, 700, 600) << QRect(800, 50, 300, 200);
    QTest::newRow("room on the left only") << QRect(500, 50, 700, 600) << QRect(200, 50, 300, 200);
    QTest::newRow("no room beside: the far side")
        << QRect(0, 0, 1300, 700) << QRect(1066, 0, 300, 200);
    QTest::newRow("main window low on the screen")
        << QRect(100, 700, 700, 600) << QRect(800, 568, 300, 200);
}

void WindowLayoutTest::placement_arithmetic()
{
    QFETCH(QRect, main);
    QFETCH(QRect, expected);
    QCOMPARE(beside_frame(QSize(300, 200), main, QRect(0, 0, 1366, 768)), expected);
    // A window too large for the screen is shrunk onto it, never above or left of it.
    const QRect fitted = fit_frame(QSize(1734, 1438), QSize(600, 300), QPoint(683, 384),
                                   QRect(0, 0, 1366, 768));
    QCOMPARE(fitted, QRect(0, 0, 1366, 768));
    QCOMPARE(fit_frame(QSize(1734, 1438), QSize(1500, 900), QPoint(683, 384), QRect(0, 0, 1366, 768))
                 .topLeft(),
             QPoint(0, 0));
}

int main(int argc, char** argv)
{
    // Under a real X server (TARVEX_TEST_PLATFORM=xcb) its own screen is
    // taken as it is, at the scale QT_SCALE_FACTOR sets.
    if (qgetenv("TARVEX_TEST_PLATFORM") == "xcb") {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QApplication app(argc, argv);
        WindowLayoutTest test;
        return QTest::qExec(&test, argc, argv);
    }
    // The virtual screen must exist before the application does.
    const QByteArray size = qgetenv("TARVEX_TEST_SCREEN").isEmpty() ? QByteArray("1920x1080")
                                                                     : qgetenv("TARVEX_TEST_SCREEN");
    const QByteArray scale = qgetenv("TARVEX_TEST_SCALE").isEmpty() ? QByteArray("2")
                                                                     : qgetenv("TARVEX_TEST_SCALE");
    const QList<QByteArray> wh = size.split('x');
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/tarvex-screen-XXXXXX.json"));
    if (!config.open() || wh.size() != 2)
        return 1;
    config.write(QByteArray(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )") + wh[0]
                 + R"(, "height": )" + wh[1] + R"(, "logicalDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_layout.moc"
