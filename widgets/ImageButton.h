#pragma once

#include <QWidget>

namespace Ui {
class image_buttonClass;
}

// A tab-like widget: a 16 x 16 icon and a text label, with normal, hover and
// selected icons and text colours. Any mouse press is reported as sClicked.
class ImageButton : public QWidget
{
    Q_OBJECT
public:
    explicit ImageButton(QWidget *parent = nullptr);
    ~ImageButton() override;

    void setIcons(const QString &normal, const QString &hover, const QString &selected);
    void setText(const QString &text);
    // The hovered look uses the selected colour; the hover colour is kept
    // but neither sheet reads it.
    void setTextColors(const QString &normal, const QString &hover, const QString &selected);
    void setSelected(bool selected);

signals:
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showIcon(const QString &path);

    Ui::image_buttonClass *m_ui;
    QString m_normalIcon;
    QString m_hoverIcon;
    QString m_selectedIcon;
    QString m_normalColor;
    QString m_hoverColor;
    QString m_selectedColor;
    bool m_selected = false;
    QString m_normalSheet;
    QString m_selectedSheet;
};
