/*
 * Lays a spinner out in a translucent frame and sets it running at construction, so the owner only
 * has to show and hide the frame.
 */
#include "search/SearchLoadingWd.h"

#include "widgets/StdLoading.h"

#include <QEvent>
#include <QHBoxLayout>

SearchLoadingWd::SearchLoadingWd(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchLoadingWd"));
    resize(421, 371);
    setMouseTracking(true);
    // Strong focus lets the veil take the keyboard focus by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
    // The selector is limited to this object name, so the one-fifth opaque white does not spread
    // to the spinner.
    setStyleSheet(QStringLiteral("QFrame#SearchLoadingWd { background: rgba(255,255,255,0.2); }"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_gif = new StdLoading(this);
    m_gif->setObjectName(QStringLiteral("gif"));
    m_gif->setFixedSize(48, 48);
    layout->addWidget(m_gif);
    setWindowTitle(tr("Form"));
    m_gif->start();
}

void SearchLoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    QFrame::changeEvent(event);
}
