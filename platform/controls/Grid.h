#pragma once
// The grid base: a widget showing ColCount x RowCount cells of one size, the
// first FixedRows rows and FixedCols columns being headers the user cannot
// select. It keeps one current cell, which is the whole selection, paints the
// grid lines and each cell's background and hands every cell to DrawCell.
//
// Geometry: with column width W, row height H and line width L, cell (c, r)
// spans x from c * (W + L) to c * (W + L) + W and y from r * (H + L) to
// r * (H + L) + H (right and bottom exclusive) in client coordinates; the
// lines fill the L-wide gaps. The grid never scrolls: its owner sizes the
// cells so that they fit (a cell outside the client area is simply not seen).
// An owner that sizes the cells to fill the client area sets FillClient: what
// whole pixels leave over then goes to the last column and row, which reach
// the client area's right and bottom edges instead of leaving a strip there.

#include "platform/controls/Graphics.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Exception.h"

#include <QWidget>
#include <cstdint>
#include <functional>

// A grid operation with arguments the grid cannot take ("Grid index out of range").
class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    // Paint the current cell highlighted also while the grid has the focus.
    goDrawFocusSelected = 1u << 5,
};
using TGridOptions = unsigned;
inline constexpr TGridOptions DefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

// The TGridDrawState flags.
enum TGridDrawStateFlag : unsigned {
    gdSelected = 1u << 0,
    gdFocused = 1u << 1,
    gdFixed = 1u << 2,
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomGrid : public QWidget, public TComponent {
    Q_OBJECT
public:
    // The grid is a widget: its Qt parent frees it, so it takes no component owner.
    explicit TCustomGrid(QWidget* parent = nullptr);
    ~TCustomGrid() override;

    int ColCount() const { return colCount_; }
    void SetColCount(int value);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int value);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int value);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int value);
    int DefaultColWidth() const { return colWidth_; }
    // Every column takes this width; values below 0 count as 0. Repaints.
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int value);
    int GridLineWidth() const { return lineWidth_; }
    // Repaints; the cell size stays as it is.
    void SetGridLineWidth(int value);
    bool FillClient() const { return fillClient_; }
    void SetFillClient(bool value);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions value);
    // Kept for the owner's layout; this grid shows no scroll bars.
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value) { scrollBars_ = value; }
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    // Three-dimensional look: a sunken 2-pixel border and raised header cells.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool value) { setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus); }
    // The font each cell starts painting with.
    TFont& Font() { return font_; }
    void SetFont(const TFont& font);

    // The current cell, which is the whole selection.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Puts the move to SelectCell; only with its consent the cell becomes
    // current and the old and new current cells are repainted. Fails with
    // "Grid index out of range" for a cell outside the grid.
    void MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show);

    // Client area: inside the border, origin at its top-left corner.
    int ClientWidth() const;
    int ClientHeight() const;
    TRect CellRect(int ACol, int ARow) const;
    // The cell at a client point, the line after a cell counting as part of
    // it; false outside the cells.
    bool MouseToCell(int x, int y, int& ACol, int& ARow) const;
    // Date rows that fit in the client area, at least 1.
    int VisibleRowCount() const;

    // The canvas; it draws only while the grid paints.
    TCanvas& Canvas() { return canvas_; }

    void Invalidate() { update(); }
    void InvalidateCell(int ACol, int ARow);

    TNotifyEvent OnClick;

protected:
    // Paints one cell; the grid has already set the canvas font and brush and
    // filled the cell's background.
    virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
    // Consent to making a cell current; the grid itself always consents.
    virtual bool SelectCell(int ACol, int ARow);
    // After the user selected with the mouse (on release) or moved with the
    // keyboard; calls OnClick.
    virtual void Click();
    // The client area changed size (width and height as unsigned 16-bit).
    virtual void WMSize(std::uint16_t clientWidth, std::uint16_t clientHeight);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int BorderWidth() const;
    void UpdateBorder();
    void ClientResized();
    bool IsActiveControl() const;
    void PaintBorder();
    void PaintGridLines();
    void PaintCell(int ACol, int ARow, bool focused);
    void RequestMove(int ACol, int ARow);
    QPoint ToClient(const QPointF& widgetPos) const;

    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 1;
    bool fillClient_ = false;
    TGridOptions options_ = DefaultGridOptions;
    TScrollStyle scrollBars_ = ssBoth;
    TColor fixedColor_ = clBtnFace;
    TColor color_ = clWindow;
    bool ctl3D_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    TFont font_;
    int col_ = 1;
    int row_ = 1;
    bool selecting_ = false;
    TCanvas canvas_;
};

// The colour of the grid lines (and so of the pen a cell finds on the canvas).
inline constexpr TColor GridLineColor = clSilver;
