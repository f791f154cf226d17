// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a small or scaled screen: a virtual screen of
// TARVEX_TEST_SCREEN (physical pixels, "1920x1080" unless set) at
// TARVEX_TEST_SCALE (2 unless set). The window must lie wholly on the screen,
// with the top row, "Channel Edit", "Write", "Read" and the status bar in
// view, the grid scrolling what does not fit; service windows open beside it.

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTest>

#include "modal_dialogs.h"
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
