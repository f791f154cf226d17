// SPDX-License-Identifier: GPL-3.0-or-later
// "Import CSV..." and "Export CSV...": the plan in and out as a frequency
// list, through the same file dialogs as the channel file. "Open Stock
// List..." imports one of the lists that come with the program the same way.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "file/channel_csv.h"
#include "file/safe_save.h"
#include "file/stock_lists.h"
#include "ui/channel_grid.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "languages/notice_words.h"
#include "ui/plan_history.h"
#include "link/interval_timer.h"

namespace tarvex {
namespace {

// Moves the plan in and out as CSV text. Both ways in, a file the user chooses and a stock list,
// end in import_list_file(), which reads and checks the whole list before it replaces the plan.
// Export builds all its bytes before it writes the file. The window's timers are off while a
// dialog asks for a file or a list, and go on again before the answer is looked at, so that
// cancelling restores them too.
const QString kListFilter = QStringLiteral("CSV(*.csv)");

}  // namespace

void MainWindow::import_csv()
{
    // The lock is tested first, so with a locked plan the user is not asked about unsaved changes.
    if (history_->locked() || !may_drop_unsaved(QStringLiteral("Import a list over them?")))
        return;
    set_ui_timers_enabled(false);
    const std::optional<QString> chosen = dialogs_->open_file_name(this, kListFilter, QString());
    // This also arms the port status timer, which refresh_port_status() switches off again.
    set_ui_timers_enabled(true);
    if (!chosen || chosen->isEmpty())
        return;
    import_list_file(*chosen);
}

// Returns true only when the plan has been replaced. open_stock_list() relies on that to leave the
// findings profile alone after a failure.
bool MainWindow::import_list_file(const QString& path)
{
    const SmallFileRead list = read_csv_list(path);
    if (!list.ok()) {
        message(tr("The list \"%1\" cannot be read: %2.")
                    .arg(QDir::toNativeSeparators(path), notice_words(list.problem)),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // The qualified name is needed, because import_csv alone would mean the member function. The
    // result carries a plan of its own, which replaces plan_ only after the check for refusal.
    const CsvImport import = tarvex::import_csv(list.bytes, plan_);
    const QStringList report = csv_import_report(import);
    if (import.refused) {
        message(tr("Nothing was imported from \"%1\":\n").arg(QDir::toNativeSeparators(path))
                    + report.join(QLatin1Char('\n')),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // One step of the history: an import that was not wanted is undone.
    history_->edit(tr("Import CSV"), [this, &import] { plan_.replace_with(import.plan); });
    // Set only after a successful import, and without the folder: "lists/band.csv" becomes
    // "band.csv".
    plan_name_ = QFileInfo(path).fileName();
    QString text = tr("%1 channels imported from \"%2\".")
                       .arg(import.channels)
                       .arg(QDir::toNativeSeparators(path));
    // A list can be imported and still have remarks. Two of them make a box of three lines or
    // more, shown as a warning instead of as information.
    if (!report.isEmpty())
        text += QLatin1Char('\n') + report.join(QLatin1Char('\n'));
    message(text, QString(), report.isEmpty() ? MessageIcon::Information : MessageIcon::Warning,
            MessageButtons::Ok);
    return true;
}

void MainWindow::open_stock_list()
{
    QStringList titles;
    for (const StockList& list : stock_lists())
        titles.append(list.title);
    set_ui_timers_enabled(false);
    // titles.first() is the preselected entry, so there must be at least one stock list.
    const std::optional<QString> picked = dialogs_->cell_value(this, tr("Open Stock List"),
                                                               tr("Stock list:"), titles, titles.first(), false);
    set_ui_timers_enabled(true);
    // No choice and an unknown title both give -1. The index also serves for stock_lists(), as the
    // titles were gathered in its order; titles must differ, since indexOf() finds the first
    // match.
    const qsizetype index = picked ? titles.indexOf(*picked) : -1;
    if (index < 0)
        return;
    const StockList& list = stock_lists().at(index);
    const QString path = stock_list_path(list);
    if (path.isEmpty()) {
        message(tr("The stock lists are not installed: no folder \"lists\" beside the program, nor "
                   "share/tarvex/lists. The plan is unchanged."),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    // The list is checked against the rules it was made for.
    if (import_list_file(path))
        use_findings_profile(list.profile_key);
}

void MainWindow::export_csv()
{
    if (history_->locked())
        return;
    // This runs before the dialog, so it takes effect even if the user then cancels.
    plan_.refresh_and_commit_choosers();
    set_ui_timers_enabled(false);
    const std::optional<QString> chosen =
        dialogs_->save_file_name(this, kListFilter, QString(), SaveNaming::ConfirmWithSuffix);
    set_ui_timers_enabled(true);
    if (!chosen || chosen->isEmpty())
        return;
    const CsvExport list = tarvex::export_csv(plan_);
    // If building the list failed, save_file() is not called and an existing file of that name
    // stays as it was. Either error ends up in failure; an empty optional means success, which
    // shows no box.
    const std::optional<QString> failure = list.error.isEmpty() ? tarvex::save_file(*chosen, list.bytes) : list.error;
    if (failure)
        message(tr("The list \"%1\" could not be saved: %2.")
                    .arg(QDir::toNativeSeparators(*chosen), *failure),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace tarvex
