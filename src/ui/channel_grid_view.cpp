// How the channel grid shows: its measures, its painting, the line edit and
// the choosers standing over cells, and the mouse on the painted cells.

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"

namespace tarvex {
namespace {

// The ground of a cell whose text differs from what the radio holds.
const QColor kMarkedCellColour(255, 200, 150);

TypingRule typing_rule(GridColumn column)
{
    switch (column) {
    case GridColumn::RxFrequency:
        return TypingRule::RxFrequency;
    case GridColumn::RxCode:
    case GridColumn::TxCode:
        return TypingRule::None;   // codes are picked in their choosers
    case GridColumn::TxFrequency:
    case GridColumn::Bandwidth:
        break;
    }
    return TypingRule::AnyText;
}

// A header caption or a channel number, centred in its place.
void paint_caption(QPainter& p, const QRect& rect, const QStaticText& text)
{
    // Half the spare space goes on each side: a text 20 wide in a place 50 wide starts 15 from the
    // left. A text wider than its place sticks out equally on both sides.
    const QSizeF size = text.size();
    p.drawStaticText(QPointF(rect.left() + (rect.width() - size.width()) / 2,
                             rect.top() + (rect.height() - size.height()) / 2),
                     text);
}

bool is_code_column(GridColumn column)
{
    return column == GridColumn::RxCode || column == GridColumn::TxCode;
}

}  // namespace

QStringList ChannelGrid::headers()
{
    QStringList captions{QString::fromLatin1(GridGeometry::kNumberHeader)};
    for (const GridColumnSpec& spec : grid_columns())
        captions.append(QString::fromLatin1(spec.header));
    return captions;
}

QSize ChannelGrid::sizeHint() const
{
    return geometry_.minimum_size();
}

QSize ChannelGrid::minimumSizeHint() const
{
    return geometry_.minimum_size();
}

void ChannelGrid::measure()
{
    // Needs the line edit to exist, as its height hint goes into the measures. The layout uses at
    // least the new minimum size, because the widget may still have its old, smaller size until
    // the parent layout acts on updateGeometry().
    geometry_.measure(fontMetrics(), editor_->sizeHint().height());
    geometry_.lay_out(size().expandedTo(geometry_.minimum_size()));
    updateGeometry();
    place_children();
}

void ChannelGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The kept texts are found by their wording alone but were laid out in the old font, so
        // they have to go before anything is painted again.
        laid_out_.clear();
        measure();
    }
}

// Keeps prepared texts between paints so that unchanged cells need no new layout. The reference
// points into the hash: use it before the next call, which may insert or clear.
const QStaticText& ChannelGrid::laid_out(const QString& text) const
{
    // The 156 are 125 cells, 25 channel numbers and 6 captions. Edits leave old texts behind, so
    // at 400 the whole store is emptied and the next paints fill it again.
    constexpr int kMostKept = 400;   // a grid shows 156 texts at most
    auto it = laid_out_.constFind(text);
    if (it == laid_out_.constEnd()) {
        if (laid_out_.size() >= kMostKept)
            laid_out_.clear();
        it = laid_out_.insert(text, plain_static_text(text, font()));
    }
    return *it;
}

void ChannelGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    geometry_.lay_out(size());
    place_children();
}

void ChannelGrid::place_children()
{
    // The line edit and the choosers are placed by hand from the geometry, so each new layout must
    // be followed by this call. Choosers not yet made are null and are skipped; make_chooser()
    // places them itself.
    editor_->setGeometry(geometry_.cell_rect(current_.row, current_.column));
    for (int row = 0; row < kRowCount; ++row) {
        for (CodeColumn column : {CodeColumn::Rx, CodeColumn::Tx}) {
            if (ListChooser* chooser = choosers_[row][int(column)])
                chooser->setGeometry(geometry_.cell_rect(row, display_column(column)));
        }
    }
}

void ChannelGrid::place_editor(GridCellPos cell)
{
    // From here on paintEvent() leaves this cell to the line edit and paints the one it left,
    // which is why the function ends with an update of the whole grid.
    current_ = cell;
    const GridColumnSpec& spec = grid_columns()[int(cell.column)];
    editor_->set_typing(typing_rule(cell.column), spec.typed_limit);
    editor_->setText(cell_text(cell.row, cell.column));
    editor_->setEnabled(enabled_[cell.row]);
    editor_->setGeometry(geometry_.cell_rect(cell.row, cell.column));
    update();
}

void ChannelGrid::mark_cells(const QList<GridCellPos>& cells)
{
    // A new set of marks replaces the old one, so an empty list clears them all. Positions are
    // used as indices unchecked and must lie inside the grid.
    for (auto& row : marked_)
        row.fill(std::nullopt);
    for (const GridCellPos& cell : cells)
        marked_[cell.row][int(cell.column)] = cell_text(cell.row, cell.column);
    update();
}

bool ChannelGrid::cell_marked(int row, GridColumn column) const
{
    // The mark is the text the cell had when marked, and comparing it at each call means no edit
    // has to clear marks: a cell marked at 146.520 is unmarked once it shows 146.530.
    const std::optional<QString>& mark = marked_[row][int(column)];
    return mark && *mark == cell_text(row, column);
}

void ChannelGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QPalette& pal = palette();
    // An enabled row follows the widget's own state, active or inactive; a disabled row is painted
    // in the disabled colours even while the grid itself is enabled.
    const auto group = [&pal](bool enabled) {
        return enabled ? pal.currentColorGroup() : QPalette::Disabled;
    };
    p.setPen(pal.color(QPalette::WindowText));
    const QStringList captions = headers();
    for (int slot = 0; slot < captions.size(); ++slot)
        paint_caption(p, geometry_.header_rect(slot), laid_out(captions[slot]));

    for (int row = 0; row < kRowCount; ++row) {
        // The band runs from the channel number to the last column, so one test skips a whole row
        // outside the area to repaint.
        const QRect band = geometry_.number_rect(row).united(geometry_.cell_rect(row, GridColumn::Bandwidth));
        if (!event->rect().intersects(band))
            continue;
        p.setPen(pal.color(group(enabled_[row]), QPalette::WindowText));
        paint_caption(p, geometry_.number_rect(row), laid_out(QString::number(row + 1)));
        for (const GridColumnSpec& spec : grid_columns()) {
            // The line edit and open choosers paint their own cells.
            if (current_ == GridCellPos{row, spec.column})
                continue;
            if (spec.column == GridColumn::RxCode && chooser_shown_[row][int(CodeColumn::Rx)])
                continue;
            if (spec.column == GridColumn::TxCode && chooser_shown_[row][int(CodeColumn::Tx)])
                continue;
            const bool marked = cell_marked(row, spec.column);
            QPalette marked_palette;
            if (marked) {
                // The palette is copied for marked cells only, and its ground changes just in the
                // colour group this row is painted with.
                marked_palette = pal;
                marked_palette.setColor(group(enabled_[row]), QPalette::Base, kMarkedCellColour);
            }
            paint_cell_box(p, geometry_.cell_rect(row, spec.column),
                           laid_out(cell_text(row, spec.column)), Qt::AlignCenter,
                           marked ? marked_palette : pal, group(enabled_[row]));
        }
    }
}

// Brings one chooser widget in line with the plan's open flag. chooser_shown_ remembers what was
// last applied, so repeated calls while it stays open renew only the text, and the list is not
// refilled under the technician's hands. A chooser is hidden on closing, not deleted, and serves
// the next opening.
void ChannelGrid::render_code(int row, CodeColumn column)
{
    const ChannelRow& r = plan_.rows[row];
    const CodeChooser& state = column == CodeColumn::Rx ? r.rx_chooser : r.tx_chooser;
    const int i = int(column);
    if (state.open) {
        ListChooser* chooser = choosers_[row][i] ? choosers_[row][i] : make_chooser(row, column);
        if (!chooser_shown_[row][i]) {
            // Every opening fills the list afresh from the code list in force.
            chooser->set_items(plan_.offered_codes());
            chooser_shown_[row][i] = true;
            chooser->show();
        }
        chooser->show_text(state.text);
    } else if (chooser_shown_[row][i]) {
        // With the flag off, paintEvent() paints this cell again; left on, the cell would stay
        // blank once the chooser is hidden.
        chooser_shown_[row][i] = false;
        choosers_[row][i]->hide();
    }
}

ListChooser* ChannelGrid::make_chooser(int row, CodeColumn column)
{
    // Tx codes are picked from the list only; an Rx code may be typed.
    const auto typing =
        column == CodeColumn::Tx ? ListChooser::Typing::Refused : ListChooser::Typing::Accepted;
    // The grid is the parent and so owns the chooser. Call this only while the slot in choosers_
    // is null, since a second call would replace the pointer and leave the first widget alive.
    auto* chooser = new ListChooser(typing, this);
    chooser->setObjectName(QStringLiteral("%1_%2")
                               .arg(column == CodeColumn::Tx ? "Combo2" : "Combo3")
                               .arg(row));
    // Qt shows child widgets along with their parent unless they were hidden explicitly, so this
    // keeps the chooser out of sight until render_code() shows it.
    chooser->hide();
    chooser->setGeometry(geometry_.cell_rect(row, display_column(column)));
    connect(chooser, &ListChooser::picked, this,
            [this, row, column](const QString& text) { on_picked(row, column, text); });
    connect(chooser, &ListChooser::typed, this,
            [this, row, column](const QString& text) { on_typed(row, column, text); });
    choosers_[row][int(column)] = chooser;
    return chooser;
}

// --- the mouse on painted cells ----------------------------------------------

bool ChannelGrid::press_on_cell(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const std::optional<GridCellPos> cell = geometry_.cell_at(event->position().toPoint());
    // A switched-off row takes no clicks.
    if (!cell || !enabled_[cell->row])
        return false;
    if (is_code_column(cell->column)) {
        // Qt delivers the second press of a double-click as a double-click event. It is taken here
        // but does not run the click's command again.
        if (event->type() == QEvent::MouseButtonPress)
            on_clicked(*cell);
        return true;
    }
    // The line edit has to be moved first, because forward_mouse() converts the position using the
    // place where it now stands.
    edit_cell(cell->row, cell->column, Qt::MouseFocusReason);
    // The line edit now over the cell takes the press itself: it places its
    // cursor and reports the click (or the double-click).
    forward_mouse(event);
    forwarding_mouse_ = event->type() == QEvent::MouseButtonPress;
    return true;
}

void ChannelGrid::forward_mouse(QMouseEvent* event)
{
    // Only the local position changes to the line edit's coordinates; scene and global positions
    // hold for both widgets. sendEvent() returns after delivery, so the event can live on the
    // stack.
    QMouseEvent forwarded(event->type(), editor_->mapFrom(this, event->position()),
                          event->scenePosition(), event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(editor_, &forwarded);
}

void ChannelGrid::mousePressEvent(QMouseEvent* event)
{
    if (!press_on_cell(event))
        QWidget::mousePressEvent(event);
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!press_on_cell(event))
        QWidget::mouseDoubleClickEvent(event);
}

void ChannelGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves and the release to the widget that got the press, here the grid, so
    // dragging a text selection in the line edit works only if they are passed on.
    if (forwarding_mouse_)
        forward_mouse(event);
    else
        QWidget::mouseMoveEvent(event);
}

void ChannelGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (!forwarding_mouse_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the release is passed on, so whatever the line edit's handlers set off finds
    // the forwarding already ended.
    forwarding_mouse_ = false;
    forward_mouse(event);
}

}  // namespace tarvex
