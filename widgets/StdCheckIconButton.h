#pragma once

#include <QPixmap>
#include <QPushButton>

class QHBoxLayout;
class QLabel;

// A checkable button drawn as a check-box image followed by its text. The
// image follows the button's height; the style sheet keeps a base sheet in
// front and a size sheet for the current height behind the owner's text.
class StdCheckIconButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StdCheckIconButton(QWidget *parent = nullptr);

public slots:
    // Hides QWidget::setStyleSheet for callers that hold this type.
    void setStyleSheet(const QString &sheet);
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString baseStyleSheet();
    static QString sizeStyleSheet(int iconSize);

    int m_iconSize = 30;
    QPixmap m_unchecked;
    QPixmap m_checked;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
};
