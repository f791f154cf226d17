#include "ui/backup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvex {
namespace {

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
        if (!ports.contains(backup.name.port, Qt::CaseInsensitive))
            ports.append(backup.name.port);
    }
    ports.sort(Qt::CaseInsensitive);
    port_filter_->addItems(ports);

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
    connect(port_filter_, &QComboBox::currentIndexChanged, this, &BackupDialog::show_port);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("What the radio held before each write, newest first, in %1")
                                     .arg(QDir::toNativeSeparators(folder)),
                                 this));
    layout->addWidget(port_filter_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(560, 420);
    show_port(0);
}

QString BackupDialog::chosen_path() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? item->data(0, kPathRole).toString() : QString();
}

void BackupDialog::show_port(int filter_index)
{
    const QString port = filter_index > 0 ? port_filter_->itemText(filter_index) : QString();
    list_->clear();
    for (const BackupEntry& backup : backups_) {
        if (!port.isEmpty() && backup.name.port.compare(port, Qt::CaseInsensitive) != 0)
            continue;
        auto* item = new QTreeWidgetItem(list_, backup_columns(backup));
        item->setData(0, kPathRole, backup.path);
        item->setToolTip(0, backup.problem.isEmpty() ? QDir::toNativeSeparators(backup.path) : backup.problem);
    }
}

}  // namespace tarvex
