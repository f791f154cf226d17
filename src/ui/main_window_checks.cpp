// SPDX-License-Identifier: GPL-3.0-or-later
// The radio held up against the window's plan: "Compare with Radio", and
// "Verify after Write", which ends every write with the same check. The radio
// is read into a plan of its own, so the grid keeps what the technician has;
// the cells that differ are marked and one box tells the rest.

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "link/link.h"
#include "ops/end_words.h"
#include "ops/link_texts.h"
#include "ops/radio_check.h"
#include "ui/channel_grid.h"
#include "ui/main_window.h"

#include "ops/plan_operations.h"

namespace tarvex {
namespace {

// Where "Verify after Write" and "Back up before Write" are remembered between runs.
const QString kVerifySetting = QStringLiteral("verify_after_write");
const QString kBackupSetting = QStringLiteral("backup_before_write");

QSettings window_settings()
{
    return QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex"));
}

// A checkable entry whose state is remembered between runs under `key`.
QAction* add_remembered_switch(QMenu* menu, const QString& key, bool by_default)
{
    QAction* action = menu->addAction(QString());
    action->setCheckable(true);
    action->setChecked(window_settings().value(key, by_default).toBool());
    QObject::connect(action, &QAction::toggled, action, [key](bool on) { window_settings().setValue(key, on); });
    return action;
}

std::optional<GridColumn> grid_column(PlanField field)
{
    switch (field) {
    case PlanField::RxFrequency: return GridColumn::RxFrequency;
    case PlanField::TxFrequency: return GridColumn::TxFrequency;
    case PlanField::RxCode: return GridColumn::RxCode;
    case PlanField::TxCode: return GridColumn::TxCode;
    case PlanField::Bandwidth: return GridColumn::Bandwidth;
    default: return std::nullopt;
    }
}

}  // namespace

void MainWindow::build_list_and_check_entries(QMenu* file, QMenu* program)
{
    // Above the separator over "Exit(&E)", so that the program's end stays the menu's last entry.
    const QList<QAction*> entries = file->actions();
    QAction* exit_separator = entries.at(entries.indexOf(controls_.exit_action) - 1);
    const auto add_before_exit = [this, file, exit_separator](const char* text) {
        auto* action = new QAction(file);
        file->insertAction(exit_separator, action);
        return translated(action, text);
    };
    controls_.import_csv = add_before_exit(QT_TR_NOOP("Import CSV..."));
    controls_.export_csv = add_before_exit(QT_TR_NOOP("Export CSV..."));
    controls_.open_backup = add_before_exit(QT_TR_NOOP("Open Backup..."));
    file->insertSeparator(controls_.import_csv);
    connect(controls_.import_csv, &QAction::triggered, this, &MainWindow::import_csv);
    connect(controls_.export_csv, &QAction::triggered, this, &MainWindow::export_csv);
    connect(controls_.open_backup, &QAction::triggered, this, &MainWindow::open_backup);

    program->addSeparator();
    controls_.backup_before_write =
        translated(add_remembered_switch(program, kBackupSetting, true), QT_TR_NOOP("Back up before Write"));
    controls_.verify_after_write =
        translated(add_remembered_switch(program, kVerifySetting, false), QT_TR_NOOP("Verify after Write"));
    program->addSeparator();
    controls_.compare_with_radio = translated(program->addAction(QString()), QT_TR_NOOP("Compare with Radio"));
    connect(controls_.compare_with_radio, &QAction::triggered, this, &MainWindow::compare_with_radio);
}

void MainWindow::compare_with_radio()
{
    if (link_->busy())
        return;
    // Compared as a write would send it, without touching the grid.
    ChannelPlan expected = plan_;
    if (!expected.refresh_and_commit_choosers()) {
        message(tr("A frequency in the grid is not a number; the plan cannot be compared with "
                               "the radio."),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    begin_record(record_operation::kCompare);
    set_record_plan(expected);
    check_radio_against(expected, CheckKind::Compare);
}

void MainWindow::check_radio_against(const ChannelPlan& expected, CheckKind kind)
{
    // The check's own box follows at once: the read's "Read OK" box is left out.
    link_->name_next_operation(kind == CheckKind::Verify ? QStringLiteral("verify after write")
                                                         : QStringLiteral("compare with radio"));
    check_radio(*operations_, expected, ReadOkBox::Skip, [this, kind](const RadioCheck& check) {
        if (check.result == OutcomeKind::Ok && !shutting_down_)
            show_radio_id(check.radio_id);
        finish_check_record(record_, check, kind == CheckKind::Verify ? CheckPurpose::Verify : CheckPurpose::Compare);
        if (kind == CheckKind::Verify && !shutting_down_ && check.result != OutcomeKind::Cancelled) {
            end_verify(check);
            return;
        }
        tell_end(check.result);
        if (check.result == OutcomeKind::Ok && !shutting_down_)
            report_check(check.differences);
    });
}

void MainWindow::report_check(const QList<PlanDifference>& differences)
{
    mark_differences(differences);
    if (differences.isEmpty()) {
        message(tr("The radio holds the plan in the window."), QString(), MessageIcon::Information,
                MessageButtons::Ok);
        return;
    }
    message(tr("The radio differs from the window (window -> radio):") + QLatin1Char('\n')
                + difference_lines(differences).join(QLatin1Char('\n')),
            tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
}

void MainWindow::end_verify(const RadioCheck& check)
{
    const Outcome& read_back = check.result;
    // The read's own status texts first; its boxes give way to the one box
    // that tells of the write and of the check together.
    set_ui_timers_enabled(false);
    tell(read_back, Boxes::KeepBack);
    QString status;
    QString detail;
    MessageIcon icon = MessageIcon::Warning;
    if (!read_back) {
        status = QStringLiteral("Verify failed: the radio could not be read back");
        detail = QStringLiteral("Verify failed: the radio could not be read back. ") + end_words(EndOf::Read, read_back);
    } else if (const QList<PlanDifference>& differences = check.differences; differences.isEmpty()) {
        status = QStringLiteral("Verify OK");
        detail = status;
        icon = MessageIcon::None;
    } else {
        mark_differences(differences);
        status = QStringLiteral("Verify failed");
        detail = QStringLiteral("Verify failed: the radio holds something else than was written (written -> radio):\n")
                 + difference_lines(differences).join(QLatin1Char('\n'));
    }
    show_status(status);
    message(link_text::kWriteOk, link_text::kWriteOk, icon, MessageButtons::Ok, detail);
    if (!link_->busy())
        on_link_busy_changed(false);
}

void MainWindow::mark_differences(const QList<PlanDifference>& differences)
{
    QList<GridCellPos> cells;
    for (const PlanDifference& difference : differences) {
        if (const std::optional<GridColumn> column = grid_column(difference.field))
            cells.append({difference.row, *column});
    }
    grid_->mark_cells(cells);
}

}  // namespace tarvex
