// SPDX-License-Identifier: GPL-3.0-or-later
// The stock channel lists as shipped: each one imports through the ordinary
// import without a refusal, holds exactly the frequencies of its file (all of
// them in the radio's band and on its rasters), names its regulation in the
// comment column and passes its own region profile's checks without an error.

#include <QDir>
#include <QFile>
#include <QTest>

#include "file/channel_csv.h"
#include "file/stock_lists.h"
#include "plan/plan_checks.h"
#include "plan/tuning.h"

using namespace tarvex;

namespace {

QByteArray list_bytes(const QString& name)
{
    QFile file(QStringLiteral(TARVEX_STOCK_LISTS_DIR "/") + name + QStringLiteral(".csv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows of a list below its header, split at the commas outside quotes.
QList<QStringList> rows_of(const QByteArray& bytes)
{
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList fields{QString()};
        bool quoted = false;
        for (QChar c : lines[i]) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(',') && !quoted)
                fields.append(QString());
            else
                fields.last().append(c);
        }
        rows.append(fields);
    }
    return rows;
}

constexpr int kFrequencyColumn = 2;
constexpr int kCommentColumn = 16;

}  // namespace

class StockListsTest : public QObject {
    Q_OBJECT
private slots:
    void every_file_is_a_known_list()
    {
        QStringList files = QDir(QStringLiteral(TARVEX_STOCK_LISTS_DIR)).entryList({QStringLiteral("*.csv")});
        QStringList known;
        for (const StockList& list : stock_lists())
            known.append(list.name + QStringLiteral(".csv"));
        files.sort();
        known.sort();
        QCOMPARE(files, known);
        QVERIFY(find_stock_list(QStringLiteral("PMR446")));
        QVERIFY(!find_stock_list(QStringLiteral("marine")));
    }

    void imports_and_passes_its_profile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("regulation");
        QTest::newRow("frs-gmrs") << "frs-gmrs" << 22 << "47 CFR Part 95";
        QTest::newRow("pmr446") << "pmr446" << 16 << "ECC Decision (15)05";
        QTest::newRow("china-public") << "china-public" << 20 << "信部无〔2001〕666号";
        QTest::newRow("uhf-cb-au-nz") << "uhf-cb-au-nz" << 25 << "Class Licence 2015";
    }
    void imports_and_passes_its_profile()
    {
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(QString, regulation);
        const QByteArray bytes = list_bytes(name);
        QVERIFY(!bytes.isEmpty());
        const CsvImport import = import_csv(bytes, ChannelPlan());
        QVERIFY2(!import.refused, qPrintable(csv_import_report(import).join(QLatin1Char('\n'))));
        QCOMPARE(import.channels, channels);
        QCOMPARE(import.plan.channels_in_use(), channels);

        // Every frequency of the file is in the plan as it stands: the radio
        // holds each one exactly (the import refuses one it cannot).
        const QList<QStringList> rows = rows_of(bytes);
        QCOMPARE(rows.size(), channels);
        for (int i = 0; i < channels; ++i) {
            QCOMPARE(import.plan.rows[i].rx_freq, canonical_frequency(rows[i][kFrequencyColumn]));
            QVERIFY2(rows[i][kCommentColumn].contains(regulation), qPrintable(rows[i][kCommentColumn]));
        }

        const std::optional<StockList> list = find_stock_list(name);
        QVERIFY(list);
        const RegionProfile* profile = find_region_profile(list->profile_key);
        QVERIFY(profile);
        QCOMPARE(import.plan.check_plan(), std::nullopt);
        const QList<PlanFinding> findings = check_plan_findings(import.plan, *profile);
        QStringList errors;
        for (const PlanFinding& finding : findings) {
            if (finding.level == FindingLevel::Error)
                errors.append(finding_line(finding));
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    // The UHF CB list sends channels 1 to 8 through their repeaters (750 kHz
    // up) and warns of the data channels 22 and 23, which the list carries as
    // the first 25 channels of the band do.
    void uhf_cb_repeaters_and_data_channels()
    {
        const CsvImport import = import_csv(list_bytes(QStringLiteral("uhf-cb-au-nz")), ChannelPlan());
        QCOMPARE(import.plan.rows[0].tx_freq, QStringLiteral("477.17500"));
        QCOMPARE(import.plan.rows[7].tx_freq, QStringLiteral("477.35000"));
        QCOMPARE(import.plan.rows[8].tx_freq, import.plan.rows[8].rx_freq);
        QStringList warnings;
        for (const PlanFinding& f : check_plan_findings(import.plan, *find_region_profile(QStringLiteral("au-nz-uhf-cb"))))
            if (f.level == FindingLevel::Warning)
                warnings.append(finding_line(f));
        QCOMPARE(warnings, QStringList({"ch 22  warning  Tx 476.95000 MHz is UHF CB channel 22 or 23, for data only: no voice",
                                        "ch 23  warning  Tx 476.97500 MHz is UHF CB channel 22 or 23, for data only: no voice"}));
    }
};

QTEST_APPLESS_MAIN(StockListsTest)
#include "tst_stock_lists.moc"
