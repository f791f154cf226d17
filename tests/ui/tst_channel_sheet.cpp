// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet from the window: "Export PDF..." writes the plan's sheet,
// matched with the file the plan was saved as; "Print Preview..." shows it
// on one page.

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>

#include "file/channel_file.h"
#include "support/pdf_text.h"
#include "support/sheet_sample.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

// Triggers the window's export and preview actions and judges them by the text read back from the
// PDF, the messages raised, or the page count of the preview widget. Each slot builds its own
// WindowFixture, so no plan, scripted answer or message carries over. File names have to be queued
// in the fixture's dialogs before an action is triggered, because the dialogs take their answers
// from that list.
class ChannelSheetTest : public QObject {
    Q_OBJECT
private slots:
    void export_pdf_matches_the_saved_file();
    void export_pdf_that_cannot_be_saved_says_so();
    void preview_shows_one_page();
};

void ChannelSheetTest::export_pdf_matches_the_saved_file()
{
    WindowFixture f;
    MainWindow& w = f.w();
    QTemporaryDir dir;
    const QString plan_path = dir.filePath(QStringLiteral("depot.txt"));
    ChannelPlan sample = sheet_sample_plan();
    QVERIFY(save_channel_file(plan_path, sample).ok());
    f.dialogs.file_names = {plan_path, dir.filePath(QStringLiteral("depot"))};
    w.controls().open_action->trigger();

    w.controls().export_pdf->trigger();
    const ScriptedDialogs::FileRequest& asked = f.dialogs.file_requests.last();
    QVERIFY(asked.save);
    QCOMPARE(asked.naming, SaveNaming::ConfirmWithSuffix);
    QCOMPARE(filter_suffix(asked.filter), QStringLiteral("pdf"));
    // The dialog adds the suffix; the scripted one gives the name as it is.
    const PdfText pdf = pdf_text(dir.filePath(QStringLiteral("depot")));
    QCOMPARE(pdf.pages, 1);
    const QString text = pdf.text.simplified();
    QFile file(plan_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const QString& expected : sheet_sample_texts() + QStringList{QStringLiteral("depot.txt"),
                                                                        expected_fingerprint(file.readAll())})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + pdf.text));
    QVERIFY(f.dialogs.messages.isEmpty());

    // Edited since it was opened: the heading says so, and the fingerprint is
    // that of what the sheet shows, the file a save would now write.
    pick(w.controls().channel_count, QStringLiteral("12"));
    f.dialogs.file_names = {dir.filePath(QStringLiteral("edited.pdf"))};
    w.controls().export_pdf->trigger();
    const QString edited = pdf_text(dir.filePath(QStringLiteral("edited.pdf"))).text.simplified();
    ChannelPlan now = w.plan();
    now.refresh_and_commit_choosers();
    const QString fingerprint = expected_fingerprint(channel_file_bytes(now));
    for (const QString& expected : {QStringLiteral("depot.txt (with changes not saved)"),
                                    QStringLiteral("Total number of channels: 12"), fingerprint})
        QVERIFY2(edited.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + edited));
}

void ChannelSheetTest::export_pdf_that_cannot_be_saved_says_so()
{
    WindowFixture f;
    QTemporaryDir dir;
    // The parent folder is never made, so the write fails.
    const QString target = dir.filePath(QStringLiteral("no-such-folder/sheet.pdf"));
    f.dialogs.file_names = {target};
    f.w().controls().export_pdf->trigger();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages.first().text.contains(QStringLiteral("could not be saved")),
             qPrintable(f.dialogs.messages.first().text));
    QVERIFY(!QFile::exists(target));
}

void ChannelSheetTest::preview_shows_one_page()
{
    WindowFixture f;
    f.w().controls().print_preview->trigger();
    auto* preview = f.w().findChild<QPrintPreviewDialog*>(QStringLiteral("SheetPreview"));
    QVERIFY(preview);
    QTRY_VERIFY(preview->isVisible());
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(pages);
    // Polled, as the preview may lay out its pages only once events have run.
    QTRY_COMPARE(pages->pageCount(), 1);
    preview->close();
}

QTEST_MAIN(ChannelSheetTest)
#include "tst_channel_sheet.moc"
