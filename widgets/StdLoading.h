#pragma once

#include <QColor>
#include <QPointF>
#include <QTimer>
#include <QVector>
#include <QWidget>

// The spinner: a ring of dots of falling size whose largest dot moves one
// place clockwise on every paint. Runs while its timer runs; hiding it does
// not stop it.
class StdLoading : public QWidget
{
    Q_OBJECT
public:
    explicit StdLoading(QWidget *parent = nullptr);
    ~StdLoading() override;

    void start();
    void stop();

    // The count lasts until the next resize, which lays out eight dots again;
    // the colour takes effect at the next paint, the diameters at the next
    // resize.
    void setDotCount(int count);
    void setColor(const QColor &color);
    void setMaxDotDiameter(float diameter);
    void setMinDotDiameter(float diameter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void refresh();

private:
    int m_frame = 0;
    QColor m_color;
    int m_dotCount = 8;
    float m_minDiameter = 3;
    float m_maxDiameter = 8;
    int m_interval = 50;
    QTimer m_timer;
    float m_side = 0;
    float m_ringRadius = 0;
    QVector<float> m_radii;
    QVector<QPointF> m_centres;
};
