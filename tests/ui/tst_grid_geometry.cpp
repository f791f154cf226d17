// Where the channel grid puts its cells, for small and large fonts and for a
// grid at its least size and stretched: every text fits, nothing overlaps,
// nothing falls outside, and a point finds the cell it is in.

#include <QFont>
#include <QFontMetrics>
#include <QTest>

#include "ui/grid_geometry.h"

using namespace tarvex;

class GridGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void cells_fit_their_texts_data();
    void cells_fit_their_texts();
};

void GridGeometryTest::cells_fit_their_texts_data()
{
    QTest::addColumn<int>("pixel_size");
    QTest::addColumn<QSize>("stretch");   // added to the least size
    QTest::newRow("small font, least size") << 11 << QSize(0, 0);
    QTest::newRow("small font, stretched") << 11 << QSize(300, 200);
    QTest::newRow("large font, least size") << 26 << QSize(0, 0);
    QTest::newRow("large font, wide only") << 26 << QSize(500, 0);
}

void GridGeometryTest::cells_fit_their_texts()
{
    QFETCH(int, pixel_size);
    QFETCH(QSize, stretch);
    QFont font;
    font.setPixelSize(pixel_size);
    const QFontMetrics fm(font);
    GridGeometry g;
    g.measure(fm, fm.height() + 6);
    const QSize size = g.minimum_size() + stretch;
    g.lay_out(size);
    const QRect area(QPoint(0, 0), size);

    for (const GridColumnSpec& spec : grid_columns()) {
        const QRect header = g.header_rect(int(spec.column) + 1);
        QVERIFY(fm.horizontalAdvance(QString::fromLatin1(spec.header)) <= header.width());
        // The widest text inside the frame and the text margins.
        QVERIFY2(fm.horizontalAdvance(QString::fromLatin1(spec.widest)) + 6
                     <= g.cell_rect(0, spec.column).width(),
                 spec.header);
    }
    QVERIFY(fm.horizontalAdvance(QStringLiteral("25")) <= g.number_rect(24).width());

    QRect previous_row;
    for (int row = 0; row < kRowCount; ++row) {
        QRect previous = g.number_rect(row);
        QVERIFY(area.contains(previous));
        for (const GridColumnSpec& spec : grid_columns()) {
            const QRect cell = g.cell_rect(row, spec.column);
            QVERIFY(area.contains(cell));
            QVERIFY(!cell.intersects(previous));
            QVERIFY(!cell.intersects(g.header_rect(0)));
            QCOMPARE(g.cell_at(cell.center()), (GridCellPos{row, spec.column}));
            previous = cell;
        }
        const QRect whole_row = g.number_rect(row).united(previous);
        QVERIFY(!whole_row.intersects(previous_row));
        previous_row = whole_row;
    }
    // Between two cells, and in the header, there is no cell.
    const QRect a = g.cell_rect(3, GridColumn::RxFrequency);
    const QRect b = g.cell_rect(3, GridColumn::RxCode);
    QCOMPARE(g.cell_at(QPoint((a.right() + b.left()) / 2, a.center().y())), std::nullopt);
    QCOMPARE(g.cell_at(g.header_rect(1).center()), std::nullopt);
}

QTEST_MAIN(GridGeometryTest)
#include "tst_grid_geometry.moc"
