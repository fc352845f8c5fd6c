#pragma once

#include <QFrame>

class QLabel;

// The hint panel of the search area before the first search: a picture and
// two brand-worded lines on how to search and how to download from a copied
// address. Its owner creates, places and raises it.
class SearchHome : public QFrame
{
    Q_OBJECT
public:
    explicit SearchHome(QWidget *parent = nullptr);

    QLabel *picture() const { return m_picture; }
    QLabel *tip1() const { return m_tip1; }
    QLabel *tip2() const { return m_tip2; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void applyBrandTexts();
    void applyLanguagePosition();

    QLabel *m_picture;
    QLabel *m_tip1;
    QLabel *m_tip2;
};
