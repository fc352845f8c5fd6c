/*
 * Builds a pop-up of four icon rows and reports the chosen one by signal. Each row is a
 * fixed-height container with a button and an icon laid over it, and a vertical layout stacks the
 * containers. The End row starts hidden, and showing or hiding it resizes the dialog to match.
 * Buttons take no focus, so a click on one does not trigger the close on focus loss before its
 * signal is out.
 */
#include "pages/downloading/DownloadingMoreWd.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Plain pointers to one row's widgets. The widget tree owns them, so the struct can be copied
// freely and may go out of scope once the constructor is done.
struct MenuRow
{
    QWidget *container;
    QLabel *icon;
    QPushButton *button;
};

// A 34 px row: the button fills it, the icon lies on top at the left.
MenuRow menuRow(QWidget *parent, const QString &name, const QString &image, const QString &text)
{
    auto *container = new QWidget(parent);
    container->setObjectName(name + QStringLiteral("Container"));
    container->setFixedHeight(34);
    auto *button = new QPushButton(text, container);
    button->setObjectName(name + QStringLiteral("Btn"));
    // Placed by fixed geometry, since the container has no layout of its own; the button would not
    // follow a wider dialog.
    button->setGeometry(0, 0, 247, 34);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    auto *icon = new QLabel(container);
    icon->setObjectName(name + QStringLiteral("Icon"));
    // Centred in the row: (34 - 16) / 2 = 9. The icon ends at x = 32, clear of the button text,
    // which the style sheet starts at a padding of 46 px.
    icon->setGeometry(16, 9, 16, 16);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(image));
    icon->raise();
    return {container, icon, button};
}
} // namespace

DownloadingMoreWd::DownloadingMoreWd(QWidget *parent)
    : QDialog(parent)
{
    // The QDialog rule of the style sheet selects by this name; with another name the dialog would
    // lose its background and border.
    setObjectName(QStringLiteral("DownloadingMoreWd"));
    resize(246, 160);
    setStyleSheet(QStringLiteral(
        "QDialog#DownloadingMoreWd { background: white; border: 1px solid rgba(0, 0, 0, 0.1); border-radius: 5px; }"
        "QPushButton { border: none; background: transparent; font-size: 12px; color: black; text-align: left; "
        "padding-left: 46px; }"
        "QPushButton:hover { background: rgba(238,238,238,1); }"
        "QLabel { background: transparent; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 2, 0, 0);
    const MenuRow end = menuRow(this, QStringLiteral("End"), QStringLiteral(":/image/stop.png"), tr("End Download"));
    const MenuRow view = menuRow(this, QStringLiteral("viewLink"), QStringLiteral(":/image/menu_sites.png"),
                                 tr("Open link in Browser"));
    const MenuRow copy = menuRow(this, QStringLiteral("copyLink"), QStringLiteral(":/image/mid_operate_more_link.png"),
                                 tr("Copy Link"));
    const MenuRow del = menuRow(this, QStringLiteral("delete"), QStringLiteral(":/image/mid_operate_more_empty.png"),
                                tr("Delete"));
    for (const MenuRow &row : {end, view, copy, del})
        layout->addWidget(row.container);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Hiding the container hides icon and button together, so this is the one pointer kept for
    // later.
    m_endContainer = end.container;

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setFocus();
    // A press on these icons reaches the button below; the End icon keeps
    // its presses.
    view.icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    copy.icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    del.icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(end.button, &QPushButton::clicked, this, &DownloadingMoreWd::onEndBtnClick);
    connect(view.button, &QPushButton::clicked, this, &DownloadingMoreWd::onViewLinkBtnClick);
    connect(copy.button, &QPushButton::clicked, this, &DownloadingMoreWd::onCopyLinkBtnClick);
    connect(del.button, &QPushButton::clicked, this, &DownloadingMoreWd::onDeleteBtnClick);
    // Also replaces the size set at the start: the menu begins at 246 by 110.
    setEndDownloadVisible(false);
}

void DownloadingMoreWd::setEndDownloadVisible(bool visible)
{
    m_endContainer->setVisible(visible);
    // The two heights differ by 36, which is one row of 34 plus the layout spacing of 2. A hidden
    // container takes no room in the layout, so the other rows move up.
    resize(246, visible ? 146 : 110);
}

void DownloadingMoreWd::onEndBtnClick()
{
    // Emitted before close, as in the other handlers, so a direct receiver acts while the dialog
    // is still open.
    emit sEndClicked();
    close();
}

void DownloadingMoreWd::onViewLinkBtnClick()
{
    emit sMoreViewLink();
    close();
}

void DownloadingMoreWd::onCopyLinkBtnClick()
{
    emit sMoreCopyLink();
    close();
}

void DownloadingMoreWd::onDeleteBtnClick()
{
    emit sMoreDelete();
    close();
}

void DownloadingMoreWd::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    close();
}
