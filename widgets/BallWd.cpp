#include "widgets/BallWd.h"

#include "ui_BallWd.h"
#include "widgets/WindowLook.h"

#include <QCursor>
#include <QDebug>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

constexpr int kTargetFlightMs = 1500;
constexpr int kTargetHideMs = 2100;
constexpr int kPointFlightMs = 1200;
constexpr int kPointHideMs = 1400;

} // namespace

BallWd::BallWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::BallWd)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::SubWindow);
    WindowLook::setTranslucent(this);
}

BallWd::~BallWd()
{
    if (m_animation) {
        m_animation->stop();
        delete m_animation;
    }
    delete m_ui;
}

void BallWd::setTargetWidget(QWidget *target)
{
    setGeometry(0, 0, 0, 0);
    m_targetWidget = target;
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, "geometry", nullptr);
}

void BallWd::animation()
{
    flyToTarget(QCursor::pos());
}

void BallWd::animationV2(QPoint globalStart)
{
    flyToTarget(globalStart);
}

void BallWd::flyToTarget(const QPoint &globalStart)
{
    // Without a target or parent there is nowhere to fly to.
    if (!m_targetWidget || !m_animation || !parentWidget())
        return;
    const QPoint start = parentWidget()->mapFromGlobal(globalStart);
    const QPoint end = parentWidget()->mapFromGlobal(m_targetWidget->mapToGlobal(QPoint(10, 10)));

    show();
    m_animation->setDuration(kTargetFlightMs);
    m_animation->setStartValue(QRect(start, QSize(20, 20)));
    m_animation->setEndValue(QRect(end, QSize(3, 3)));
    m_animation->setEasingCurve(QEasingCurve::OutInQuad);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    QTimer::singleShot(kTargetHideMs, this, &QWidget::hide);
}

void BallWd::animation(QPoint globalTarget)
{
    if (!parentWidget())
        return;
    const QPoint start = parentWidget()->mapFromGlobal(QCursor::pos());
    const QPoint end = parentWidget()->mapFromGlobal(globalTarget);
    qDebug().noquote() << QString::asprintf("[animation] %d, %d, %d, %d", start.x(), start.y(), end.x(), end.y());

    move(start);
    setTargetWidget(nullptr);
    show();
    m_animation->setDuration(kPointFlightMs);
    m_animation->setStartValue(QRect(start, QSize(15, 15)));
    m_animation->setEndValue(QRect(end, QSize(5, 5)));
    m_animation->setEasingCurve(QEasingCurve::OutInSine);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    QTimer::singleShot(kPointHideMs, this, &QWidget::hide);
}

void BallWd::flyTo(const QPoint &globalTarget, QWidget *from)
{
    if (!from)
        return;
    QWidget *host = nullptr;
    for (QWidget *w = from; w; w = w->parentWidget()) {
        if (qobject_cast<QMainWindow *>(w)) {
            host = w;
            break;
        }
    }
    // The native main window is a frameless dialog, not a QMainWindow.
    if (!host)
        host = from->window();

    auto *ball = new BallWd(host);
    ball->animation(globalTarget);
    // Nobody keeps this ball: it goes once its flight has hidden it.
    QTimer::singleShot(kPointHideMs, ball, &QObject::deleteLater);
}

void BallWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(255, 0, 0, 255));
    painter.drawEllipse(QRect(0, 0, width() - 2, height() - 2));
}

void BallWd::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Each frame of a flight repaints only the pieces the ball left, and a
    // widget drawn through a graphics effect (the home search box's shadow)
    // paints its effect over the bounds of those pieces: where the pieces
    // lie apart (two balls in the air, a badge changing meanwhile) the
    // shadow lands again on itself and piles up into grey blocks. One
    // repaint of the whole window once the ball is gone leaves no trace.
    QWidget *host = window();
    if (host != this)
        host->update();
}
