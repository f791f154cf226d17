// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_header.h"

#include <QEvent>

namespace tarvex {

// Keeps each section's measured size under its logical index, so that the base class shapes a
// caption only when no size is kept. setModel() ties the kept sizes to the model's signals, and
// event() to changes of font, style or language; either way all sizes are dropped together and the
// next request measures afresh.
GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    // As a table view's own headers are.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void GridHeader::setModel(QAbstractItemModel* model)
{
    if (this->model())
        this->model()->disconnect(this);
    // Sizes are kept by section number alone; left in place, the former model's would be returned
    // for the new model's sections.
    forget_sizes();
    QHeaderView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::headerDataChanged, this, &GridHeader::forget_sizes);
    connect(model, &QAbstractItemModel::modelReset, this, &GridHeader::forget_sizes);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridHeader::forget_sizes);
    // Inserting or removing shifts the numbers behind it: with a row put in at 5, the old section
    // 5 becomes 6. Rows and columns are both followed because the header may have either
    // orientation.
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridHeader::forget_sizes);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridHeader::forget_sizes);
    connect(model, &QAbstractItemModel::columnsInserted, this, &GridHeader::forget_sizes);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &GridHeader::forget_sizes);
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    const auto kept = measured_.constFind(logicalIndex);
    if (kept != measured_.cend())
        return *kept;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    measured_.insert(logicalIndex, size);
    return size;
}

bool GridHeader::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
        // Done before the base class handles the event, so that a measure made during it finds no
        // old size.
        forget_sizes();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

}  // namespace tarvex
