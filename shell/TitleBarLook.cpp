#include "shell/TitleBarLook.h"

#include "app/AppInfo.h"

#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>

namespace TitleBarLook {

QString windowButtonSheet(const QString &objectName, const QString &stem, BarTone tone)
{
    const QString folder = QStringLiteral(":/image/title_tool/%1/").arg(QLatin1String(kBrandKey));
    const QString active = tone == BarTone::Light ? folder + QStringLiteral("light/") : folder;
    return QStringLiteral("QPushButton#%1 {border-radius:4px; background: transparent; image: url(%2\\@2x.png); } "
                          "QPushButton#%1:hover {image: url(%3_hover\\@2x.png); } "
                          "QPushButton#%1:pressed {image: url(%3_hover_main\\@2x.png);}")
        .arg(objectName, folder + stem, active + stem);
}

void setWindowButtonSheets(BarTone tone, QPushButton *close, QPushButton *max, QPushButton *min, QPushButton *opt,
                           QPushButton *res)
{
    close->setStyleSheet(windowButtonSheet(close->objectName(), QStringLiteral("nav_close"), tone));
    max->setStyleSheet(windowButtonSheet(max->objectName(), QStringLiteral("nav_max"), tone));
    min->setStyleSheet(windowButtonSheet(min->objectName(), QStringLiteral("nav_min"), tone));
    opt->setStyleSheet(windowButtonSheet(opt->objectName(), QStringLiteral("nav_option"), tone));
    res->setStyleSheet(windowButtonSheet(res->objectName(), QStringLiteral("nav_restore"), tone));
}

void fillProductBlock(QLabel *logo, QLabel *title, QLabel *version)
{
    title->setText(AppInfo::instance()->appName());
    logo->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/title_logo.png").arg(QLatin1String(kBrandKey))));
    version->setText(AppInfo::instance()->version());
}

void fitProductBlock(QWidget *block)
{
    // The forms cap the block at 130 px, which the version with its build
    // tag fills only in the brand font: the fallback font's figures are
    // wider. Never narrower than the form's cap, so the look with the brand
    // font stays as it was.
    constexpr int kFormCap = 130;
    block->ensurePolished();
    for (QWidget *child : block->findChildren<QWidget *>())
        child->ensurePolished();
    QLayout *layout = block->layout();
    if (!layout)
        return;
    // Each text asks for its whole width, so that the layouts above hand
    // the block the room instead of cutting the label.
    for (QLabel *label : block->findChildren<QLabel *>()) {
        if (label->pixmap(Qt::ReturnByValue).isNull() && !label->text().isEmpty()) {
            const QMargins margins = label->contentsMargins();
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + margins.left()
                                   + margins.right() + 2 * label->margin());
        }
    }
    // Before the block is shown a widget's new minimum reaches no layout by
    // itself: the inner layouts, and the layout items caching their
    // widgets' sizes, would answer from what they measured for the last text.
    for (QWidget *child : block->findChildren<QWidget *>()) {
        if (child->layout())
            child->layout()->invalidate();
        child->updateGeometry();
    }
    layout->invalidate();
    layout->activate();
    const int needed = qMax(layout->minimumSize().width(), layout->sizeHint().width());
    block->setMaximumWidth(qMax(kFormCap, needed));
    if (needed > block->minimumWidth())
        block->setMinimumWidth(needed);
}

void moveRightEdgeTo(QWidget *widget, int right)
{
    QRect geometry = widget->geometry();
    geometry.moveRight(right);
    widget->setGeometry(geometry);
}

} // namespace TitleBarLook
