#pragma once

#include <QFrame>

// The search page's first-use tip over its first result, in the form the
// search page uses it: a layer over the page with a movable bubble. The
// home page's work brings its texts and buttons.
class HowToDownloadForSearch : public QFrame
{
    Q_OBJECT
public:
    explicit HowToDownloadForSearch(QWidget *parent = nullptr);

    // Moves the bubble's top-left corner to pos, in the layer's coordinates.
    void moveTip(const QPoint &pos);
    QPoint tipPos() const { return m_tipPos; }

signals:
    void sOpenSettings();

private:
    QPoint m_tipPos;
};
