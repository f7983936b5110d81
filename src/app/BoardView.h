#pragma once

#include "app/MouseRouting.h"
#include "app/PlaySteps.h"
#include "piece_view/PiecePainter.h"
#include "pieces/GameChanges.h"
#include "pieces/GameState.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace ostrivan {

// The main window's whole client area, as one widget: it paints the board (frame, grid, bands,
// outline) from its cells and the twelve pieces above it in the stacking order from the piece
// table, and it takes every press, move and release over them. Which piece or the window raises
// an event is decided by the router from the game; nothing is forwarded between widgets.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    // The game outlives the view; the view only reads and plays it.
    BoardView(GameState& game, QWidget* parent = nullptr);

    // Takes the size of the game's client area again, after the game moved to another board.
    void fitToLayout();

    // Repaints what a command reports it changed, and the outline of the cells a move by keys
    // would fill where that changed. The view calls it with the report of each of its own
    // events; whoever else runs a command hands its report here.
    void show(const GameChanges& changes);
    // Repaints everything and reports every piece, the cells and the selection as changed: for
    // what changes the game without a report (start-up, the colours applied, a dialog's own
    // change of the board).
    void showChanges();

    // Each piece shows its letter on one of its cells.
    void setLettersShown(bool shown);
    // Shows everything at a whole multiple of its size, each pixel a square of zoom x zoom,
    // and maps the mouse back to the game's own pixels. 1 is the game's own size.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }

    const GameState& game() const { return m_game; }
    MouseRouter& router() { return m_router; }
    // A button pressed on this view is still held: a command now belongs to that gesture. A
    // button held over another window (a dialog's list, a menu) is none of the game's business.
    bool pressUnderWay() const;
    // Play cut into undo steps; the mouse and the keys of this view go through it.
    PlaySteps& steps() { return m_steps; }

signals:
    // The events as the game's objects raise them (the window's own, or piece n's in that
    // piece's coordinates), after the game has handled them.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int buttons, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void pieceMouseDown(int n, int button, int shift, float x, float y);
    void pieceMouseMove(int n, int buttons, int shift, float x, float y);
    void pieceMouseUp(int n, int button, int shift, float x, float y);
    void pieceClick(int n);
    // An event of this view may have opened, closed or dropped undo steps.
    void stepsChanged();
    // After every show(): whatever tells the player of the game reacts to the report (a drop that
    // placed the last loose piece asks the completion question).
    void changesShown(const GameChanges& changes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The keys play as the mouse does (see KeyDriver).
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab are keys of the game here, not a way to move the focus away.
    bool focusNextPrevChild(bool next) override;

private:
    // Paints one rectangle of a paint event's region, the painter clipped to it, with the
    // board's drawing as the event found it.
    void paintPart(QPainter& painter, const QRect& part, const std::vector<FilledRect>& board);
    // The interiors of the cells a move by keys would fill if let go now.
    std::vector<QRect> dropCells() const;
    // The same for a rectangle of the enlarged view: drawn at the game's size, then enlarged.
    void paintZoomed(QPainter& painter, const QRect& part, const std::vector<FilledRect>& board);
    // A rectangle of the game's pixels as the view shows it, and back (every view pixel that
    // shows part of it).
    QRect toView(const QRect& r) const;
    QRect toGame(const QRect& r) const;

    GameState& m_game;
    MouseRouter m_router;
    PlaySteps m_steps{m_game, m_router};
    // The drop cells as last shown.
    std::vector<QRect> m_dropCells;
    // The board's drawing as last worked out, with what it was worked out from: a drag step
    // repaints pieces, not the board, and needs it again unchanged.
    std::vector<FilledRect> m_boardDrawing;
    std::optional<BoardState> m_boardDrawn;
    QRect m_boardBounds;
    int m_zoom = 1;
    std::array<PiecePainter, kPieceCount> m_painters;
};

} // namespace ostrivan
