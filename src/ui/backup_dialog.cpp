// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvex {
namespace {

// Lets the user narrow a list of backups by port and radio and pick one. The constructor fills
// both filters from the dialog's own copy of the backups, and show_chosen() rebuilds the rows from
// that copy at each filter change. Every row carries its file path under this role, and
// chosen_path() reads it back for the row selected. The backups are neither sorted nor opened
// here: rows keep the order of the list handed in.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

BackupDialog::BackupDialog(const QList<BackupEntry>& backups, const QString& folder, QWidget* parent)
    : QDialog(parent), backups_(backups)
{
    setObjectName(QStringLiteral("backup_dialog"));
    setWindowTitle(tr("Open Backup"));

    port_filter_ = new QComboBox(this);
    port_filter_->setObjectName(QStringLiteral("backup_port_filter"));
    port_filter_->addItem(tr("All ports"));
    QStringList ports;
    for (const BackupEntry& backup : backups_) {
        // Ports that differ only in case share one entry, in the spelling met first: COM3, com3
        // and COM1 give COM1 and COM3 after the sort.
        if (!ports.contains(backup.name.port, Qt::CaseInsensitive))
            ports.append(backup.name.port);
    }
    ports.sort(Qt::CaseInsensitive);
    port_filter_->addItems(ports);
    port_filter_->setAccessibleName(QStringLiteral("Port"));

    radio_filter_ = new QComboBox(this);
    radio_filter_->setObjectName(QStringLiteral("backup_radio_filter"));
    radio_filter_->setAccessibleName(QStringLiteral("Radio ID"));
    radio_filter_->addItem(QStringLiteral("All radios"));
    QList<quint32> radio_ids;
    for (const BackupEntry& backup : backups_) {
        // A backup without a radio ID adds no entry and is listed only under "All radios".
        if (backup.name.radio_id && !radio_ids.contains(*backup.name.radio_id))
            radio_ids.append(*backup.name.radio_id);
    }
    std::sort(radio_ids.begin(), radio_ids.end());
    for (quint32 id : radio_ids)
        radio_filter_->addItem(QStringLiteral("Radio ID %1").arg(id), QVariant::fromValue(id));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("backup_list"));
    list_->setRootIsDecorated(false);
    QStringList titles;
    for (const QString& title : backup_column_titles())
        titles.append(tr(title.toUtf8().constData()));
    list_->setHeaderLabels(titles);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    open->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this, open] { open->setEnabled(!chosen_path().isEmpty()); });
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    // Connected once the filters are filled, since show_chosen() needs list_, which does not exist
    // yet while their entries are being added.
    connect(port_filter_, &QComboBox::currentIndexChanged, this, &BackupDialog::show_chosen);
    connect(radio_filter_, &QComboBox::currentIndexChanged, this, &BackupDialog::show_chosen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("What the radio held before each write, newest first, in %1")
                                     .arg(QDir::toNativeSeparators(folder)),
                                 this));
    auto* filters = new QHBoxLayout;
    filters->addWidget(port_filter_);
    filters->addWidget(radio_filter_);
    layout->addLayout(filters);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(560, 420);
    show_chosen();
}

void BackupDialog::choose_radio(quint32 radio_id)
{
    const int index = radio_filter_->findData(QVariant::fromValue(radio_id));
    // An ID that no backup carries gives -1 and leaves the filter as it was; entry 0 is "All
    // radios". A change of index reaches show_chosen() through the signal.
    if (index > 0)
        radio_filter_->setCurrentIndex(index);
}

QString BackupDialog::chosen_path() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    // An item can be current without being selected, so it counts only when it is both.
    return item && item->isSelected() ? item->data(0, kPathRole).toString() : QString();
}

void BackupDialog::show_chosen()
{
    // Entry 0 stands for every port and is told by its index, because its text is translated.
    const QString port = port_filter_->currentIndex() > 0 ? port_filter_->currentText() : QString();
    const QVariant radio_id = radio_filter_->currentData();
    list_->clear();
    for (const BackupEntry& backup : backups_) {
        if (!port.isEmpty() && backup.name.port.compare(port, Qt::CaseInsensitive) != 0)
            continue;
        // Entry 0 carries no data, so its invalid variant lets every backup through. With an ID
        // chosen, an empty radio_id compares unequal and the backup is skipped.
        if (radio_id.isValid() && backup.name.radio_id != radio_id.value<quint32>())
            continue;
        auto* item = new QTreeWidgetItem(list_, backup_columns(backup));
        item->setData(0, kPathRole, backup.path);
        item->setToolTip(0, backup.problem.isEmpty() ? QDir::toNativeSeparators(backup.path) : backup.problem);
    }
}

}  // namespace tarvex
