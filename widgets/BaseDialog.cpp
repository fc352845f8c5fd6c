#include "widgets/BaseDialog.h"

#include "widgets/MaskLayer.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

// Follows a window's maximised state whoever changes it: the caption's
// button and a double click go through maximizedOrNormalWindow(), but a
// window manager maximises and restores too (a shortcut, a snap, its own
// menu). Each change is handed to the dialog once; while the dialog changes
// the state itself it holds the watcher, then says where it ended.
class MaximisedStateWatcher : public QObject
{
public:
    MaximisedStateWatcher(QWidget *window, std::function<void(bool)> changed)
        : QObject(window)
        , m_window(window)
        , m_changed(std::move(changed))
    {
        window->installEventFilter(this);
    }

    void hold(bool held)
    {
        m_held = held;
        if (!held)
            m_maximized = m_window->isMaximized();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange && !m_held
            && m_window->isMaximized() != m_maximized) {
            m_maximized = m_window->isMaximized();
            m_changed(m_maximized);
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void(bool)> m_changed;
    bool m_maximized = false;
    bool m_held = false;
};

namespace {

constexpr int kShadowMargin = 20;
// Width of the press zones that start an edge resize.
constexpr int kPressZone = 20;
// Where the shadow band is dropped, the zones lie on the panel itself: kept
// narrow, so that a press on a label near the edge is not taken for a
// resize.
constexpr int kBareEdgeZone = 5;
// Part of a dragged dialog that must stay on the screens.
constexpr int kKeepOnScreen = 50;

int edgesAt(const QRect &g, const QPoint &p, int zone)
{
    const int right = g.right();
    const int bottom = g.bottom();
    const int x = p.x();
    const int y = p.y();
    if (x > right - zone && y > bottom - zone)
        return 3;
    if (x < g.left() + zone && y < g.top() + zone)
        return 12;
    if (x > right - zone && y < g.top() + zone)
        return 9;
    if (x < g.left() + zone && y > bottom - zone)
        return 6;
    if (x > right - zone)
        return 1;
    if (y > bottom - zone)
        return 2;
    if (x < g.left() + zone)
        return 4;
    if (y < g.top() + zone)
        return 8;
    return 0;
}

// The cursor zones are narrower than the press zones on the edges, so a
// press may start a resize where the arrow still shows.
Qt::CursorShape cursorAt(const QRect &g, const QPoint &p, bool bare)
{
    const int right = g.right();
    const int bottom = g.bottom();
    const int x = p.x();
    const int y = p.y();
    const int corner = bare ? kBareEdgeZone : 20;
    const int rightEdge = bare ? kBareEdgeZone : 15;
    const int leftEdge = bare ? kBareEdgeZone : 12;
    if (x > right - corner && y > bottom - corner)
        return Qt::SizeFDiagCursor;
    if (x < g.left() + corner && y < g.top() + corner)
        return Qt::SizeFDiagCursor;
    if (x > right - corner && y < g.top() + corner)
        return Qt::SizeBDiagCursor;
    if (x < g.left() + corner && y > bottom - corner)
        return Qt::SizeBDiagCursor;
    if (x > right - rightEdge)
        return Qt::SizeHorCursor;
    if (y > bottom - rightEdge)
        return Qt::SizeVerCursor;
    if (x < g.left() + leftEdge)
        return Qt::SizeHorCursor;
    if (y < g.top() + leftEdge)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

Qt::Edges qtEdges(int edges)
{
    Qt::Edges result;
    if (edges & 1)
        result |= Qt::RightEdge;
    if (edges & 2)
        result |= Qt::BottomEdge;
    if (edges & 4)
        result |= Qt::LeftEdge;
    if (edges & 8)
        result |= Qt::TopEdge;
    return result;
}

} // namespace

// Where the edge zones lie on the panel (no shadow band round it), the
// widgets there take the presses: a list takes them, and moves without a
// button reach only widgets that track the mouse (rows added since the
// dialog was made resizable do not). Application filters see both, over
// every child, so the zones work whatever lies under the pointer.
class EdgeZones : public QObject
{
public:
    explicit EdgeZones(BaseDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
            && type != QEvent::MouseButtonDblClick)
            return false;
        if (!watched->isWidgetType() || watched == m_dialog)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != m_dialog)
            return false;
        return m_dialog->childMouseEvent(static_cast<QMouseEvent *>(event));
    }

private:
    BaseDialog *m_dialog;
};

BaseDialog::BaseDialog(QWidget *parent, bool shadow)
    : QDialog(parent)
    , m_bShadow(shadow)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    WindowLook::setTranslucent(this);

    auto *outerLayout = new QVBoxLayout(this);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);

    mainCentralWidget = new QWidget(this);
    mainCentralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    outerLayout->addWidget(mainCentralWidget);

    m_centralLayout = new QVBoxLayout(mainCentralWidget);
    m_centralLayout->setSpacing(0);
    const int m = shadowMargin();
    m_centralLayout->setContentsMargins(m, m, m, m);
    // A window manager's maximise fills the screen with the panel: no
    // shadow margin then, and the caption shows the restore button.
    m_stateWatcher = new MaximisedStateWatcher(this, [this](bool maximized) {
        const int margin = maximized ? 0 : shadowMargin();
        m_centralLayout->setContentsMargins(margin, margin, margin, margin);
        emit windowShowState(maximized);
    });

    mainCaptionTitle = new QLabel(mainCentralWidget);
    mainCaptionTitle->setObjectName(QStringLiteral("mainCaptionTitle"));
    mainCaptionTitle->setMinimumSize(0, 30);
    mainCaptionTitle->setMaximumSize(16777215, 30);
    mainCaptionTitle->setIndent(2 * 30 / 3 + 16);

    auto *captionLayout = new QHBoxLayout(mainCaptionTitle);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    captionLayout->setSpacing(0);
    captionLayout->setDirection(QBoxLayout::LeftToRight);

    m_logoLabel = new QLabel(mainCaptionTitle);
    m_logoLabel->setPixmap(QPixmap(QStringLiteral(":/image/logo@2x.png")));
    m_logoLabel->setScaledContents(true);
    m_logoLabel->setMaximumSize(20, 20);

    mainCaptionCloseBtn = new QPushButton(mainCaptionTitle);
    mainCaptionCloseBtn->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    mainCaptionCloseBtn->setMaximumSize(20, 20);
    mainCaptionCloseBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    mainCaptionCloseBtn->setStyleSheet(QStringLiteral(
        "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
        "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}"));
    connect(mainCaptionCloseBtn, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);

    captionLayout->addWidget(m_logoLabel);
    captionLayout->addStretch();
    captionLayout->addWidget(mainCaptionCloseBtn);

    baseMainFrame = new QFrame(mainCentralWidget);
    baseMainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    baseMainFrame->setFrameShape(QFrame::NoFrame);

    m_centralLayout->addWidget(mainCaptionTitle);
    m_centralLayout->addWidget(baseMainFrame);

    if (WindowLook::shadowsShow(this))
        setStyleSheet(QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; "
                                     "border-image: url(:/image/main_window_shadow.png) %1; }")
                          .arg(kShadowMargin));
    setStyleSheet(styleSheet() + QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));
}

BaseDialog::~BaseDialog() = default;

int BaseDialog::shadowMargin() const
{
    return m_bShadow && WindowLook::shadowsShow(this) ? kShadowMargin : 0;
}

int BaseDialog::droppedShadowMargin() const
{
    return m_bShadow && !WindowLook::shadowsShow(this) ? kShadowMargin : 0;
}

QSize BaseDialog::sizeWithShadow() const
{
    const int d = droppedShadowMargin();
    return size() + QSize(2 * d, 2 * d);
}

void BaseDialog::moveWithShadow(const QPoint &topLeft)
{
    const int d = droppedShadowMargin();
    move(topLeft + QPoint(d, d));
}

void BaseDialog::fitToMainFrame()
{
    const int m = shadowMargin();
    const int c = m_bTitleVisible ? mainCaptionTitle->height() : 0;
    const QRect g = geometry();
    setGeometry(g.left(), g.top(), baseMainFrame->width() + 2 * m, baseMainFrame->height() + c + 2 * m);
    moveToCenter(false);
}

void BaseDialog::setMainFrameSize(int w, int h)
{
    const int m = shadowMargin();
    const int c = m_bTitleVisible ? mainCaptionTitle->height() : 0;
    setGeometry(0, 0, w + 2 * m, h + 2 * m + c);
    moveToCenter(false);
}

QRect BaseDialog::mainFrameGeometry() const
{
    const int m = shadowMargin();
    const QRect g = geometry();
    return QRect(g.left() + m, g.top() + m, baseMainFrame->width(), baseMainFrame->height());
}

void BaseDialog::setResizable(bool on)
{
    m_bResizable = on;
    // Move events must arrive without a pressed button to show the edge
    // cursors over the dialog's own ground; over its children the edge
    // filter sees them.
    setMouseTracking(on);
    if (on && !m_edgeZones)
        m_edgeZones = new EdgeZones(this);
    if (!on) {
        delete m_edgeZones;
        m_edgeZones = nullptr;
    }
}

void BaseDialog::setMovable(bool on)
{
    m_bMovable = on;
}

void BaseDialog::setDoubleClickMaximize(bool on)
{
    m_bDoubleClickMaximize = on;
}

void BaseDialog::setTitleHeight(int h)
{
    m_titleHeight = h;
    if (!m_bTitleVisible)
        return;
    mainCaptionTitle->setMinimumSize(0, h);
    mainCaptionTitle->setMaximumSize(16777215, h);
    mainCaptionTitle->setIndent(2 * h / 3 + 16);
    m_logoLabel->setMinimumSize(2 * h / 3, 2 * h / 3);
    m_logoLabel->setMaximumSize(2 * h / 3, 2 * h / 3);
    mainCaptionCloseBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    mainCaptionCloseBtn->setIconSize(QSize(h / 3, h / 3));
    mainCaptionCloseBtn->setMinimumSize(2 * h / 3, 2 * h / 3);
    mainCaptionCloseBtn->setMaximumSize(2 * h / 3, 2 * h / 3);
}

void BaseDialog::setTitle(const QString &title)
{
    mainCaptionTitle->setText(title);
}

void BaseDialog::setTitleVisible(bool visible)
{
    m_bTitleVisible = visible;
    mainCaptionTitle->setVisible(visible);
}

void BaseDialog::setBorderRadius(int r)
{
    // A dialog that shows nothing of what lies under it keeps square
    // corners (round ones would show the window's own ground in them) and
    // draws no shadow: it has no room for one.
    if (!WindowLook::shadowsShow(this))
        return;
    m_borderRadius = r;
    WindowLook::setTranslucent(mainCentralWidget);

    QString sheet = styleSheet();
    if (m_bTitleVisible) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                                "border-bottom-right-radius: %1px; } ")
                     .arg(r);
        mainCaptionTitle->setStyleSheet(mainCaptionTitle->styleSheet()
                                        + QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; "
                                                         "border-top-right-radius: %1px; } ")
                                              .arg(r));
    } else {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px;}").arg(r);
    }
    mainCentralWidget->setStyleSheet(sheet);

    // The shadow of what the dialog draws, in the room round its panel.
    if (m_bShadow) {
        auto *effect = new QGraphicsDropShadowEffect(mainCentralWidget);
        effect->setBlurRadius(20);
        effect->setColor(QColor(200, 200, 200, 255));
        effect->setOffset(0, 4);
        mainCentralWidget->setGraphicsEffect(effect);
    }
}

void BaseDialog::moveToCenter(bool onScreen)
{
    QWidget *parent = parentWidget();
    if (parent && !onScreen) {
        const QPoint topLeft = parent->mapToGlobal(QPoint(0, 0));
        move(topLeft + QPoint((parent->width() - width()) / 2, (parent->height() - height()) / 2));
        return;
    }
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QSize screenSize = screens.first()->size();
    move((screenSize.width() - width()) / 2, (screenSize.height() - height()) / 2);
}

void BaseDialog::showMaskLayer(bool show, bool transparent)
{
    if (!m_maskLayer) {
        // On the dialog itself, over every child: a notice shown beside
        // the panel, or raised since, is dimmed with the rest. It covers
        // the caption and the panel, inside the shadow margin while there
        // is one; a maximised dialog whole (it has no margin then).
        m_maskLayer = new MaskLayer(this, [this] { return m_centralLayout->contentsMargins(); });
    }
    if (show)
        m_maskLayer->showOver(transparent);
    else
        m_maskLayer->hide();
}

void BaseDialog::setDefaultKeysEnabled(bool on)
{
    m_bDefaultKeysEnabled = on;
    if (!on)
        releaseDefaultButtons();
}

void BaseDialog::setVisible(bool visible)
{
    // Before QDialog picks a default button among the auto-default ones.
    if (visible && !m_bDefaultKeysEnabled)
        releaseDefaultButtons();
    QDialog::setVisible(visible);
}

void BaseDialog::releaseDefaultButtons()
{
    // Holding Return back from the dialog is not enough: a focused
    // auto-default button, or the form's default button, would click
    // itself on Return.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
}

void BaseDialog::setShadowEffect(QWidget *widget, qreal opacity)
{
    if (!WindowLook::shadowsShow(widget))
        return;
    auto *effect = new QGraphicsDropShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setColor(QColor(0, 0, 0, int(opacity * 255)));
    effect->setOffset(0, 4);
    widget->setGraphicsEffect(effect);
}

void BaseDialog::maximizedOrNormalWindow()
{
    m_stateWatcher->hold(true);
    const auto release = qScopeGuard([this] { m_stateWatcher->hold(false); });
    if (isMaximized()) {
        const int m = shadowMargin();
        m_centralLayout->setContentsMargins(m, m, m, m);
        showNormal();
        emit windowShowState(false);
        return;
    }
    m_centralLayout->setContentsMargins(0, 0, 0, 0);
    showMaximized();
    QScreen *target = QGuiApplication::screenAt(QCursor::pos());
    // No screen under the pointer (it may sit in a gap between screens):
    // the dialog's own screen is the natural one to fill.
    if (!target)
        target = screen();
    if (target)
        setGeometry(target->availableGeometry());
    // Setting the geometry of a maximised widget drops its maximised state
    // where no window manager reports it back; keep it, so that the next
    // toggle restores the dialog.
    if (!isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    emit windowShowState(true);
}

void BaseDialog::minimizedWindow()
{
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick()
{
    close();
}

void BaseDialog::mousePressEvent(QMouseEvent *event)
{
    if (m_bShadow) {
        if (m_bResizable && event->button() == Qt::LeftButton) {
            const int edges = edgesAtPoint(event->globalPos());
            if (edges != 0)
                beginResize(edges, event->globalPos());
        }
        if (!m_bResizing && !isMaximized() && m_bMovable && event->button() == Qt::LeftButton
            && event->pos().y() < m_titleHeight + shadowMargin()) {
            m_bDragging = true;
            m_dragOffset = event->globalPos() - geometry().topLeft();
        }
        event->accept();
    }
    // Also closes a pop-up dialog on a press outside it.
    QWidget::mousePressEvent(event);
}

void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bShadow) {
        if (m_bResizable && !isMaximized()) {
            updateCursorForPosition(event->globalPos());
            if (m_bResizing)
                resizeFromPress(event->globalPos());
        }

        if (m_bMovable && m_bDragging) {
            QPoint p = event->globalPos() - m_dragOffset;
            QScreen *primary = QGuiApplication::primaryScreen();
            if (primary) {
                const int availableBottom = primary->availableGeometry().bottom();
                if (p.y() + kKeepOnScreen > availableBottom)
                    p.setY(availableBottom - kKeepOnScreen);
            }
            int screensWidth = 0;
            const QList<QScreen *> screens = QGuiApplication::screens();
            for (QScreen *s : screens)
                screensWidth += s->geometry().width();
            if (p.x() + kKeepOnScreen >= screensWidth)
                p.setX(screensWidth - kKeepOnScreen);
            if (p.y() + kKeepOnScreen <= 0)
                p.setY(10 - kKeepOnScreen);
            const QPoint oldOffset = m_dragOffset;
            move(p);
            m_dragOffset = (p + oldOffset) - geometry().topLeft();
        }
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}

void BaseDialog::updateCursorForPosition(const QPoint &globalPos)
{
    const Qt::CursorShape shape = cursorAt(geometry(), globalPos, droppedShadowMargin() > 0);
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != shape)
        setCursor(shape);
}

int BaseDialog::edgesAtPoint(const QPoint &globalPos) const
{
    return edgesAt(geometry(), globalPos, droppedShadowMargin() > 0 ? kBareEdgeZone : kPressZone);
}

void BaseDialog::beginResize(int edges, const QPoint &globalPos)
{
    m_bDragging = false;
    // The window manager's own resize follows the pointer smoothly and
    // keeps the window's size limits; without one the moves resize here.
    QWindow *handle = windowHandle();
    if (handle && handle->startSystemResize(qtEdges(edges)))
        return;
    m_bResizing = true;
    m_pressGlobalPos = globalPos;
    m_pressGeometry = geometry();
    m_resizeEdges = edges;
}

bool BaseDialog::childMouseEvent(QMouseEvent *event)
{
    if (!m_bShadow || !m_bResizable)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (m_bResizing) {
            // The child under the press holds the mouse until the release.
            resizeFromPress(event->globalPos());
            return true;
        }
        if (!isMaximized() && event->buttons() == Qt::NoButton)
            updateCursorForPosition(event->globalPos());
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton || isMaximized())
            return false;
        const int edges = edgesAtPoint(event->globalPos());
        if (edges == 0)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            beginResize(edges, event->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_bResizing)
            return false;
        m_bResizing = false;
        return true;
    default:
        return false;
    }
}

void BaseDialog::resizeFromPress(const QPoint &globalPos)
{
    const QPoint d = globalPos - m_pressGlobalPos;
    const int minWidth = baseMainFrame->minimumWidth() + 2 * shadowMargin();
    const int minHeight = baseMainFrame->minimumHeight() + 2 * shadowMargin();
    QRect r = m_pressGeometry;
    bool applied = false;

    if (m_resizeEdges & 1) {
        r.setWidth(r.width() + d.x());
        applied = true;
    }
    if (m_resizeEdges & 2) {
        r.setHeight(r.height() + d.y());
        applied = true;
    }
    if (m_resizeEdges & 4) {
        QRect t = r;
        t.setLeft(r.x() + d.x());
        if (t.width() < minWidth)
            r.setLeft(r.x() + d.x() - (minWidth - t.width()));
        else
            r.setLeft(r.x() + d.x());
        applied = true;
    }
    if (m_resizeEdges & 8) {
        QRect t = r;
        t.setTop(r.y() + d.y());
        if (t.height() < minHeight)
            r.setTop(r.y() + d.y() - (minHeight - t.height()));
        else
            r.setTop(r.y() + d.y());
        applied = true;
    }
    if (applied)
        setGeometry(r);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    m_bResizing = false;
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_bShadow || !m_bDoubleClickMaximize)
        return;
    const int zone = isMaximized() ? m_titleHeight : m_titleHeight + shadowMargin();
    if (event->pos().y() < zone)
        maximizedOrNormalWindow();
}

QAbstractButton *BaseDialog::escapeButton() const
{
    for (const QLatin1String name : {QLatin1String("closeBtn"), QLatin1String("cancelBtn")}) {
        for (QAbstractButton *button : findChildren<QAbstractButton *>(name)) {
            // A window of its own among the children (a tip, a question
            // opened over this dialog) has its own way out.
            if (button->window() == this && button->isVisibleTo(this) && button->isEnabled())
                return button;
        }
    }
    if (m_bTitleVisible && mainCaptionCloseBtn->isVisibleTo(this) && mainCaptionCloseBtn->isEnabled())
        return mainCaptionCloseBtn;
    return nullptr;
}

void BaseDialog::keyPressEvent(QKeyEvent *event)
{
    // As the button would: the dialog's own closing (what it stores, what
    // it tells its owner) runs as for a click.
    if (event->key() == Qt::Key_Escape && m_bEscapeCloses) {
        if (QAbstractButton *way = escapeButton()) {
            way->click();
            return;
        }
    }
    if (!m_bDefaultKeysEnabled) {
        const int key = event->key();
        // Dropped and left accepted: Escape must not reject a dialog that
        // offers no way out and Return must not press a default button
        // through it.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            return;
    }
    QDialog::keyPressEvent(event);
}

void BaseDialog::focusOutEvent(QFocusEvent *event)
{
    m_bResizing = false;
    m_bDragging = false;
    QWidget::focusOutEvent(event);
}

void BaseDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    keepPanelInside();
}

void BaseDialog::keepPanelInside()
{
    // A window held smaller than its layout asks (cut down to a small
    // screen) would have the panel kept at its least size, run past the
    // room inside the shadow margin and draw its content over the margin.
    // The panel's own least size gives way instead, as far as the window
    // needs: its layout then shrinks what can shrink, and whatever still
    // does not fit is clipped to the panel.
    const QRect room = rect().marginsRemoved(m_centralLayout->contentsMargins());
    const int caption = mainCaptionTitle->isVisibleTo(this) ? mainCaptionTitle->minimumHeight() : 0;
    const QSize own = baseMainFrame->minimumSize();
    const QSize fits = own.boundedTo(QSize(qMax(0, room.width()), qMax(0, room.height() - caption)));
    if (fits == own)
        return;
    baseMainFrame->setMinimumSize(fits);
    // Laid out again now, before anything paints the panel where it was.
    layout()->activate();
}
