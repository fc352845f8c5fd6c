#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

class QAbstractButton;
class QFrame;
class MaskLayer;
class MaximisedStateWatcher;
class QLabel;
class QMouseEvent;
class QPushButton;
class QVBoxLayout;

// Frameless, translucent dialog with a soft shadow border around a white
// content panel (on a desktop that does not blend windows, the opaque panel
// alone with a thin edge: see WindowLook). Subclasses build their form into
// baseMainFrame and size the dialog from it with fitToMainFrame.
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(QWidget *parent = nullptr, bool shadow = true);
    ~BaseDialog() override;

    void fitToMainFrame();
    void setMainFrameSize(int w, int h);
    QRect mainFrameGeometry() const;

    void setResizable(bool on);
    void setMovable(bool on);
    void setDoubleClickMaximize(bool on);
    void setTitleHeight(int h);
    void setTitle(const QString &title);
    void setTitleVisible(bool visible);
    void setBorderRadius(int r);
    void moveToCenter(bool onScreen);
    void showMaskLayer(bool show, bool transparent);
    // Off (the default), Escape, Return and Enter never reach QDialog and no
    // button of the dialog acts as a default button.
    void setDefaultKeysEnabled(bool on);
    // On (the default), Escape presses the dialog's way out: its close
    // button, else its cancel button (named "closeBtn" and "cancelBtn" by
    // the forms), else the caption's close button, whichever shows first.
    // A dialog that shows none keeps Escape from closing it. Off for
    // windows that Escape must never close (the main window, whose pages
    // hold close buttons of their own).
    void setEscapeCloses(bool on) { m_bEscapeCloses = on; }
    void setVisible(bool visible) override;

    static void setShadowEffect(QWidget *widget, qreal opacity);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

signals:
    void windowShowState(bool maximized);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public:
    QFrame *baseMainFrame = nullptr;
    QWidget *mainCentralWidget = nullptr;

    // The room kept around the panel for its shadow: none when the dialog
    // has no shadow, shows nothing of what lies under it, or (for the
    // callers that ask) fills the screen.
    int shadowMargin() const;
    // Where a shadow band was asked for and is not drawn, its width (else
    // 0). Sizes and places that count the band in (a menu's fixed size,
    // the corner it opens at) take it off on each side, so that the panel
    // keeps its size and its place.
    int droppedShadowMargin() const;
    QSize sizeWithShadow() const;
    void moveWithShadow(const QPoint &topLeft);

private:
    friend class EdgeZones;

    void releaseDefaultButtons();
    // Lowers the panel's least size where the window cannot hold it.
    void keepPanelInside();
    // The button Escape presses; null when the dialog shows none.
    QAbstractButton *escapeButton() const;
    void updateCursorForPosition(const QPoint &globalPos);
    // The edges (bits: 1 right, 2 bottom, 4 left, 8 top) whose press zone
    // holds the point; 0 outside them.
    int edgesAtPoint(const QPoint &globalPos) const;
    // The window system resizes the window where it can; else the moves
    // that follow resize it here.
    void beginResize(int edges, const QPoint &globalPos);
    void resizeFromPress(const QPoint &globalPos);
    // A mouse event that reached a child: true when it was an edge's.
    bool childMouseEvent(QMouseEvent *event);

    QVBoxLayout *m_centralLayout = nullptr;
    MaximisedStateWatcher *m_stateWatcher = nullptr;
    bool m_bResizable = false;
    bool m_bResizing = false;
    int m_resizeEdges = 0;
    QPoint m_pressGlobalPos;
    QRect m_pressGeometry;
    bool m_bMovable = false;
    bool m_bDragging = false;
    QPoint m_dragOffset;
    bool m_bDoubleClickMaximize = false;
    int m_titleHeight = 30;
    QObject *m_edgeZones = nullptr;
    QLabel *mainCaptionTitle = nullptr;
    QLabel *m_logoLabel = nullptr;
    QPushButton *mainCaptionCloseBtn = nullptr;
    bool m_bTitleVisible = true;
    bool m_bDefaultKeysEnabled = false;
    bool m_bEscapeCloses = true;
    bool m_bShadow = true;
    MaskLayer *m_maskLayer = nullptr;
    int m_borderRadius = 0;
};
