// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench window's progress column: each row's percentage drawn as a
// progress bar in the style of the desktop, its text the percentage.

#include <QStyledItemDelegate>

namespace tarvex {

class BenchProgressDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvex
