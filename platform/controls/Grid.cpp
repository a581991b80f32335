/*
 * Lays out, paints and drives a grid of cells with one current cell. CellRect holds the geometry
 * that painting, repaint requests and hit testing build on; it works in client coordinates, whose
 * origin lies inside the border, while Qt's events and update() use widget coordinates. Mouse and
 * keyboard input is turned into a target cell and handed to MoveColRow, where SelectCell may
 * refuse it before col_ and row_ change; Click follows as a separate step. The setters keep each
 * header count below its total and the current cell inside the grid, and the key handling relies
 * on that for its clamps.
 */
#include "platform/controls/Grid.h"

#include "platform/runtime/ErrorReport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace {

const QString IndexOutOfRange = QStringLiteral("Grid index out of range");

// Clamps before narrowing, so an oversized length saturates instead of wrapping: 70000 becomes
// 65535, where a bare cast would give 4464.
std::uint16_t ToWord(int value) {
    return static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF));
}

} // namespace

TCustomGrid::TCustomGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background of an opaque widget, so paintEvent has to cover the border
    // and the whole client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateBorder();
    // With the defaults this is 5 * 65 + 4 = 329 by 5 * 25 + 4 = 129 pixels, which includes the
    // line after the last column and row.
    resize(colCount_ * (colWidth_ + lineWidth_) + 2 * BorderWidth(),
           rowCount_ * (rowHeight_ + lineWidth_) + 2 * BorderWidth());
}

TCustomGrid::~TCustomGrid() = default;

void TCustomGrid::SetColCount(int value) {
    value = std::max(value, 1);
    // Shrinking the grid gives up header columns rather than failing, so at least one ordinary
    // column remains. With 3 header columns, a new count of 2 leaves 1 header column; a count of 1
    // leaves none.
    if (value <= fixedCols_) fixedCols_ = value - 1;
    colCount_ = value;
    col_ = std::min(col_, value - 1);
    Invalidate();
}

void TCustomGrid::SetRowCount(int value) {
    value = std::max(value, 1);
    if (value <= fixedRows_) fixedRows_ = value - 1;
    rowCount_ = value;
    row_ = std::min(row_, value - 1);
    Invalidate();
}

// Unlike SetColCount, which adjusts the header count, this throws before anything has changed. To
// raise both counts past the present total, set the column count first.
void TCustomGrid::SetFixedCols(int value) {
    if (value < 0) throw EInvalidGridOperation(IndexOutOfRange);
    if (value >= colCount_)
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    fixedCols_ = value;
    // The current cell is pushed out of columns that have just become headers: with col_ at 1,
    // three header columns move it to 3. This bypasses SelectCell and Click.
    col_ = std::max(col_, value);
    Invalidate();
}

void TCustomGrid::SetFixedRows(int value) {
    if (value < 0) throw EInvalidGridOperation(IndexOutOfRange);
    if (value >= rowCount_)
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    fixedRows_ = value;
    row_ = std::max(row_, value);
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int value) {
    colWidth_ = std::max(value, 0);
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    rowHeight_ = std::max(value, 0);
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int value) {
    lineWidth_ = std::max(value, 0);
    Invalidate();
}

void TCustomGrid::SetFillClient(bool value) {
    fillClient_ = value;
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions value) {
    options_ = value;
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor value) {
    fixedColor_ = value;
    Invalidate();
}

void TCustomGrid::SetColor(TColor value) {
    color_ = value;
    Invalidate();
}

void TCustomGrid::SetCtl3D(bool value) {
    if (value == ctl3D_) return;
    ctl3D_ = value;
    // The widget keeps its outer size when the border changes, so no resize event reports the new
    // client area; ClientResized is called by hand. A 329-pixel-wide grid with a single border
    // goes from 325 to 327 client pixels when the 3D look is turned off.
    UpdateBorder();
    ClientResized();
    Invalidate();
}

void TCustomGrid::SetBorderStyle(TBorderStyle value) {
    // Any style other than bsNone counts as bsSingle. Folding them together before the comparison
    // keeps an equivalent value from causing another WMSize call.
    if (value != bsNone) value = bsSingle;
    if (value == borderStyle_) return;
    borderStyle_ = value;
    UpdateBorder();
    ClientResized();
    Invalidate();
}

void TCustomGrid::SetFont(const TFont& font) {
    font_.Assign(font);
    Invalidate();
}

void TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) {
    // The selection is the current cell alone and the grid never scrolls, so
    // there is no anchor to keep apart and nothing to bring into view.
    (void)MoveAnchor;
    (void)Show;
    // Only the grid's bounds are tested, so code may make a header cell current; it is the mouse
    // and key handlers that keep the user out of the headers.
    if (ACol < 0 || ARow < 0 || ACol >= colCount_ || ARow >= rowCount_)
        throw EInvalidGridOperation(IndexOutOfRange);
    if (!SelectCell(ACol, ARow)) return;
    // Read after SelectCell has returned, so that a move made inside an override is taken into
    // account and the right cell is repainted as the old one.
    const int oldCol = col_;
    const int oldRow = row_;
    col_ = ACol;
    row_ = ARow;
    InvalidateCell(oldCol, oldRow);
    InvalidateCell(ACol, ARow);
}

int TCustomGrid::BorderWidth() const {
    if (borderStyle_ == bsNone) return 0;
    return ctl3D_ ? 2 : 1;
}

void TCustomGrid::UpdateBorder() {
    // The margins mirror the border width, so Qt's contentsRect() agrees with the client area
    // computed from BorderWidth.
    const int b = BorderWidth();
    setContentsMargins(b, b, b, b);
}

int TCustomGrid::ClientWidth() const {
    return std::max(0, width() - 2 * BorderWidth());
}

int TCustomGrid::ClientHeight() const {
    return std::max(0, height() - 2 * BorderWidth());
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
    TRect r;
    r.Left = ACol * (colWidth_ + lineWidth_);
    r.Right = r.Left + colWidth_;
    r.Top = ARow * (rowHeight_ + lineWidth_);
    r.Bottom = r.Top + rowHeight_;
    if (fillClient_) {
        // The last column and row take what is left up to the edge; a cell
        // past the edge keeps its size.
        if (ACol == colCount_ - 1) r.Right = std::max(r.Right, ClientWidth());
        if (ARow == rowCount_ - 1) r.Bottom = std::max(r.Bottom, ClientHeight());
    }
    return r;
}

bool TCustomGrid::MouseToCell(int x, int y, int& ACol, int& ARow) const {
    ACol = ARow = -1;
    const int colStep = colWidth_ + lineWidth_;
    const int rowStep = rowHeight_ + lineWidth_;
    // Negative points are rejected before dividing, since -1 / 65 truncates to 0 and would hit the
    // first cell. A positive cell size also keeps both steps above zero, so the divisions are
    // defined.
    if (x < 0 || y < 0 || colWidth_ <= 0 || rowHeight_ <= 0) return false;
    int c = x / colStep;
    int r = y / rowStep;
    // The last column and row reach the edge when they fill the client area.
    if (fillClient_ && c >= colCount_ && x < CellRect(colCount_ - 1, 0).Right) c = colCount_ - 1;
    // Division knows only the regular steps. In the 330-pixel example x = 327 gives column 5 of 5,
    // and the stretched edge brings it back to column 4.
    if (fillClient_ && r >= rowCount_ && y < CellRect(0, rowCount_ - 1).Bottom) r = rowCount_ - 1;
    if (c >= colCount_ || r >= rowCount_) return false;
    ACol = c;
    ARow = r;
    return true;
}

int TCustomGrid::VisibleRowCount() const {
    const int rowStep = rowHeight_ + lineWidth_;
    const int fixedHeight = fixedRows_ * rowStep;
    int count = 0;
    if (rowHeight_ > 0) {
        const int room = ClientHeight() - fixedHeight;
        // The last visible row needs no line below it, hence the added line width. With 24-pixel
        // rows, 1-pixel lines and 124 pixels of room, 125 / 25 gives 5 rows, where 124 / 25 would
        // give 4. Zero-height rows skip this, as the step could then be 0.
        count = (room + lineWidth_) / rowStep;
    }
    // The lower bound covers a client area shorter than the headers, where the count can be
    // negative, and makes the page keys move by at least one row.
    return std::clamp(count, 1, std::max(1, rowCount_ - fixedRows_));
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) {
    const TRect r = CellRect(ACol, ARow);
    const int b = BorderWidth();
    // update() expects widget coordinates, so the border is added back. The lines around the cell
    // are left out, as they look the same whether or not it is current.
    update(QRect(r.Left + b, r.Top + b, r.Width(), r.Height()));
}

void TCustomGrid::DrawCell(int, int, const TRect&, TGridDrawState) {}

bool TCustomGrid::SelectCell(int, int) {
    return true;
}

void TCustomGrid::Click() {
    if (OnClick) OnClick(this);
}

void TCustomGrid::WMSize(std::uint16_t, std::uint16_t) {}

void TCustomGrid::ClientResized() {
    ErrorReport::Guard([&] { WMSize(ToWord(ClientWidth()), ToWord(ClientHeight())); });
}

void TCustomGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ClientResized();
}

bool TCustomGrid::IsActiveControl() const {
    // The control its window gives the keyboard to, whether or not that
    // window is the active one just now.
    return hasFocus() || window()->focusWidget() == this;
}

QPoint TCustomGrid::ToClient(const QPointF& widgetPos) const {
    const int b = BorderWidth();
    // Floor rather than a plain cast: without a border, -0.5 must become -1 and miss the grid,
    // while truncation would turn it into 0 and hit the first cell.
    return QPoint(static_cast<int>(std::floor(widgetPos.x())) - b,
                  static_cast<int>(std::floor(widgetPos.y())) - b);
}

// ---- painting

void TCustomGrid::PaintBorder() {
    // Works in widget coordinates, so paintEvent calls it before setting the client clip and
    // moving the origin. The rings drawn here have to match BorderWidth.
    if (borderStyle_ == bsNone) return;
    const TRect whole{0, 0, width(), height()};
    if (ctl3D_) {
        canvas_.Frame3D(whole, 0, clBtnShadow, clBtnHighlight);
        canvas_.Frame3D(whole, 1, clWindowFrame, clBtnFace);
    } else {
        canvas_.Frame3D(whole, 0, clWindowFrame, clWindowFrame);
    }
}

void TCustomGrid::PaintGridLines() {
    const int L = lineWidth_;
    if (L <= 0) return;
    canvas_.Pen().Color = GridLineColor;
    canvas_.Pen().Width = L;
    canvas_.Brush().Color = GridLineColor;
    canvas_.Brush().Style = bsSolid;
    const int colStep = colWidth_ + L;
    const int rowStep = rowHeight_ + L;
    // A grid filling its client area has no line after its last column and
    // row: those cells end at the edge.
    const int gridWidth = fillClient_ ? CellRect(colCount_ - 1, 0).Right : colCount_ * colStep;
    const int fixedHeight = fixedRows_ * rowStep;
    const int gridHeight = fillClient_ ? CellRect(0, rowCount_ - 1).Bottom : rowCount_ * rowStep;
    const int fixedWidth = fixedCols_ * colStep;
    // Vertical lines: the part beside the header rows follows the fixed-line
    // option, the rest the ordinary one; a line after a header column is fixed.
    const int lineCols = fillClient_ ? colCount_ - 1 : colCount_;
    const int lineRows = fillClient_ ? rowCount_ - 1 : rowCount_;
    for (int c = 0; c < lineCols; ++c) {
        const int x = c * colStep + colWidth_;
        const bool fixedCol = c < fixedCols_;
        // Each line is drawn in two pieces because the options can differ. With no header rows
        // fixedHeight is 0, so this piece is empty and the next one covers the full height.
        if (options_ & goFixedVertLine) canvas_.FillRect({x, 0, x + L, fixedHeight});
        if (options_ & (fixedCol ? goFixedVertLine : goVertLine))
            canvas_.FillRect({x, fixedHeight, x + L, gridHeight});
    }
    for (int r = 0; r < lineRows; ++r) {
        const int y = r * rowStep + rowHeight_;
        const bool fixedRow = r < fixedRows_;
        if (options_ & goFixedHorzLine) canvas_.FillRect({0, y, fixedWidth, y + L});
        if (options_ & (fixedRow ? goFixedHorzLine : goHorzLine))
            canvas_.FillRect({fixedWidth, y, gridWidth, y + L});
    }
}

void TCustomGrid::PaintCell(int ACol, int ARow, bool focused) {
    const TRect rect = CellRect(ACol, ARow);
    TGridDrawState state = 0;
    const bool fixed = ACol < fixedCols_ || ARow < fixedRows_;
    const bool current = ACol == col_ && ARow == row_;
    if (fixed) state |= gdFixed;
    if (current && !fixed) {
        if (focused) state |= gdFocused;
        // Under the default options a focused current cell keeps its ordinary background and is
        // marked by the focus rectangle alone; without focus it is highlighted.
        // goDrawFocusSelected gives it both.
        if (!focused || (options_ & goDrawFocusSelected)) state |= gdSelected;
    }

    // Font and brush are set afresh for each cell, so neither the highlight text colour nor
    // changes made by DrawCell carry over to the next one.
    canvas_.SetFont(font_);
    canvas_.Brush().Style = bsSolid;
    if (state & gdSelected) {
        // The desktop's selection colour, darkened (or lightened) where its
        // text on it is hard to read: white on Qt's own light blue is 3.7:1.
        const QColor selection = ReadableOn(canvas_.ToQColor(clHighlight),
                                            canvas_.ToQColor(clHighlightText), MinimumTextContrast);
        canvas_.Brush().Color = QColorToColor(selection);
        canvas_.Font().SetColor(clHighlightText);
    } else {
        canvas_.Brush().Color = fixed ? fixedColor_ : color_;
    }
    canvas_.FillRect(rect);

    DrawCell(ACol, ARow, rect, state);

    // The raised edge and the focus rectangle come after DrawCell so that its output cannot cover
    // them.
    if (fixed && ctl3D_ && rect.Width() > 0 && rect.Height() > 0)
        canvas_.Frame3D(rect, 0, clBtnHighlight, clBtnShadow);
    if (current && focused && rect.Width() > 0 && rect.Height() > 0) canvas_.DrawFocusRect(rect);
}

void TCustomGrid::paintEvent(QPaintEvent* event) {
    // Everything is drawn through the canvas; the painter here only gives it
    // the widget to draw on, then the client area as its clip and origin.
    QPainter painter(this);
    const QPalette pal = palette();
    canvas_.Begin(&painter, &pal);
    PaintBorder();
    const int b = BorderWidth();
    const QRect client(b, b, ClientWidth(), ClientHeight());
    painter.setClipRect(client);
    painter.translate(b, b);
    const QRect dirtyQ = event->rect().intersected(client).translated(-b, -b);
    // TRect's right and bottom are exclusive, whereas QRect::right() is left + width - 1. Adding
    // the width gives 15 for a left of 10 and a width of 5, where right() would give 14 and lose a
    // pixel column in the overlap test.
    const TRect dirty{dirtyQ.left(), dirtyQ.top(), dirtyQ.left() + dirtyQ.width(),
                      dirtyQ.top() + dirtyQ.height()};

    ErrorReport::Guard([&] {
        // Beyond the last cells the grid shows its own colour.
        canvas_.Brush().Color = color_;
        canvas_.Brush().Style = bsSolid;
        canvas_.FillRect({0, 0, ClientWidth(), ClientHeight()});
        // Lines and cells do not overlap, since CellRect stops where the line begins; filling a
        // cell therefore leaves its lines intact.
        PaintGridLines();
        const bool focused = IsActiveControl();
        for (int r = 0; r < rowCount_; ++r) {
            for (int c = 0; c < colCount_; ++c) {
                const TRect cell = CellRect(c, r);
                if (cell.Right <= dirty.Left || cell.Left >= dirty.Right ||
                    cell.Bottom <= dirty.Top || cell.Top >= dirty.Bottom)
                    continue;
                PaintCell(c, r, focused);
            }
        }
    });
    // Begin received the addresses of the local painter and palette, so the canvas is ended before
    // they go out of scope.
    canvas_.End();
}

// ---- user input

void TCustomGrid::RequestMove(int ACol, int ARow) {
    ErrorReport::Guard([&] { MoveColRow(ACol, ARow, true, true); });
}

void TCustomGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    const QPoint p = ToClient(event->position());
    int c, r;
    if (MouseToCell(p.x(), p.y(), c, r) && c >= fixedCols_ && r >= fixedRows_) {
        // Set before the move is requested, so the release still calls Click when SelectCell
        // refuses the cell. A press on a header takes the focus but starts no selection.
        selecting_ = true;
        RequestMove(c, r);
    }
}

void TCustomGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint p = ToClient(event->position());
    int c, r;
    // Comparing with the current cell avoids asking SelectCell again for each small movement
    // within it. Dragging over headers or outside the cells leaves the current cell where it was.
    if (MouseToCell(p.x(), p.y(), c, r) && c >= fixedCols_ && r >= fixedRows_ &&
        (c != col_ || r != row_))
        RequestMove(c, r);
}

void TCustomGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !selecting_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    selecting_ = false;
    ErrorReport::Guard([&] { Click(); });
}

void TCustomGrid::keyPressEvent(QKeyEvent* event) {
    int c = col_;
    int r = row_;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_Home:
        c = fixedCols_;
        if (ctrl) r = fixedRows_;
        break;
    case Qt::Key_End:
        c = colCount_ - 1;
        if (ctrl) r = rowCount_ - 1;
        break;
    case Qt::Key_PageUp:
        r -= VisibleRowCount();
        break;
    case Qt::Key_PageDown:
        r += VisibleRowCount();
        break;
    default:
        // The base class ignores the event, which lets a parent widget handle keys the grid has no
        // use for.
        QWidget::keyPressEvent(event);
        return;
    }
    // Moves past an end stop at the last allowed cell: Page Down from row 1 by 4 rows in a 5-row
    // grid gives 5, clamped to 4. If nothing is left of the move, neither SelectCell nor Click is
    // called.
    c = std::clamp(c, fixedCols_, colCount_ - 1);
    r = std::clamp(r, fixedRows_, rowCount_ - 1);
    if (c == col_ && r == row_) return;
    ErrorReport::Guard([&] {
        MoveColRow(c, r, true, true);
        // Click also follows a move that SelectCell refused, as MoveColRow then simply returns; an
        // exception from the move skips it.
        Click();
    });
}

void TCustomGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Invalidate();
}

void TCustomGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The next paint asks IsActiveControl again. If the whole window lost activation, the grid is
    // still that window's focus widget and its current cell keeps the focused look.
    Invalidate();
}
