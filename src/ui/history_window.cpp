// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "register/remembered_server.h"
#include "ops/service_operations.h"
#include "languages/notice_words.h"

namespace tarvex {
namespace {

// Builds the dialog that lists the register's records and lets the user pick the backup one of
// them names. Each change of a filter that takes effect leads to refresh(), which turns the fields
// into a query, reads the register and fills the list and the note again. A row carries its
// backup's path under this role in column 0; chosen_backup() reads it back from there, and the
// path leaves the window through backup_chosen(). The server is the exception among the fields:
// its text counts only once save_server() has stored it.
constexpr int kBackupRole = Qt::UserRole;

}  // namespace

HistoryWindow::HistoryWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("history_window"));
    setWindowTitle(tr("Radio History"));

    radio_id_ = new QLineEdit(this);
    radio_id_->setObjectName(QStringLiteral("history_radio_id"));
    radio_id_->setPlaceholderText(tr("every radio"));
    port_ = new QLineEdit(this);
    port_->setObjectName(QStringLiteral("history_port"));
    port_->setPlaceholderText(tr("every port"));
    since_on_ = new QCheckBox(tr("Since"), this);
    since_on_->setObjectName(QStringLiteral("history_since_on"));
    // The date stands ready 30 days back but filters nothing until "Since" is ticked; until then
    // the field is disabled.
    since_ = new QDateEdit(QDate::currentDate().addDays(-30), this);
    since_->setObjectName(QStringLiteral("history_since"));
    since_->setCalendarPopup(true);
    since_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    since_->setAccessibleName(tr("Since date"));
    since_->setEnabled(false);
    auto* since_row = new QHBoxLayout;
    since_row->addWidget(since_on_);
    since_row->addWidget(since_, 1);

    server_ = new QLineEdit(remembered_register_server(), this);
    server_->setObjectName(QStringLiteral("history_server"));
    server_->setPlaceholderText(tr("none: this bench's own register only"));
    server_->setToolTip(tr("postgresql://[USER@]HOST[:PORT]/DATABASE; keep the password in ~/.pgpass"));
    save_server_ = new QPushButton(tr("Use Server"), this);
    save_server_->setObjectName(QStringLiteral("history_save_server"));
    auto* server_row = new QHBoxLayout;
    server_row->addWidget(server_, 1);
    server_row->addWidget(save_server_);

    auto* filters = new QFormLayout;
    filters->addRow(tr("Radio ID"), radio_id_);
    filters->addRow(tr("Port"), port_);
    filters->addRow(tr("Date"), since_row);
    filters->addRow(tr("Shared register"), server_row);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("history_list"));
    list_->setAccessibleName(tr("Records"));
    list_->setRootIsDecorated(false);
    // One title more than the register's own columns: refresh() appends the matching server column
    // to each row, and the two must stay in step.
    list_->setHeaderLabels(history_column_titles() << tr("Server"));
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("history_note"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    open_backup_ = buttons->addButton(tr("Open Backup"), QDialogButtonBox::ActionRole);
    open_backup_->setObjectName(QStringLiteral("history_open_backup"));
    open_backup_->setEnabled(false);
    QPushButton* refresh_button = buttons->addButton(tr("Refresh"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(refresh_button, &QPushButton::clicked, this, &HistoryWindow::refresh);
    connect(save_server_, &QPushButton::clicked, this, &HistoryWindow::save_server);
    connect(radio_id_, &QLineEdit::returnPressed, this, &HistoryWindow::refresh);
    connect(port_, &QLineEdit::returnPressed, this, &HistoryWindow::refresh);
    // Switching off reads again as well, since the records before the date then come back.
    connect(since_on_, &QCheckBox::toggled, this, [this](bool on) {
        since_->setEnabled(on);
        refresh();
    });
    connect(since_, &QDateEdit::dateChanged, this, &HistoryWindow::refresh);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { open_backup_->setEnabled(!chosen_backup().isEmpty()); });
    connect(open_backup_, &QPushButton::clicked, this, [this] {
        // Asked again at the click rather than remembered from the selection, so the path is that
        // of the row chosen now.
        const QString path = chosen_backup();
        if (!path.isEmpty())
            emit backup_chosen(path);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(list_, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    resize(900, 480);
    // Comes last because refresh() uses the filters, the list, the note and the backup button,
    // which must all exist by then.
    refresh();
}

QString HistoryWindow::chosen_backup() const
{
    // A row can stay current after it was deselected, so both are tested. A row without a stored
    // path gives an empty string too.
    const QTreeWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? item->data(0, kBackupRole).toString() : QString();
}

void HistoryWindow::save_server()
{
    const bool password_left_out = remember_register_server(server_->text());
    // Shows what was really kept, which is also the address refresh() reads with; the typed text
    // may differ from it.
    server_->setText(remembered_register_server());
    refresh();
    if (password_left_out) {
        // Set after refresh(), which replaces the note; its own text is kept behind this one.
        note_->setText(tr("The password was not kept: put it in ~/.pgpass (or PGPASSWORD), where the"
                                      " PostgreSQL client finds it. ")
                       + note_->text());
    }
}

void HistoryWindow::refresh()
{
    RegisterQuery filter;
    QStringList problems;
    const QString typed_id = radio_id_->text().trimmed();
    if (!typed_id.isEmpty()) {
        filter.radio_id = parse_id_text(typed_id);
        if (!filter.radio_id) {
            // A bad ID stops before the register is read. The list is emptied so that rows found
            // with the former filter do not stand above the message.
            list_->clear();
            note_->setText(tr("\"%1\" is no radio ID (a number from 0 to 4294967295).").arg(typed_id));
            return;
        }
    }
    filter.port = port_->text().trimmed();
    // Counts from the start of the chosen day in local time, not from the present hour. Unticked,
    // the query keeps its default.
    if (since_on_->isChecked())
        filter.since = since_->date().startOfDay();
    RegisterSettings settings;
    // Takes the stored server, not the field: an address typed but not confirmed with "Use Server"
    // has no effect here.
    settings.shared_url = remembered_register_server();
    const History history = read_history(settings, filter);
    list_->clear();
    int waiting = 0;
    for (const HistoryEntry& entry : history.entries) {
        // The last column must be the radio's words at this point; they are replaced before the
        // server column is appended, which then becomes the last.
        QStringList columns = history_columns(entry);
        // The radio's last words as the operations said them, in the language chosen.
        columns.last() = notice_words(columns.last());
        // Without a shared register the cell is "-", whatever the entry says of waiting.
        columns << (!history.shared ? QStringLiteral("-") : entry.waiting ? tr("waiting") : tr("yes"));
        auto* item = new QTreeWidgetItem(list_, columns);
        const QString& backup = entry.record.backup_file;
        // A path is stored only if the file is there at this reading, so a row whose backup is
        // gone leaves "Open Backup" disabled. A file that comes or goes later is noticed at the
        // next refresh.
        if (!backup.isEmpty() && QFileInfo::exists(backup))
            item->setData(0, kBackupRole, backup);
        item->setToolTip(0, entry.record.id.toString(QUuid::WithoutBraces));
        waiting += entry.waiting ? 1 : 0;
    }
    // This assignment replaces the whole list, so the window's own lines have to be appended after
    // it.
    problems = history.problems;
    // With a problem reported, an empty list may be due to that, so the register is not called
    // empty.
    if (history.entries.isEmpty() && history.problems.isEmpty())
        problems.append(tr("No records in the register."));
    if (waiting > 0)
        problems.append(tr("%1 of these records are not yet on the shared register; they are sent on when"
                                       " the server answers.")
                            .arg(waiting));
    // One line for each problem; with none, this clears the former note.
    note_->setText(problems.join(u'\n'));
    // The new rows start unselected, so the button waits for the next choice.
    open_backup_->setEnabled(false);
}

}  // namespace tarvex
