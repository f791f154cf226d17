/*
 * Builds the widgets of one channel grid row and keeps them in step with the plan. The constructor
 * makes the number label and the cells from the column table, and whatever the user does in a cell
 * or chooser goes out again as a signal carrying the row and column. render() runs the other way
 * and pushes the plan's texts and states into the widgets. Whether a chooser is open is decided by
 * the plan; chooser_shown_ only remembers what is on screen, so that a render acts on a change and
 * not on each call.
 */
#include "ui/channel_row_view.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/grid_cell.h"
#include "ui/list_chooser.h"

namespace tarvex {
namespace {

constexpr int kFrequencyTypedLimit = 9;   // "000.00000"

// The Tx code cell gets None, which GridCell turns into a read-only edit. With no default label, a
// compiler can warn when a new column is not handled here.
TypingRule typing_rule(GridColumn column)
{
    switch (column) {
    case GridColumn::RxFrequency:
        return TypingRule::RxFrequency;
    case GridColumn::TxCode:
        return TypingRule::None;
    case GridColumn::RxCode:
    case GridColumn::TxFrequency:
    case GridColumn::Bandwidth:
        break;
    }
    return TypingRule::AnyText;
}

}  // namespace

const std::array<GridColumnSpec, kGridColumns>& grid_columns()
{
    static const std::array<GridColumnSpec, kGridColumns> columns{{
        {GridColumn::RxFrequency, "Rx Frequency", "000.00000", kFrequencyTypedLimit},
        {GridColumn::RxCode, "Rx Code", "254.1", 0},
        {GridColumn::TxFrequency, "Tx Frequency", "000.00000", kFrequencyTypedLimit},
        {GridColumn::TxCode, "Tx Code", "254.1", 0},
        {GridColumn::Bandwidth, "bandwidth", "narrow", 0},
    }};
    return columns;
}

int layout_column(GridColumn column)
{
    // Shifts past the number label: TxFrequency is 2 in the enum, so its cell stands in layout
    // column 3.
    return int(column) + 1;
}

GridColumn display_column(CodeColumn column)
{
    return column == CodeColumn::Rx ? GridColumn::RxCode : GridColumn::TxCode;
}

ChannelRowView::ChannelRowView(int row, QGridLayout* layout, int layout_row, QWidget* parent)
    : QObject(parent), row_(row), layout_(layout), layout_row_(layout_row), parent_(parent)
{
    // Rows count from zero inside the program and from one on screen, so row 0 is labelled "1".
    label_ = new QLabel(QString::number(row + 1), parent);
    label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_, layout_row, 0);

    for (const GridColumnSpec& spec : grid_columns()) {
        auto* cell = new GridCell(typing_rule(spec.column), spec.typed_limit, parent);
        cells_[int(spec.column)] = cell;
        layout->addWidget(cell, layout_row, layout_column(spec.column));
        // The handlers run long after this loop has ended, so each one holds its own copy of the
        // column.
        const GridColumn column = spec.column;
        connect(cell, &GridCell::clicked, this, [this, column] { emit cell_clicked(row_, column); });
        connect(cell, &GridCell::double_clicked, this,
                [this, column] { emit cell_double_clicked(row_, column); });
        connect(cell, &GridCell::edited, this,
                [this, column](const QString& text) { emit cell_edited(row_, column, text); });
    }
}

ListChooser* ChannelRowView::make_chooser(CodeColumn column)
{
    // Tx codes are picked from the list only; an Rx code may be typed.
    const auto typing =
        column == CodeColumn::Tx ? ListChooser::Typing::Refused : ListChooser::Typing::Accepted;
    auto* chooser = new ListChooser(typing, parent_);
    // The chooser takes the place of its cell and never widens the column.
    chooser->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // For example, the Tx chooser of row 3 is named "Combo2_3".
    chooser->setObjectName(QStringLiteral("%1_%2")
                               .arg(column == CodeColumn::Tx ? "Combo2" : "Combo3")
                               .arg(row_));
    // Hidden before it enters the layout, so that it does not appear over the cell until
    // render_code has filled it.
    chooser->hide();
    layout_->addWidget(chooser, layout_row_, layout_column(display_column(column)));
    connect(chooser, &ListChooser::picked, this,
            [this, column](const QString& text) { emit chooser_picked(row_, column, text); });
    connect(chooser, &ListChooser::typed, this,
            [this, column](const QString& text) { emit chooser_typed(row_, column, text); });
    // Kept for the life of the row: closing only hides the chooser, and the next opening uses it
    // again.
    choosers_[int(column)] = chooser;
    return chooser;
}

void ChannelRowView::render(const ChannelRow& row, const ChannelPlan& plan)
{
    // Setting text from here does not come back as cell_edited, since the cells forward
    // textEdited, which Qt emits for user edits and not for setText.
    cell(GridColumn::RxFrequency)->show_text(row.rx_freq);
    cell(GridColumn::TxFrequency)->show_text(row.tx_freq);
    cell(GridColumn::Bandwidth)->show_text(row.bandwidth);
    render_code(CodeColumn::Rx, row.rx_code, row.rx_chooser, plan);
    render_code(CodeColumn::Tx, row.tx_code, row.tx_chooser, plan);
    // A disabled row keeps an open chooser as it is; only its cells go grey.
    label_->setEnabled(row.enabled);
    for (GridCell* c : cells_)
        c->setEnabled(row.enabled);
}

void ChannelRowView::render_code(CodeColumn column, const QString& field,
                                 const CodeChooser& state, const ChannelPlan& plan)
{
    GridCell* display = cell(display_column(column));
    // The cell is updated even while a chooser hides it, so that closing the chooser uncovers the
    // current text.
    display->show_text(field);
    const int i = int(column);
    if (state.open) {
        ListChooser* chooser = choosers_[i] ? choosers_[i] : make_chooser(column);
        if (!chooser_shown_[i]) {
            // Every opening fills the list afresh from the code list in force.
            chooser->set_items(plan.offered_codes());
            chooser_shown_[i] = true;
            display->hide();
            chooser->show();
        }
        // Runs after the fill on an opening and again on each later render, so the plan's text has
        // the last word.
        chooser->show_text(state.text);
    } else if (chooser_shown_[i]) {
        // The pointer below cannot be null: the flag is set only after a chooser exists for this
        // column.
        chooser_shown_[i] = false;
        choosers_[i]->hide();
        display->show();
    }
}

}  // namespace tarvex
