// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Radio History...": the register's records newest first, narrowed by radio
// ID, port and date, with the shared register server this bench sends its
// records to. "Open Backup" puts the backup a record names into the grid, as
// "Open Backup..." does, so that a radio can be put back as it was on a day.

#include <QDialog>

#include "register/register_history.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tarvex {

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    // Reads the register again with the filters as they stand.
    void refresh();

    QTreeWidget* list() const { return list_; }
    QLineEdit* radio_id_filter() const { return radio_id_; }
    QLineEdit* port_filter() const { return port_; }
    QCheckBox* since_switch() const { return since_on_; }
    QDateEdit* since_date() const { return since_; }
    QLineEdit* server() const { return server_; }
    QPushButton* open_backup_button() const { return open_backup_; }
    QPushButton* save_server_button() const { return save_server_; }
    QLabel* note() const { return note_; }
    // The backup of the chosen record; empty when it names none.
    QString chosen_backup() const;

signals:
    void backup_chosen(const QString& path);

private:
    void save_server();

    QLineEdit* radio_id_ = nullptr;
    QLineEdit* port_ = nullptr;
    QCheckBox* since_on_ = nullptr;
    QDateEdit* since_ = nullptr;
    QLineEdit* server_ = nullptr;
    QPushButton* save_server_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* open_backup_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace tarvex
