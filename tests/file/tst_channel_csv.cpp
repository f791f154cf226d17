// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency list: rows of the common spreadsheet layout read into a plan
// (every tone mode, duplex, polarity pair, quoting, old headers, what is
// refused and what only warned), the exact rows written out, and plans that
// come back unchanged through a list.

#include <QTest>

#include "file/channel_csv.h"
#include "file/csv_text.h"

using namespace tarvex;

namespace {

// Feeds frequency lists built in memory to import_csv, checks what export_csv writes, and joins
// the two in round trips. An import takes the bytes and a base plan and gives back a plan, a
// refused flag and the material for a report; when it is refused, the plan equals the base. An
// export gives bytes or an error text. Most cases are table rows: a _data slot adds them and the
// slot of the same name runs once for each. The helpers build lists and plans and reduce results
// to texts that compare easily.
const QByteArray kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// A list of the full layout with one row per given line.
QByteArray list_of(const QList<QByteArray>& rows)
{
    QByteArray bytes = kHeader;
    // An empty entry becomes a blank line, which list_shapes uses to show that blank lines are
    // skipped.
    for (const QByteArray& row : rows)
        bytes += row + "\r\n";
    return bytes;
}

// Channel 1 as the five texts the file and the grid show.
QStringList first_channel(const ChannelPlan& plan)
{
    // Rx comes before Tx here, while the polarity letters and the CrossMode of a list name Tx
    // first. Keep this in mind when reading the expected values below.
    const ChannelRow& r = plan.rows[0];
    return {r.rx_freq, r.tx_freq, r.rx_code, r.tx_code, r.bandwidth};
}

// Gives an empty text when there is nothing to report, so comparing with an empty QString checks
// that no warning was given.
QString report_of(const CsvImport& import)
{
    return csv_import_report(import).join(QLatin1Char('\n'));
}

// A plan with the given channels (rx, tx, rx code, tx code, bandwidth) in use.
ChannelPlan plan_with(const QString& model, const QList<QStringList>& channels)
{
    // The order matters: the model is switched before the codes are set, and the channel count is
    // set before the rows in use are enabled. The index is not checked, so a caller may pass at
    // most kRowCount channels.
    ChannelPlan plan;
    plan.settings.model = model;
    plan.switch_model();
    for (int i = 0; i < channels.size(); ++i) {
        ChannelRow& row = plan.rows[i];
        row.rx_freq = channels[i][0];
        row.tx_freq = channels[i][1];
        row.rx_code = channels[i][2];
        row.tx_code = channels[i][3];
        row.bandwidth = channels[i][4];
    }
    plan.channel_count = QString::number(channels.size());
    plan.refresh_and_commit_choosers();
    plan.enable_rows_in_use();
    return plan;
}

}  // namespace

class ChannelCsvTest : public QObject {
    Q_OBJECT
private slots:
    void one_row_imports_data();
    void one_row_imports();
    void one_row_is_refused_data();
    void one_row_is_refused();
    void list_shapes_data();
    void list_shapes();
    void rows_past_the_25th_and_unkept_columns_are_warned_once();
    void professional_codes_switch_the_model();
    void export_writes_the_layout_exactly();
    void round_trip_data();
    void round_trip();
    void csv_text_quoting();
};

void ChannelCsvTest::one_row_imports_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QStringList>("channel");   // rx, tx, rx code, tx code, bandwidth

    // Each row is written in the column order of kHeader: the seventh field is rToneFreq, the
    // eighth cToneFreq, the ninth DtcsCode and the eleventh RxDtcsCode.
    const auto add = [](const char* name, const QByteArray& row, const QStringList& channel) {
        QTest::newRow(name) << row << channel;
    };
    // Tone modes.
    add("no tone", "1,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,",
        {"446.00625", "446.00625", "OFF", "OFF", "narrow"});
    // The two tone columns differ so that the source is plain: Tx takes 71.9 from rToneFreq, and
    // the 88.5 in cToneFreq is ignored because Rx stays open.
    add("Tone sends rToneFreq", "1,,446.006250,,0.000000,Tone,71.9,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,",
        {"446.00625", "446.00625", "OFF", "71.9", "narrow"});
    // Both directions take cToneFreq, and the 88.5 in rToneFreq is not used. The list's 100.0
    // becomes "100", as the plan's codes spell it.
    add("TSQL both on cToneFreq", "1,,462.550000,,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "100", "100", "wide"});
    add("DTCS NN", "1,,462.550000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "D023", "D023", "wide"});
    add("DTCS RR", "1,,462.550000,,0.000000,DTCS,88.5,88.5,411,RR,411,Tone->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "I411", "I411", "wide"});
    // The first letter belongs to Tx and the second to Rx, so NR turns 023 into D023 for Tx and
    // I023 for Rx.
    add("DTCS NR: Tx then Rx", "1,,462.550000,,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "I023", "D023", "wide"});
    // The left side of the arrow is Tx and takes rToneFreq, 67.0; the right side is Rx and takes
    // cToneFreq, 71.9.
    add("Cross Tone->Tone", "1,,462.550000,,0.000000,Cross,67.0,71.9,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "71.9", "67.0", "wide"});
    // Rx takes its code from RxDtcsCode, 025, and its polarity from the second letter, R, which
    // gives I025. The 023 in DtcsCode plays no part.
    add("Cross Tone->DTCS", "1,,462.550000,,0.000000,Cross,67.0,88.5,023,NR,025,Tone->DTCS,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "I025", "67.0", "wide"});
    // The mirror case: Tx takes 047 from DtcsCode with the first letter, R, which gives I047, and
    // Rx takes the tone 123.0, spelled "123" in the plan.
    add("Cross DTCS->Tone", "1,,462.550000,,0.000000,Cross,88.5,123.0,047,RN,023,DTCS->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "123", "I047", "wide"});
    // Nothing on one side of the arrow means that direction has no code; here it is Tx.
    add("Cross ->Tone", "1,,462.550000,,0.000000,Cross,88.5,94.8,023,NN,023,->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "94.8", "OFF", "wide"});
    add("Cross ->DTCS", "1,,462.550000,,0.000000,Cross,88.5,88.5,023,NN,754,->DTCS,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "D754", "OFF", "wide"});
    add("Cross DTCS->", "1,,462.550000,,0.000000,Cross,88.5,88.5,065,NN,023,DTCS->,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "OFF", "D065", "wide"});
    // Each direction has its own code column and its own letter: Tx is 023 with N, Rx is 025 with
    // R.
    add("Cross DTCS->DTCS", "1,,462.550000,,0.000000,Cross,88.5,88.5,023,NR,025,DTCS->DTCS,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "I025", "D023", "wide"});
    add("Cross Tone->", "1,,462.550000,,0.000000,Cross,67.0,88.5,023,NN,023,Tone->,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "OFF", "67.0", "wide"});
    // Duplex kinds.
    add("Duplex +", "1,,462.562500,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,,,,,,",
        {"462.56250", "467.56250", "OFF", "OFF", "wide"});
    // Tx is the frequency less the offset: 467.5625 - 5 = 462.5625.
    add("Duplex -", "1,,467.562500,-,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,,,,,,",
        {"467.56250", "462.56250", "OFF", "OFF", "wide"});
    // With split the Offset column holds the Tx frequency itself, not a distance.
    add("Duplex split", "1,,450.000000,split,489.995000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        {"450.00000", "489.99500", "OFF", "OFF", "wide"});
    add("empty Duplex ignores Offset", "1,,450.000000,,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        {"450.00000", "450.00000", "OFF", "OFF", "wide"});
    // What spreadsheets do to a row.
    add("quoted name with a comma", "1,\"Site 1, \"\"north\"\"\",446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,",
        {"446.00625", "446.00625", "OFF", "OFF", "narrow"});
    // A spreadsheet that takes 023 for a number saves it as 23, so the code is filled up to three
    // digits again.
    add("DCS code without leading zeros", "1,,462.550000,,0.000000,DTCS,88.5,88.5,23,NN,23,Tone->Tone,FM,5.00,,,,,,,",
        {"462.55000", "462.55000", "D023", "D023", "wide"});
    // The row ends after rToneFreq. A missing Mode counts as FM, hence "wide".
    add("missing trailing columns", "1,,446.006250,,0.000000,Tone,88.5",
        {"446.00625", "446.00625", "OFF", "88.5", "wide"});
    // 490 itself still belongs to the band, and a frequency may come without decimals.
    add("short frequency, edge of the band", "1,,490,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,,,,,,",
        {"490.00000", "490.00000", "OFF", "OFF", "narrow"});
    // 489.99375 is 490 less one step of 6.25 kHz, and 400 itself is allowed too.
    add("bottom of the band, Tx a fine step below the top", "1,,400.000000,split,489.993750,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,,,,,,",
        {"400.00000", "489.99375", "OFF", "OFF", "narrow"});
}

void ChannelCsvTest::one_row_imports()
{
    QFETCH(QByteArray, row);
    QFETCH(QStringList, channel);
    // The report is printed when the import is refused, so a failing row tells its reason.
    const CsvImport import = import_csv(list_of({row}), ChannelPlan());
    QVERIFY2(!import.refused, qPrintable(report_of(import)));
    QCOMPARE(first_channel(import.plan), channel);
    QCOMPARE(import.plan.channel_count, QStringLiteral("1"));
    QVERIFY(import.plan.rows[0].enabled);
    // One channel is in use, so the second row must stay disabled.
    QVERIFY(!import.plan.rows[1].enabled);
}

void ChannelCsvTest::one_row_is_refused_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("reason");

    // The reason may be just a part of the report, since the test counts how often it occurs in
    // the text. The rows use Location 7 because the good row beside them has Location 1, and a
    // repeated Location would be a refusal of its own.
    const auto add = [](const char* name, const QByteArray& row, const char* reason) {
        QTest::newRow(name) << row << QString::fromUtf8(reason);
    };
    add("Duplex off", "7,,446.006250,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,",
        "Location 7: Duplex \"off\" (receive only)");
    add("unknown Duplex", "7,,446.006250,x,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,",
        "Location 7: Duplex \"x\" is none of");
    add("TSQL-R", "7,,446.006250,,0.000000,TSQL-R,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,",
        "Location 7: Tone \"TSQL-R\" (reverse squelch)");
    add("DTCS-R", "7,,446.006250,,0.000000,DTCS-R,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,",
        "Location 7: Tone \"DTCS-R\" (reverse squelch)");
    add("unknown CrossMode", "7,,446.006250,,0.000000,Cross,88.5,88.5,023,NN,023,Tone->X,NFM,6.25,,,,,,,",
        "Location 7: CrossMode \"Tone->X\" is unknown");
    add("AM", "7,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,6.25,,,,,,,",
        "Location 7: Mode \"AM\": the radio works in FM and NFM only");
    add("below the band", "7,,162.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Frequency 162.550000 MHz is outside the radio's 400 to 490 MHz");
    // Rx at 489 is inside the band, but 489 + 5 = 494 is not, so Tx has to be checked after the
    // offset is applied.
    add("Tx above the band", "7,,489.000000,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Tx frequency 494.000000 MHz is outside");
    // 446.000 lies on both rasters, and the 3 kHz above it is a multiple of neither 5 nor 6.25.
    add("off both rasters", "7,,446.003000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Frequency 446.003000 MHz lies on neither the 5 kHz nor the 6.25 kHz raster");
    // 1.25 kHz above 400 MHz, a fifth of the 6.25 kHz step.
    add("a fraction of a fine step", "7,,400.001250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Frequency 400.001250 MHz lies on neither the 5 kHz nor the 6.25 kHz raster");
    // Rounded to the plan's five decimals this would be 400.00000 and pass, so the band check has
    // to see the value before rounding.
    add("just below the band", "7,,399.999999,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Frequency 399.999999 MHz is outside the radio's 400 to 490 MHz");
    add("a fine step above the band", "7,,490.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Frequency 490.006250 MHz is outside the radio's 400 to 490 MHz");
    // A decimal comma without quotes splits the number: Frequency becomes 446, Duplex becomes 006
    // and each later field moves one column on. The refusal therefore names Duplex.
    add("frequency not a number", "7,,446,006,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Duplex \"006\"");
    add("letters for a frequency", "7,,abc,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Frequency \"abc\" is not a number");
    add("bad Offset", "7,,446.006250,+,five,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: Offset \"five\" is not a number");
    add("bad tone", "7,,446.006250,,0.000000,Tone,8x.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: rToneFreq \"8x.5\" is not a number");
    add("tone in neither list", "7,,446.006250,,0.000000,Tone,69.4,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: tone 69.4 is in neither model's code list");
    // The single tone 69.4 is looked up for Rx and for Tx, yet the reason may appear once. The
    // 88.5 in rToneFreq is valid but not used by TSQL.
    add("TSQL: both codes from one tone, said once",
        "7,,446.006250,,0.000000,TSQL,88.5,69.4,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: tone 69.4 is in neither model's code list");
    // 017 is proper octal and still refused, because no code list holds it; the next row fails
    // earlier, on its digits 8 and 9.
    add("DCS code in neither list", "7,,446.006250,,0.000000,DTCS,88.5,88.5,017,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: DCS code D017 is in neither model's code list");
    add("DCS code not octal", "7,,446.006250,,0.000000,DTCS,88.5,88.5,089,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: DtcsCode \"089\" is no DCS code");
    add("bad polarity", "7,,446.006250,,0.000000,DTCS,88.5,88.5,023,NX,023,Tone->Tone,FM,5.00,,,,,,,",
        "Location 7: DtcsPolarity \"NX\" is not two letters N or R");
    // Without a number to name the row by, the report quotes the text of the Location field.
    add("Location not a number", "seven,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "The row with Location \"seven\": it is not a whole number.");
}

void ChannelCsvTest::one_row_is_refused()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, reason);
    // A good row beside the bad one: one bad row keeps the whole list out.
    ChannelPlan base;
    // A value set in the base, so the last comparison shows that a refused import hands back the
    // plan it was given, without the good row from Location 1.
    base.rows[0].rx_code = QStringLiteral("67.0");
    const CsvImport import =
        import_csv(list_of({"1,,450.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", row}), base);
    QVERIFY(import.refused);
    // Each reason once, however many fields lead to it.
    QVERIFY2(report_of(import).count(reason) == 1, qPrintable(report_of(import)));
    QCOMPARE(import.plan, base);
}

void ChannelCsvTest::list_shapes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rx_frequencies");   // channels in use; empty: refused
    QTest::addColumn<QString>("report");

    // Against kHeader this lacks RxDtcsCode, CrossMode, Power and DVCODE, so columns have to be
    // found by name and not by position.
    const QByteArray old_header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                  "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\n";
    // If the three mark bytes were kept, they would stick to the first column name, which would
    // then no longer read Location.
    QTest::newRow("byte order mark and CR LF")
        << QByteArray("\xEF\xBB\xBF") + list_of({"1,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,"})
        << QStringList{"446.00625"} << QString();
    // With no RxDtcsCode column DTCS still imports from DtcsCode. Location 0 is accepted as well.
    QTest::newRow("older header, LF, DTCS without RxDtcsCode")
        << old_header + "0,,450.000000,,0.000000,DTCS,88.5,88.5,025,NN,FM,5.00,,,,,\n"
        << QStringList{"450.00000"} << QString();
    // Names match without regard to case or surrounding spaces. There is no Location column, so
    // the rows keep the order of the file.
    QTest::newRow("columns in another order, case and spaces")
        << QByteArray("frequency , Tone,rToneFreq\n450.5,Tone,67\n451.5,,\n")
        << QStringList{"450.50000", "451.50000"} << QString();
    // Location 9 stands first in the file but 2 comes out as channel 1 and 9 as channel 2:
    // Locations give the order, and gaps are closed. Location 3 has no frequency and the last line
    // is blank, so neither makes a channel.
    QTest::newRow("ascending Location, rows without a frequency skipped")
        << list_of({"9,,452.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
                    "3,,,,,,,,,,,,,,,,,,,,",
                    "2,,451.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ""})
        << QStringList{"451.00000", "452.00000"} << QString();
    QTest::newRow("Location twice")
        << list_of({"2,,451.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
                    "2,,452.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,"})
        << QStringList() << QStringLiteral("Location 2: the Location comes twice.");
    QTest::newRow("no header") << QByteArray("1,,446.006250\n") << QStringList()
                               << QStringLiteral("The list has no header line naming a Frequency column.");
    QTest::newRow("empty file") << QByteArray() << QStringList()
                                << QStringLiteral("The list has no header line naming a Frequency column.");
    // The header is found here, so the refusal has another text than for an empty file.
    QTest::newRow("header only") << kHeader << QStringList() << QStringLiteral("The list holds no row with a frequency.");
}

void ChannelCsvTest::list_shapes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rx_frequencies);
    QFETCH(QString, report);
    const CsvImport import = import_csv(bytes, ChannelPlan());
    // The whole report is compared, so the rows with an empty text also prove that nothing was
    // warned about.
    QCOMPARE(report_of(import), report);
    QCOMPARE(import.refused, rx_frequencies.isEmpty());
    // A refused import holds the base plan, whose channels say nothing about the list.
    if (import.refused)
        return;
    QCOMPARE(import.plan.channel_count, QString::number(rx_frequencies.size()));
    for (int i = 0; i < rx_frequencies.size(); ++i)
        QCOMPARE(import.plan.rows[i].rx_freq, rx_frequencies[i]);
}

void ChannelCsvTest::rows_past_the_25th_and_unkept_columns_are_warned_once()
{
    QList<QByteArray> rows;
    // The Locations run downwards so that sorting has to happen before the cut at 25. A cut in
    // file order would keep 30 to 6 and lose the low ones.
    for (int location = 30; location > 0; --location)
        rows.append(QByteArray::number(location) + ",CH" + QByteArray::number(location) + ","
                    + QByteArray::number(400 + location) + ".000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,"
                    "FM,5.00,S,5.0W,,,,,");
    const CsvImport import = import_csv(list_of(rows), ChannelPlan());
    QVERIFY(!import.refused);
    QCOMPARE(import.channels, 25);
    QCOMPARE(import.plan.channel_count, QStringLiteral("25"));
    // Each frequency is 400 plus its Location, so 425 in the last row shows that Location 25 ended
    // up there.
    QCOMPARE(import.plan.rows[24].rx_freq, QStringLiteral("425.00000"));
    // All 30 rows fill Name, Skip and Power, but each column is named once. TStep is filled too
    // and is not mentioned.
    QCOMPARE(csv_import_report(import),
             (QStringList{"The radio holds 25 channels; Locations 26, 27, 28, 29, 30 were left out.",
                          "The radio has no place for Name, Skip, Power; they were left out."}));
}

void ChannelCsvTest::professional_codes_switch_the_model()
{
    // Every code Normal: the plan stays Normal and nothing is said.
    const CsvImport normal = import_csv(
        list_of({"1,,450.000000,,0.000000,DTCS,88.5,88.5,503,NN,503,Tone->Tone,FM,5.00,,,,,,,"}), ChannelPlan());
    // D503 is in the Normal list, so there is no reason to switch.
    QCOMPARE(normal.plan.settings.model, QStringLiteral("1:Normal"));
    QVERIFY(csv_import_report(normal).isEmpty());

    // D506 and 69.3 are only in the Professional list, I023 too.
    const CsvImport professional = import_csv(
        list_of({"1,,450.000000,,0.000000,DTCS,88.5,88.5,506,NN,506,Tone->Tone,FM,5.00,,,,,,,",
                 "2,,451.000000,,0.000000,Cross,69.3,88.5,023,NR,023,Tone->DTCS,FM,5.00,,,,,,,"}),
        ChannelPlan());
    QVERIFY(!professional.refused);
    QCOMPARE(professional.plan.settings.model, QStringLiteral("2:Professional"));
    // After the switch the plan must also offer the longer list, whose last position is 265; the
    // changed model text alone would not be enough.
    QCOMPARE(professional.plan.codes.last_offered_position(), qint16(265));
    QCOMPARE(first_channel(professional.plan), (QStringList{"450.00000", "450.00000", "D506", "D506", "wide"}));
    QCOMPARE(professional.plan.rows[1].tx_code, QStringLiteral("69.3"));
    QCOMPARE(professional.plan.rows[1].rx_code, QStringLiteral("I023"));
    // D506 serves both directions of channel 1 but is named once. For channel 2 the Rx code I023
    // comes before the Tx code 69.3.
    QCOMPARE(csv_import_report(professional),
             QStringList{"Only the Professional code list holds D506, I023, 69.3; the plan is now \"2:Professional\"."});
}

void ChannelCsvTest::export_writes_the_layout_exactly()
{
    const ChannelPlan plan = plan_with(QStringLiteral("2:Professional"),
                                       {{"462.56250", "467.56250", "I025", "67.0", "narrow"},
                                        {"450.00500", "449.99500", "100", "100", "wide"},
                                        {"450.00000", "450.00000", "OFF", "OFF", "wide"},
                                        {"450.50000", "450.00000", "OFF", "OFF", "narrow"}});
    const CsvExport list = export_csv(plan);
    QVERIFY(list.error.isEmpty());
    // Channel 1 has a tone on Tx and an inverted DCS code on Rx, hence Cross with NR. Channel 2
    // has the same tone both ways, hence TSQL, and 449.995 - 450.005 gives minus 0.010. TStep is
    // 6.25 wherever the Rx frequency fits that raster, even if it fits 5 kHz as well, as 450.000
    // does; 450.005 fits 5 kHz alone. Columns a channel does not use carry fixed fillers such as
    // 88.5 and 023.
    QCOMPARE(list.bytes,
             kHeader
                 + "1,,462.562500,+,5.000000,Cross,67.0,88.5,023,NR,025,Tone->DTCS,NFM,6.25,,,,,,,\r\n"
                   "2,,450.005000,-,0.010000,TSQL,100.0,100.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
                   "3,,450.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,,,,,,\r\n"
                   "4,,450.500000,-,0.500000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,\r\n");

    ChannelPlan broken = plan;
    // The error counts channels from 1, so rows[1] is reported as channel 2.
    broken.rows[1].tx_code = QStringLiteral("X12");
    QCOMPARE(export_csv(broken).error, QStringLiteral("channel 2: \"X12\" is no code"));
}

void ChannelCsvTest::round_trip_data()
{
    QTest::addColumn<ChannelPlan>("plan");
    // The codes here must all be in the Normal list, because the import onto a default plan has to
    // end with the Normal model.
    QTest::newRow("Normal: tones, DCS, both rasters, both bandwidths")
        << plan_with(QStringLiteral("1:Normal"),
                     {{"446.00625", "446.00625", "OFF", "OFF", "narrow"},
                      {"462.56250", "467.56250", "67.0", "67.0", "wide"},
                      {"467.55000", "462.55000", "OFF", "250.3", "narrow"},
                      {"450.00500", "450.00500", "D023", "D023", "wide"},
                      {"450.02500", "489.99500", "D503", "D065", "narrow"},
                      {"400.00000", "400.00000", "123", "D465", "wide"},
                      {"490.00000", "400.00625", "D115", "100", "narrow"},
                      {"455.00000", "455.00000", "88.5", "OFF", "wide"}});
    // This plan needs codes found in the Professional list alone, such as I023 and 69.3. Without
    // them an import onto the default plan would have no reason to leave Normal.
    QTest::newRow("Professional: inverted codes and every pairing")
        << plan_with(QStringLiteral("2:Professional"),
                     {{"446.00625", "446.00625", "I023", "I023", "narrow"},
                      {"446.01875", "446.01875", "D023", "I023", "wide"},
                      {"446.03125", "451.03125", "I754", "D754", "narrow"},
                      {"446.04375", "441.04375", "69.3", "254.1", "wide"},
                      {"446.05625", "446.05625", "95.2", "I645", "narrow"},
                      {"446.06875", "446.06875", "I122", "245.1", "wide"},
                      {"446.08125", "446.08125", "OFF", "I036", "narrow"},
                      {"446.09375", "446.09375", "I036", "OFF", "wide"},
                      {"489.99375", "400.00000", "159.8", "159.8", "narrow"}});
    QList<QStringList> full;
    // Rx codes alternate every two rows and Tx codes repeat every three, so the first four rows
    // already hold each pairing of OFF or D023 with 88.5 or D025. Rx climbs by 12.5 kHz to 450.3
    // and Tx by 5 kHz to 455.12, inside the band and on a raster; canonical_frequency turns the
    // sums into the plan's text form.
    for (int i = 0; i < kRowCount; ++i)
        full.append({canonical_frequency(450.0 + 0.0125 * i), canonical_frequency(455.0 + 0.005 * i),
                     i % 2 ? "D023" : "OFF", i % 3 ? "88.5" : "D025", i % 2 ? "wide" : "narrow"});
    QTest::newRow("all 25 channels") << plan_with(QStringLiteral("1:Normal"), full);
}

void ChannelCsvTest::round_trip()
{
    QFETCH(ChannelPlan, plan);
    const CsvExport list = export_csv(plan);
    QVERIFY(list.error.isEmpty());
    // Onto the plan itself, and onto the default plan: there the model comes
    // from the codes alone.
    for (const ChannelPlan& base : {plan, ChannelPlan()}) {
        const CsvImport back = import_csv(list.bytes, base);
        QVERIFY2(!back.refused, qPrintable(report_of(back)));
        QCOMPARE(back.plan.settings.model, plan.settings.model);
        QCOMPARE(back.plan.channel_count, plan.channel_count);
        // The list carries just the channels in use, so the rows after them are not compared.
        for (int i = 0; i < plan.channels_in_use(); ++i)
            QCOMPARE(back.plan.rows[i], plan.rows[i]);
    }
    // Onto the plan itself the model is already right, so the report must be empty. Onto a default
    // plan the Professional case would announce its switch.
    QVERIFY(csv_import_report(import_csv(list.bytes, plan)).isEmpty());
}

void ChannelCsvTest::csv_text_quoting()
{
    const QStringList fields{"plain", "a,b", "say \"hi\"", "two\nlines", ""};
    const QByteArray line = csv_record(fields).toUtf8();
    // Quotes appear where a field holds a comma, a quote or a line break, and an inner quote is
    // doubled. The empty last field is simply nothing between the comma and the line end.
    QCOMPARE(line, QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n"));
    // The record is parsed twice in a row to show that the line break inside quotes does not end
    // it, while the CR LF after it does.
    QCOMPARE(parse_csv(line + line), (QList<QStringList>{fields, fields}));
    // A trailing or leading comma makes an empty field, and the blank line between makes no
    // record. A lone pair of quotes does make one, with a single empty field, even without a line
    // end.
    QCOMPARE(parse_csv("a,\r\n\r\n,b\n\"\""), (QList<QStringList>{{"a", ""}, {"", "b"}, {""}}));
}

// No application object is created, so code called from these tests must not need an event loop.
QTEST_APPLESS_MAIN(ChannelCsvTest)
#include "tst_channel_csv.moc"
