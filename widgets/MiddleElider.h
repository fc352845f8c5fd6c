#pragma once

#include <QObject>
#include <QString>

class QLabel;

// Keeps a path shown whole in a one-line label when it fits, else elided in
// the middle. It is measured with the font the label shows it in and
// against the room the label has, both of which are known only once the
// label is polished (a style sheet's font reaches it then) and laid out; so
// the text is elided again whenever the label's width, font or style
// changes (a language switch, a resize, a scale).
class MiddleElider : public QObject
{
    Q_OBJECT
public:
    // Shows text in label; the label keeps one elider, which owns the whole
    // text from then on.
    static void show(QLabel *label, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MiddleElider(QLabel *label);
    void elide();

    QLabel *m_label;
    QString m_text;
};
