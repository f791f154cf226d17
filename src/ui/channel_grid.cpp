#include "ui/channel_grid.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/grid_cell.h"
#include "ui/list_chooser.h"

namespace tarvex {
namespace {

// Room for the drop-down arrow of a code chooser standing over a code cell.
int chooser_arrow_room(const QFontMetrics& fm)
{
    return fm.height() + fm.averageCharWidth() * 2;
}

GridColumn frequency_column(CodeColumn column)
{
    return column == CodeColumn::Rx ? GridColumn::RxFrequency : GridColumn::TxFrequency;
}

}  // namespace

ChannelGrid::ChannelGrid(ChannelPlan& plan, QWidget* parent) : QWidget(parent), plan_(plan)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(fontMetrics().averageCharWidth());
    layout->setVerticalSpacing(1);

    auto* channel_header = new QLabel(QStringLiteral("Channel"), this);
    channel_header->setAlignment(Qt::AlignCenter);
    layout->addWidget(channel_header, 0, 0);
    const QFontMetrics fm = fontMetrics();
    const int padding = fm.averageCharWidth() * 3;
    for (const GridColumnSpec& spec : grid_columns()) {
        auto* header = new QLabel(QString::fromLatin1(spec.header), this);
        header->setAlignment(Qt::AlignCenter);
        const int col = layout_column(spec.column);
        layout->addWidget(header, 0, col);
        int width = fm.horizontalAdvance(QString::fromLatin1(spec.widest)) + padding;
        if (spec.column == GridColumn::RxCode || spec.column == GridColumn::TxCode)
            width += chooser_arrow_room(fm);
        layout->setColumnMinimumWidth(col, width);
        layout->setColumnStretch(col, 1);
    }

    for (int i = 0; i < kRowCount; ++i) {
        auto* view = new ChannelRowView(i, layout, i + 1, this);
        rows_[i] = view;
        connect(view, &ChannelRowView::cell_clicked, this, &ChannelGrid::on_clicked);
        connect(view, &ChannelRowView::cell_double_clicked, this, &ChannelGrid::on_double_clicked);
        connect(view, &ChannelRowView::cell_edited, this, &ChannelGrid::on_edited);
        connect(view, &ChannelRowView::chooser_picked, this, &ChannelGrid::on_picked);
        connect(view, &ChannelRowView::chooser_typed, this, &ChannelGrid::on_typed);
        // Code and bandwidth cells act on a click; the keyboard walks the frequencies.
        for (GridColumn c : {GridColumn::RxCode, GridColumn::TxCode, GridColumn::Bandwidth})
            view->cell(c)->setFocusPolicy(Qt::ClickFocus);
    }
    // Tab (and Enter in an Rx frequency) goes down the Rx column, then down the Tx column.
    QWidget* previous = nullptr;
    for (CodeColumn column : {CodeColumn::Rx, CodeColumn::Tx}) {
        for (ChannelRowView* view : rows_) {
            QWidget* next = view->cell(frequency_column(column));
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }
    set_tab_stops(CodeColumn::Rx, true);
    set_tab_stops(CodeColumn::Tx, true);
}

void ChannelGrid::render()
{
    for (int i = 0; i < kRowCount; ++i)
        rows_[i]->render(plan_.rows[i], plan_);
}

void ChannelGrid::set_tab_stops(CodeColumn column, bool on)
{
    tab_stops_[int(column)] = on;
    for (ChannelRowView* view : rows_)
        view->cell(frequency_column(column))->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool ChannelGrid::tab_stops(CodeColumn column) const
{
    return tab_stops_[int(column)];
}

void ChannelGrid::changed()
{
    render();
    emit plan_edited();
}

void ChannelGrid::open_chooser(CodeColumn column, int row)
{
    plan_.open_code_chooser(column, row);
    changed();
    if (ListChooser* chooser = rows_[row]->chooser(column); chooser && chooser->isVisible())
        chooser->setFocus(Qt::MouseFocusReason);
}

void ChannelGrid::on_clicked(int row, GridColumn column)
{
    switch (column) {
    case GridColumn::RxFrequency:
    case GridColumn::TxFrequency:
        // Any frequency cell click tidies the plan: the Rx column back in the
        // tab order and canonical, then the full refresh with the commit of
        // open choosers.
        set_tab_stops(CodeColumn::Rx, true);
        plan_.format_frequencies(CodeColumn::Rx);
        plan_.RESET_TEXT();
        changed();
        break;
    case GridColumn::RxCode:
        open_chooser(CodeColumn::Rx, row);
        break;
    case GridColumn::TxCode:
        open_chooser(CodeColumn::Tx, row);
        break;
    case GridColumn::Bandwidth:
        plan_.toggle_bandwidth(row);
        changed();
        break;
    }
}

void ChannelGrid::on_double_clicked(int, GridColumn column)
{
    if (column != GridColumn::RxFrequency)
        return;
    plan_.chk_range();
    set_tab_stops(CodeColumn::Rx, true);
}

void ChannelGrid::on_edited(int row, GridColumn column, const QString& text)
{
    // Typing changes the field and nothing else: no check, no refresh.
    ChannelRow& r = plan_.rows[row];
    switch (column) {
    case GridColumn::RxFrequency:
        r.rx_freq = text;
        break;
    case GridColumn::TxFrequency:
        r.tx_freq = text;
        break;
    case GridColumn::RxCode:
        r.rx_code = text;
        break;
    case GridColumn::TxCode:
        r.tx_code = text;
        break;
    case GridColumn::Bandwidth:
        r.bandwidth = text;
        break;
    }
    emit plan_edited();
}

void ChannelGrid::on_picked(int row, CodeColumn column, const QString& text)
{
    if (column == CodeColumn::Tx) {
        plan_.set_tx_chooser_text(row, text);
        plan_.on_combo2_choice();
    } else {
        // A pick in an Rx chooser only stays in it until the chooser is committed.
        plan_.rows[row].rx_chooser.text = text;
    }
    changed();
}

void ChannelGrid::on_typed(int row, CodeColumn column, const QString& text)
{
    if (column == CodeColumn::Rx)
        plan_.on_rx_chooser_text_changed(row, text);
    changed();
}

}  // namespace tarvex
