// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli sheet: the channel sheet of a file or of the radio as a PDF,
// made without a display, read back with pdftotext; and the bad input that
// makes no sheet and leaves no partial PDF.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "cli_files.h"
#include "cli_process.h"
#include "file/channel_file.h"
#include "support/pdf_text.h"
#include "support/sheet_sample.h"

using namespace tarvex;
using namespace tarvex::cli_test;
using namespace tarvex::test;

class CliSheetTest : public QObject {
    Q_OBJECT
private slots:
    void sheet_of_a_file_shows_the_plan_on_one_page();
    void sheet_of_the_radio_is_named_after_the_port();
    void bad_input_makes_no_sheet_data();
    void bad_input_makes_no_sheet();
    void a_tool_without_its_painter_says_so();
};

void CliSheetTest::sheet_of_a_file_shows_the_plan_on_one_page()
{
    QTemporaryDir dir;
    const QString plan_path = dir.filePath(QStringLiteral("site-7.txt"));
    const QByteArray file = channel_file_bytes(sheet_sample_plan());
    QVERIFY(write_file(plan_path, file));
    const QString pdf_path = dir.filePath(QStringLiteral("site-7.pdf"));

    // No display at all: the command starts its own offscreen platform.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const CliRun run = run_cli({QStringLiteral("sheet"), plan_path, QStringLiteral("-o"), pdf_path});
    QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));

    const PdfText pdf = pdf_text(pdf_path);
    QCOMPARE(pdf.pages, 1);
    const QString text = pdf.text.simplified();
    for (const QString& expected : sheet_sample_texts() + QStringList{QStringLiteral("site-7.txt"),
                                                                        expected_fingerprint(file)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + pdf.text));
    // Only the channels in use: the start-up plan's channel 7 is not on it.
    QVERIFY2(!text.contains(QStringLiteral("453.12500")), qPrintable(pdf.text));
}

void CliSheetTest::sheet_of_the_radio_is_named_after_the_port()
{
    SimRadioProcess radio;
    QVERIFY2(radio.start(), qPrintable(radio.error()));
    QTemporaryDir dir;
    const QString pdf_path = dir.filePath(QStringLiteral("radio.pdf"));
    const CliRun run = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("sheet"),
                                QStringLiteral("-o"), pdf_path},
                               kRealTime);
    QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
    // Its fingerprint is that of the channel file a read saves.
    const CliRun read = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("read")}, kRealTime);
    QVERIFY2(read.finished && read.exit_code == 0, qPrintable(describe(read)));

    const QString text = pdf_text(pdf_path).text.simplified();
    QVERIFY2(text.contains(QStringLiteral("Radio on %1, read ").arg(radio.device())), qPrintable(text));
    QVERIFY2(text.contains(expected_fingerprint(read.out)), qPrintable(text));
}

void CliSheetTest::bad_input_makes_no_sheet_data()
{
    QTest::addColumn<QString>("input");       // the file given, under the test's folder
    QTest::addColumn<QByteArray>("content");  // its bytes; empty: no such file
    QTest::addColumn<QString>("output");      // -o, under the test's folder
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("reason");      // said on stderr

    const QByteArray good = seven_channel_plan_file();
    QTest::newRow("no such file") << "missing.txt" << QByteArray() << "out.pdf" << QStringList()
                                  << "missing.txt";
    QTest::newRow("not a channel file") << "photo.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                        << "out.pdf" << QStringList() << "No sheet was made.";
    QTest::newRow("output folder missing") << "plan.txt" << good << "no/such/folder/out.pdf" << QStringList()
                                           << "cannot be written";
    QTest::newRow("output is a folder") << "plan.txt" << good << "." << QStringList() << "cannot be written";
    QTest::newRow("file and port") << "plan.txt" << good << "out.pdf"
                                   << QStringList{QStringLiteral("--port"), QStringLiteral("COM3")}
                                   << "not both";
}

void CliSheetTest::bad_input_makes_no_sheet()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, content);
    QFETCH(QString, output);
    QFETCH(QStringList, extra);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString input_path = dir.filePath(input);
    if (!content.isEmpty())
        QVERIFY(write_file(input_path, content));
    const QString output_path = dir.filePath(output);
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const CliRun run = run_cli(QStringList{QStringLiteral("sheet"), input_path, QStringLiteral("-o"), output_path}
                               + extra);
    QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // Nothing new in the folder: no PDF, no temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

// The painter is a module of its own: a tool installed without it makes no
// sheet and says what is missing, and its other commands do not need it.
void CliSheetTest::a_tool_without_its_painter_says_so()
{
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("tarvex-cli"));
    QVERIFY(QFile::copy(QStringLiteral(TARVEX_CLI_PATH), tool));
    const QString plan = dir.filePath(QStringLiteral("plan.txt"));
    QVERIFY(write_file(plan, channel_file_bytes(ChannelPlan())));
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));

    QProcess sheet;
    sheet.start(tool, {QStringLiteral("sheet"), plan, QStringLiteral("-o"), pdf});
    QVERIFY(sheet.waitForFinished(kProcessTimeoutMs));
    const QString err = QString::fromLocal8Bit(sheet.readAllStandardError());
    QCOMPARE(sheet.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("tarvex-sheet-painter.so is missing")), qPrintable(err));
    QVERIFY(!QFileInfo::exists(pdf));

    QProcess show;
    show.start(tool, {QStringLiteral("show"), plan});
    QVERIFY(show.waitForFinished(kProcessTimeoutMs));
    QCOMPARE(show.exitCode(), 0);
}

QTEST_GUILESS_MAIN(CliSheetTest)
#include "tst_cli_sheet.moc"
