#pragma once

#include <QLineEdit>

// A line edit for forms that submit on Return or Enter. Those keys never
// reach the line edit itself, so returnPressed and editingFinished stay
// silent for them; focus changes are reported after the base handling.
class StdLineedit : public QLineEdit
{
    Q_OBJECT
public:
    explicit StdLineedit(QWidget *parent = nullptr);

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
