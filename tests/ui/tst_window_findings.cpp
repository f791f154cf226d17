// SPDX-License-Identifier: GPL-3.0-or-later
// The plan checks in the window: "Check Plan" lists the findings and a
// double-click selects the channel, the findings panel counts them after
// Open, Read and Import (a stock list among them), and "Write" with errors
// asks once, No the default, before anything is read or written.

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "file/channel_file.h"
#include "file/stock_lists.h"
#include "radio_window.h"
#include "support/out_of_band_plan.h"
#include "ui/channel_grid.h"
#include "ui/plan_findings_window.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

const QString kOneError = QStringLiteral("Check Plan: 1 error, no warnings, no notes");

}  // namespace

class WindowFindingsTest : public QObject {
    Q_OBJECT
private slots:
    void list_and_double_click()
    {
        WindowFixture f;
        MainWindow& w = f.w();
        w.plan().replace_with(out_of_band_plan());
        QCOMPARE(w.findings_text(), kOneError);

        w.controls().check_plan->trigger();
        PlanFindingsWindow* list = w.findings_window();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->list()->topLevelItemCount(), 1);
        QTreeWidgetItem* item = list->list()->topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("ch 3"));
        QCOMPARE(item->text(1), QStringLiteral("error"));
        QCOMPARE(item->text(2), QStringLiteral("Tx 512.00000 MHz is outside the radio's band 400 to 490 MHz"));
        QVERIFY(w.grid()->selected_rows() != QList<int>{2});
        QWidget* rows = list->list()->viewport();
        const QPoint on_item = list->list()->visualItemRect(item).center();
        QTest::mouseClick(rows, Qt::LeftButton, {}, on_item);
        QTest::mouseDClick(rows, Qt::LeftButton, {}, on_item);
        QCOMPARE(w.grid()->selected_rows(), QList<int>{2});

        // Another profile: the list and the panel follow it, and so does an edit.
        QComboBox* profiles = list->profile_chooser();
        QCOMPARE(profiles->currentText(), QStringLiteral("As the region suggests (none)"));
        profiles->setCurrentIndex(profiles->findText(QStringLiteral("EU PMR446")));
        QCOMPARE(QLatin1String(w.findings_profile().key), QLatin1String("eu-pmr446"));
        QCOMPARE(list->list()->topLevelItemCount(), 3);
        QCOMPARE(w.findings_text(), QStringLiteral("Check Plan: 3 errors, no warnings, no notes"));
        w.plan().set_row_text(2, &ChannelRow::tx_freq, QStringLiteral("446.05625"));
        QCOMPARE(list->list()->topLevelItemCount(), 0);
        QCOMPARE(w.findings_text(), QStringLiteral("Check Plan: no findings"));
    }

    void panel_after_open_and_stock_list()
    {
        WindowFixture f;
        MainWindow& w = f.w();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(channel_file_bytes(out_of_band_plan()));
        file.close();
        f.dialogs.file_names = {path};
        w.controls().open_action->trigger();
        QCOMPARE(w.plan().channels_in_use(), 3);
        QCOMPARE(w.findings_text(), kOneError);

        // A stock list fills the plan through the import and is checked
        // against its own profile: no errors.
        const StockList pmr = *find_stock_list(QStringLiteral("pmr446"));
        f.dialogs.values = {pmr.title};
        f.dialogs.messages.clear();
        w.controls().open_stock_list->trigger();
        QCOMPARE(f.dialogs.value_requests.size(), 1);
        QCOMPARE(w.plan().channels_in_use(), 16);
        QCOMPARE(w.plan().rows[15].rx_freq, QStringLiteral("446.19375"));
        QVERIFY2(f.dialogs.message_texts().value(0).startsWith(QStringLiteral("16 channels imported from")),
                 qPrintable(f.dialogs.message_texts().join(QLatin1Char('|'))));
        QCOMPARE(QLatin1String(w.findings_profile().key), QLatin1String("eu-pmr446"));
        QCOMPARE(count_findings(w.plan_findings()).errors, 0);
        QVERIFY2(w.findings_text().startsWith(QStringLiteral("Check Plan: no errors, no warnings")),
                 qPrintable(w.findings_text()));
    }

    void write_with_errors_asks_once()
    {
        RadioWindow rw;
        QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
        MainWindow& w = rw.w();
        w.plan().replace_with(out_of_band_plan());

        // No: nothing is read or written.
        rw.dialogs().answers = {MessageAnswer::No};
        w.controls().write_button->click();
        QCOMPARE(rw.dialogs().default_no_questions,
                 QStringList{"The plan checks (profile none) found 1 error, no warnings, no notes. Write the plan anyway?"});
        QCOMPARE(rw.dialogs().messages.size(), 1);
        QVERIFY(!w.link().busy());
        QCOMPARE(rw.radio.radio().frame_count(), 0);

        // Yes: the write goes on as ever, with no second question.
        rw.dialogs().messages.clear();
        rw.dialogs().default_no_questions.clear();
        rw.dialogs().answers = {MessageAnswer::Yes};
        w.controls().write_button->click();
        QVERIFY(link_idle_soon(w));
        QCOMPARE(rw.dialogs().default_no_questions.size(), 1);
        QCOMPARE(rw.radio.radio().frame_count('W'), kRowCount);

        // A Read brings the radio's plan, which the panel counts at once.
        w.plan().set_row_text(2, &ChannelRow::tx_freq, QStringLiteral("446.05625"));
        QCOMPARE(w.findings_text(), QStringLiteral("Check Plan: no findings"));
        w.controls().read_button->click();
        QVERIFY(link_idle_soon(w));
        QCOMPARE(w.plan().rows[2].tx_freq, QStringLiteral("512.00000"));
        QCOMPARE(w.findings_text(), kOneError);
    }
};

QTEST_MAIN(WindowFindingsTest)
#include "tst_window_findings.moc"
