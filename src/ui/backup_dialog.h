// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Open Backup...": the backups listed newest first (time, port, radio ID,
// number of channels, channel 1's Rx frequency), narrowed to one port or one
// radio if wished; the chosen one is opened into the grid as "Open" opens a
// file.

#include <QDialog>
#include <QList>

#include "file/backup_folder.h"

class QComboBox;
class QTreeWidget;

namespace tarvex {

class BackupDialog : public QDialog {
    Q_OBJECT
public:
    BackupDialog(const QList<BackupEntry>& backups, const QString& folder, QWidget* parent = nullptr);

    // The file of the backup chosen; empty when none is.
    QString chosen_path() const;
    QTreeWidget* list() const { return list_; }
    QComboBox* port_filter() const { return port_filter_; }
    QComboBox* radio_filter() const { return radio_filter_; }
    // Narrows the list to one radio's backups.
    void choose_radio(quint32 radio_id);

private:
    void show_chosen();

    QList<BackupEntry> backups_;
    QComboBox* port_filter_ = nullptr;
    QComboBox* radio_filter_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

}  // namespace tarvex
