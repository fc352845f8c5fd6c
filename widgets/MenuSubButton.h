#pragma once

#include <QPixmap>
#include <QPushButton>

namespace Ui {
class MenuSubButton;
}

// The plain second-level navigation entry: the parts of MenuButton without
// a style sheet of its own or hover handling, with a 14-pixel icon.
class MenuSubButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MenuSubButton(QWidget *parent = nullptr);
    ~MenuSubButton() override;

    void setTitle(const QString &title);
    void setIcons(const QPixmap &normal, const QPixmap &checked);
    void setTailPixmap(const QPixmap &pixmap);
    void setNumberGeometry(const QRect &geometry);
    // Shows the badge for any number but 0.
    void setNumber(uint number);

public slots:
    void onToggled(bool checked);

private:
    Ui::MenuSubButton *m_ui;
    QPixmap m_normalIcon;
    QPixmap m_checkedIcon;
};
