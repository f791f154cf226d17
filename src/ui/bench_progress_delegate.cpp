// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bench_progress_delegate.h"

#include <QApplication>
#include <QStyle>

#include "ui/bench_rows.h"

namespace tarvex {

// Draws the cell wholly through the style's progress bar control, without calling the base class:
// the model's percent role sets the bar's length and its display text the label.
void BenchProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(2, 2, -2, -2);
    bar.state = option.state | QStyle::State_Horizontal;
    bar.direction = option.direction;
    bar.fontMetrics = option.fontMetrics;
    bar.palette = option.palette;
    bar.minimum = 0;
    bar.maximum = 100;
    // A value that is missing or not a number becomes 0, an empty bar.
    bar.progress = index.data(BenchRowsModel::kPercentRole).toInt();
    bar.text = index.data(Qt::DisplayRole).toString();
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    const QWidget* widget = option.widget;
    // Without a widget in the option, the application's style draws the bar.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);
}

}  // namespace tarvex
