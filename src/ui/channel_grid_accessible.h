#pragma once
// What a screen reader finds in the channel grid. The grid paints its cells
// rather than making a widget of each, so it tells assistive technology about
// them itself: a table whose first 125 children are the cells, row by row
// (each named by its column's caption and its channel, its value the text it
// shows), followed by the grid's real widgets, the line edit and the choosers.

#include <QAccessibleWidget>
#include <QHash>

namespace tarvex {

class ChannelGrid;

class ChannelGridAccessible : public QAccessibleWidget {
public:
    explicit ChannelGridAccessible(ChannelGrid* grid);
    ~ChannelGridAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Installed once (ChannelGrid does it): makes this interface for every grid.
    static QAccessibleInterface* factory(const QString& class_name, QObject* object);

private:
    ChannelGrid* grid() const;

    mutable QHash<int, QAccessible::Id> cells_;   // made when first asked for
};

}  // namespace tarvex
