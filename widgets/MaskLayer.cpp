#include "widgets/MaskLayer.h"

#include <QEvent>

MaskLayer::MaskLayer(QWidget *window, std::function<QMargins()> inset)
    : QWidget(window)
    , m_inset(std::move(inset))
{
    setObjectName(QStringLiteral("maskLayer"));
    hide();
    // The window's size is already the new one when its resize event
    // comes, before its layout or its own handler runs.
    window->installEventFilter(this);
}

QString MaskLayer::styleSheetFor(bool transparent)
{
    const double alpha = transparent ? 0.0 : 0.5;
    return QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;").arg(alpha).arg(0);
}

void MaskLayer::showOver(bool transparent)
{
    setStyleSheet(styleSheetFor(transparent));
    place();
    raise();
    show();
}

bool MaskLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize && isVisibleTo(parentWidget()))
        place();
    return false;
}

void MaskLayer::place()
{
    const QRect area = parentWidget()->rect().marginsRemoved(m_inset()) & parentWidget()->rect();
    move(area.topLeft());
    setFixedSize(area.size());
}
