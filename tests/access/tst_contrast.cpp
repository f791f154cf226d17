// SPDX-License-Identifier: GPL-3.0-or-later
// The marks the window paints itself against what is behind them, in the
// desktop's light and dark palettes: the cells that differ after a compare,
// the rows beyond the channel count, the Write ID window's green and red box.
// Each keeps a contrast of at least 4.5:1 (WCAG 2), and the window otherwise
// takes the desktop's palette as it is.

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "service/service_windows.h"
#include "service/write_id_window.h"
#include "ui/channel_grid.h"
#include "ui/channel_table_model.h"
#include "ui/main_window.h"
#include "ui/palette_contrast.h"
#include "window_fixture.h"

using namespace tarvex;
using tarvex::test::WindowFixture;

namespace {

// A dark desktop as Fusion's dark themes set it up.
QPalette dark_palette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

void expect_readable(const QString& what, const QColor& text, const QColor& background)
{
    const double ratio = contrast_ratio(text, background);
    QVERIFY2(ratio >= kReadableContrast, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                        .arg(what, text.name(), background.name())
                                                        .arg(ratio, 0, 'f', 2)));
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_as_wcag_measures_it()
    {
        QCOMPARE(contrast_ratio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrast_ratio(Qt::gray, Qt::gray), 1.0);
        QVERIFY(qAbs(contrast_ratio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
    }

    void marks_read_in_light_and_dark_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << dark_palette();
    }
    void marks_read_in_light_and_dark()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        WindowFixture f;
        MainWindow& w = f.w();
        ChannelGrid* grid = w.grid();
        // The window follows the desktop.
        QCOMPARE(w.palette().color(QPalette::Window), palette.color(QPalette::Window));
        QCOMPARE(grid->palette().color(QPalette::Active, QPalette::Text), palette.color(QPalette::Active, QPalette::Text));

        // Rows beyond the channel count.
        test::pick(w.controls().channel_count, QStringLiteral("10"));
        QVERIFY(!grid->row_enabled(12));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            expect_readable(QStringLiteral("a switched-off row"), grid->palette().color(QPalette::Disabled, QPalette::Text),
                            grid->palette().color(group, QPalette::Base));

        // A cell that differs from the radio.
        w.mark_cells({{0, GridColumn::RxFrequency}});
        const QModelIndex marked = grid->model()->index(0, int(GridColumn::RxFrequency));
        expect_readable(QStringLiteral("a marked cell"), marked.data(Qt::ForegroundRole).value<QBrush>().color(),
                        marked.data(Qt::BackgroundRole).value<QBrush>().color());

        // The ID box's outcome.
        ServiceWindows services(w.link(), w);
        WriteIdWindow& window = services.write_id();
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(box);
        for (IdBoxColour colour : {IdBoxColour::Starting, IdBoxColour::Success, IdBoxColour::Failure}) {
            window.set_id_colour(colour);
            expect_readable(QStringLiteral("the ID box (%1)").arg(int(colour)), box->palette().color(QPalette::Text),
                            box->palette().color(QPalette::Base));
        }
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
