#pragma once

#include <QFrame>

class QLabel;

// The hint panel of the search area before the first search: a picture and
// under it two brand-worded lines on how to search and how to download from
// a copied address, the second naming the title bar's paste button as it
// reads. Its owner creates, places and raises it.
class SearchHome : public QFrame
{
    Q_OBJECT
public:
    explicit SearchHome(QWidget *parent = nullptr);

    QLabel *picture() const { return m_picture; }
    QLabel *tip1() const { return m_tip1; }
    QLabel *tip2() const { return m_tip2; }
    // The text of the title bar's paste button in the current language.
    static QString pasteButtonText();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void applyBrandTexts();
    void fitLines();

    QLabel *m_picture;
    QLabel *m_tip1;
    QLabel *m_tip2;
};
