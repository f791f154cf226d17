// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backups folder: what the radio held just before each write, kept as
// ordinary channel files named by the local time, the port and, when the
// radio told it, the radio's ID, so that a plan overwritten by mistake can
// be opened and written back.
//
//   2026-12-16_21-04-33_COM1.txt         (a second backup of COM1 within the
//   2026-12-16_21-04-33_COM1.2.txt        same second gets a number)
//   2026-12-16_21-04-33_COM1_id1042.txt  (the radio with ID 1042)
//
// Only files named that way count as backups: the folder's other files are
// never listed and never removed.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "plan/channel_plan.h"

namespace tarvex {

// After each new backup the folder keeps, of every radio (by its ID, or by
// its port for a radio that told none), the newest kBackupsKeptPerRadio, and
// every backup of the last kBackupDaysKept days however many that is.
constexpr int kBackupsKeptPerRadio = 10;
constexpr int kBackupDaysKept = 30;

// Where backups go unless told otherwise: the program's data folder
// (~/.local/share/Tarvex/backups), the same for the window and the tool.
QString default_backup_folder();

// A port as a part of a file name: "COM3", "ttyUSB0", "pts-4" for /dev/pts/4.
QString port_file_stem(const QString& port);

// The name of a backup of `port_stem` made at `local_time`; `sequence` above 1
// for a further backup in the same second.
QString backup_file_name(const QDateTime& local_time, const QString& port_stem, int sequence = 1,
                         std::optional<quint32> radio_id = std::nullopt);

struct BackupName {
    QDateTime time;    // local time
    QString port;      // the port part
    int sequence = 1;
    std::optional<quint32> radio_id{};
};
// What a file name says of its backup; nothing for a name that is no backup's.
std::optional<BackupName> parse_backup_file_name(const QString& file_name);

// Why no backup can be saved in `folder` (made when missing), as far as that
// can be told before the radio is asked; nothing when the way is clear.
std::optional<QString> backup_folder_problem(const QString& folder);

// Saves `plan` as a new backup of the port (and of the radio with
// `radio_id`) in `folder` (made when missing) through the safe save, then
// prunes the folder (prune_backups), never removing the new one.
struct SavedBackup {
    QString path;     // the new backup; empty when none was saved
    QString problem;  // why not, as a sentence
};
SavedBackup save_backup(const QString& folder, const QString& port_stem,
                       const ChannelPlan& plan,
                       const QDateTime& local_time = QDateTime::currentDateTime(),
                       std::optional<quint32> radio_id = std::nullopt);

// Removes the backups in `folder` that are neither among the newest
// kBackupsKeptPerRadio of their radio nor younger than kBackupDaysKept days
// at `now`; never `spared`.
void prune_backups(const QString& folder, const QString& spared, const QDateTime& now = QDateTime::currentDateTime());

struct BackupEntry {
    QString path;
    BackupName name;
    // Of a file that loads as a complete channel file; otherwise `problem` says why not.
    int channels = 0;
    QString first_rx;
    QString problem;
};

// The backups in `folder`, newest first; with `port` only that port's
// (compared without regard to letter case), with `radio_id` only that
// radio's. Each file is loaded to show what it holds.
QList<BackupEntry> list_backups(const QString& folder, const QString& port = QString(),
                                std::optional<quint32> radio_id = std::nullopt);

// A backup as the listings show it: the time ("2026-12-16 21:04:33"), the
// port, the radio ID ("-" when the radio told none), the number of channels
// and channel 1's Rx frequency. A file that does not load as a complete
// channel file shows "damaged" and "-" instead.
QStringList backup_columns(const BackupEntry& entry);
// The columns' headings.
QStringList backup_column_titles();

}  // namespace tarvex
