// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the bench window, one per port: the port, the device behind
// it, the radio's ID, the progress of its operation, its status and the
// result with its reason. The view draws the progress column as a bar.
// The rows keep what the operations said and word it as they are shown, so
// that they follow the language chosen.

#include <QAbstractTableModel>
#include <QList>

#include <functional>

#include "ops/radio_port.h"

namespace tarvex {

struct BenchRow {
    FleetPort port;
    QString radio_id;   // empty: not known
    int progress = 0;   // percent
    QString status;     // as the operation said it: shown in the language chosen
    // The result with its reason in the language chosen, worded again when
    // the language changes; empty while none.
    std::function<QString()> result;
};

class BenchRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Port, Device, RadioId, Progress, Status, Result, ColumnCount };
    // The progress in percent, for the bar.
    static constexpr int kPercentRole = Qt::UserRole;

    explicit BenchRowsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QList<BenchRow>& rows() const { return rows_; }
    const BenchRow& row(int row) const { return rows_.at(row); }
    // A port not on the bench yet is added at the end; false when its
    // device (or, without one, its number) is on the bench already.
    bool add_port(const FleetPort& port);
    void remove_row(int row);
    // Every row ready for a new round: progress, status and result emptied.
    void clear_round();

    void set_status(int row, const QString& text);
    void set_progress(int row, int percent);
    void set_radio_id(int row, const QString& id);
    void set_result(int row, std::function<QString()> result);
    // The language changed: every text and header is worded again.
    void retranslate();

private:
    void changed(int row, Column column);

    QList<BenchRow> rows_;
};

}  // namespace tarvex
