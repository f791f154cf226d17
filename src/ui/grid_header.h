// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A header of the channel grid (the channel numbers, the column captions)
// that keeps the size each section's caption asks for. The view measures all
// its sections again each time it lays itself out or a header is shown, a
// dozen times before the window is first painted, and each measure shapes the
// caption's text; a size only changes with the captions, the font or the
// style, and is then measured afresh.

#include <QHash>
#include <QHeaderView>

namespace tarvex {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    void forget_sizes() { measured_.clear(); }

    mutable QHash<int, QSize> measured_;
};

}  // namespace tarvex
