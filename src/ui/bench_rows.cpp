// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bench_rows.h"

#include <QFileInfo>

#include <algorithm>

#include "languages/notice_words.h"

namespace tarvex {
namespace {

// Two names of one device (a /dev/serial/by-id link and its target) are one radio.
QString identity(const FleetPort& port)
{
    if (port.device.isEmpty())
        return QStringLiteral("COM%1").arg(port.choice.number);
    const QString canonical = QFileInfo(port.device).canonicalFilePath();
    return canonical.isEmpty() ? port.device : canonical;
}

}  // namespace

BenchRowsModel::BenchRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

int BenchRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int BenchRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BenchRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const BenchRow& row = rows_.at(index.row());
    if (role == kPercentRole)
        return row.progress;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    switch (Column(index.column())) {
    case Port: return row.port.label;
    case Device: return row.port.device.isEmpty() ? tr("no device") : row.port.device;
    case RadioId: return row.radio_id.isEmpty() ? QStringLiteral("-") : row.radio_id;
    case Progress: return tr("%1 %").arg(row.progress);
    case Status: return notice_words(row.status);
    case Result: return row.result ? row.result() : QString();
    case ColumnCount: break;
    }
    return {};
}

QVariant BenchRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (Column(section)) {
    case Port: return tr("Port");
    case Device: return tr("Device");
    case RadioId: return tr("Radio ID");
    case Progress: return tr("Progress");
    case Status: return tr("Status");
    case Result: return tr("Result");
    case ColumnCount: break;
    }
    return {};
}

bool BenchRowsModel::add_port(const FleetPort& port)
{
    const QString added = identity(port);
    if (std::any_of(rows_.cbegin(), rows_.cend(), [&added](const BenchRow& row) { return identity(row.port) == added; }))
        return false;
    beginInsertRows({}, int(rows_.size()), int(rows_.size()));
    rows_.append(BenchRow{port, {}, 0, {}, {}});
    endInsertRows();
    return true;
}

void BenchRowsModel::remove_row(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
}

void BenchRowsModel::clear_round()
{
    for (BenchRow& row : rows_) {
        row.progress = 0;
        row.status.clear();
        row.result = {};
    }
    if (!rows_.isEmpty())
        emit dataChanged(index(0, Progress), index(int(rows_.size()) - 1, Result));
}

void BenchRowsModel::set_status(int row, const QString& text)
{
    if (row < 0 || row >= rows_.size() || rows_[row].status == text)
        return;
    rows_[row].status = text;
    changed(row, Status);
}

void BenchRowsModel::set_progress(int row, int percent)
{
    if (row < 0 || row >= rows_.size() || rows_[row].progress == percent)
        return;
    rows_[row].progress = percent;
    changed(row, Progress);
}

void BenchRowsModel::set_radio_id(int row, const QString& id)
{
    if (row < 0 || row >= rows_.size())
        return;
    rows_[row].radio_id = id;
    changed(row, RadioId);
}

void BenchRowsModel::set_result(int row, std::function<QString()> result)
{
    if (row < 0 || row >= rows_.size())
        return;
    rows_[row].result = std::move(result);
    changed(row, Result);
}

void BenchRowsModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, ColumnCount - 1));
}

void BenchRowsModel::changed(int row, Column column)
{
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

}  // namespace tarvex
