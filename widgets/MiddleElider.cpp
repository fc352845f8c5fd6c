#include "widgets/MiddleElider.h"

#include "app/TextHelpers.h"

#include <QEvent>
#include <QLabel>

MiddleElider::MiddleElider(QLabel *label)
    : QObject(label)
    , m_label(label)
{
    label->installEventFilter(this);
}

void MiddleElider::show(QLabel *label, const QString &text)
{
    auto *elider = label->findChild<MiddleElider *>(QString(), Qt::FindDirectChildrenOnly);
    if (!elider)
        elider = new MiddleElider(label);
    elider->m_text = text;
    // The style sheet's font, which the text is shown in, reaches the
    // label when it is polished; measuring before that measures another.
    label->ensurePolished();
    elider->elide();
}

bool MiddleElider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            elide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MiddleElider::elide()
{
    const int room = m_label->contentsRect().width() - 2 * m_label->margin();
    const QString shown = elideTextMiddle(m_text, m_label->font(), room);
    // Setting the same text again would ask the layout for another pass.
    if (shown != m_label->text())
        m_label->setText(shown);
}
