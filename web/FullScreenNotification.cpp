/*
 * Runs a notice through one sequential animation group, a pause followed by an opacity fade. The
 * first show emits shown, shown starts the group, and the group's end hides the label.
 */
#include "web/FullScreenNotification.h"

#include <QGraphicsOpacityEffect>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

FullScreenNotification::FullScreenNotification(QWidget *parent)
    : QLabel(parent)
{
    setText(tr("You are now in full screen mode. Press ESC to quit!"));
    setStyleSheet(QStringLiteral("font-size: 24px;color: white;background-color: black;border-color: white;"
                                 "border-width: 2px;border-style: solid;padding: 100px"));
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // Window opacity works only for top-level windows, so a label inside another widget needs an
    // effect to fade.
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);

    auto *group = new QSequentialAnimationGroup(this);
    m_pause = group->addPause(kStayMs);
    m_fade = new QPropertyAnimation(effect, "opacity", group);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->setEasingCurve(QEasingCurve::OutQuad);
    group->addAnimation(m_fade);

    connect(this, &FullScreenNotification::shown, group, [group] { group->start(); });
    connect(group, &QAbstractAnimation::finished, this, &QWidget::hide);
}

void FullScreenNotification::setTimings(int stayMs, int fadeMs)
{
    // Changes the animations in place, so it belongs before the first show. With the defaults the
    // label hides 3000 + 2000 = 5000 ms after shown.
    m_pause->setDuration(stayMs);
    m_fade->setDuration(fadeMs);
}

qreal FullScreenNotification::opacity() const
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void FullScreenNotification::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // The flag is set below and not cleared on hiding, which is what keeps shown to a single
    // emission.
    if (!m_previouslyVisible && isVisible())
        emit shown();
    m_previouslyVisible = isVisible();
}
