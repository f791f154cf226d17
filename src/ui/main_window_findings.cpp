// SPDX-License-Identifier: GPL-3.0-or-later
// The plan checks in the main window: "Program(&P)" / "Check Plan" lists the
// findings, a panel of the status bar counts them whenever the plan changes
// (every Open, Read and Import among them), and "Write" asks once before it
// writes a plan with errors. Findings never stop anything by themselves.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "languages/translated_texts.h"
#include "ops/link_texts.h"
#include "ops/write_refusal.h"
#include "ui/channel_grid.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "languages/notice_words.h"
#include "ui/plan_findings_window.h"

namespace tarvex {

const RegionProfile& MainWindow::findings_profile() const
{
    const RegionProfile* chosen = findings_profile_key_.isEmpty() ? nullptr : find_region_profile(findings_profile_key_);
    return chosen ? *chosen : suggested_region_profile(plan_.settings);
}

QList<PlanFinding> MainWindow::plan_findings() const
{
    return check_plan_findings(plan_, findings_profile());
}

void MainWindow::build_findings_entries(QMenu* file, QMenu* program)
{
    const QList<QAction*> entries = file->actions();
    controls_.open_stock_list = translated(new QAction(file), QT_TR_NOOP("Open Stock List..."));
    file->insertAction(entries.value(entries.indexOf(controls_.import_csv) + 1), controls_.open_stock_list);
    connect(controls_.open_stock_list, &QAction::triggered, this, &MainWindow::open_stock_list);

    program->addSeparator();
    controls_.check_plan = translated(program->addAction(QString()), QT_TR_NOOP("Check Plan"));
    connect(controls_.check_plan, &QAction::triggered, this, &MainWindow::show_plan_findings);

    findings_panel_ = new QLabel(statusBar());
    findings_panel_->setObjectName(QStringLiteral("FindingsPanel"));
    // Permanent widgets count after the status panel, the one ordinary one:
    // index 1 is the first of them, before the date.
    statusBar()->insertPermanentWidget(1, findings_panel_);
    connect(&plan_.changes(), &PlanChanges::rows_changed, this, &MainWindow::follow_findings);
    connect(&plan_.changes(), &PlanChanges::settings_changed, this, &MainWindow::follow_findings);
    // The findings are worded in the language chosen: worded again when it changes.
    texts_->keep([this] {
        findings_panel_->setAccessibleName(tr("Plan check findings"));
        follow_findings();
    });
}

void MainWindow::follow_findings()
{
    const QList<PlanFinding> findings = plan_findings();
    findings_panel_->setText(tr("Check Plan: %1").arg(findings_summary(count_findings(findings))));
    if (findings_window_)
        findings_window_->show_findings(findings, findings_profile_key_, suggested_region_profile(plan_.settings));
}

void MainWindow::use_findings_profile(const QString& key)
{
    findings_profile_key_ = key;
    follow_findings();
}

QString MainWindow::findings_text() const
{
    return findings_panel_->text();
}

void MainWindow::show_plan_findings()
{
    if (!findings_window_) {
        findings_window_ = new PlanFindingsWindow(this);
        findings_window_->setAttribute(Qt::WA_DeleteOnClose);
        connect(findings_window_, &PlanFindingsWindow::channel_chosen, this, [this](int channel) {
            if (channel < 1)
                return;
            grid_->select_rows({channel - 1});
            grid_->setFocus();
            activateWindow();
        });
        connect(findings_window_, &PlanFindingsWindow::profile_chosen, this, &MainWindow::use_findings_profile);
    }
    follow_findings();
    findings_window_->show();
    findings_window_->raise();
    findings_window_->activateWindow();
}

PlanFindingsWindow* MainWindow::findings_window() const
{
    return findings_window_;
}

bool MainWindow::write_despite_findings()
{
    // A plan the write refuses is refused with the write's own words, unasked.
    if (write_refusal(plan_))
        return true;
    const FindingCounts counts = count_findings(plan_findings());
    if (counts.errors == 0)
        return true;
    const QString text = tr("The plan checks (profile %1) found %2. Write the plan anyway?")
                             .arg(QLatin1String(findings_profile().name), findings_summary(counts));
    const MessageAnswer answer = dialogs_->question_default_no(
        this, text, notice_words(link_text::kNote), MessageIcon::Warning,
        tr("\"%1\" / \"%2\" lists them.").arg(tr("Program(&P)"), tr("Check Plan")));
    return answer == MessageAnswer::Yes;
}

}  // namespace tarvex
