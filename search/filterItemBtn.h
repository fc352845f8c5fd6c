#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class filterItemBtnClass;
}

// One chip of the YouTube filter pop-up: a label with a close cross that
// shows while the filter is selected. Status 0 selected, 1 normal, any
// other value disabled (final: a disabled chip never takes clicks again).
class filterItemBtn : public QWidget
{
    Q_OBJECT
public:
    explicit filterItemBtn(QWidget *parent = nullptr);
    ~filterItemBtn() override;

    void setText(const QString &text);
    void setStatus(int status);
    void setUrl(const QString &url);
    QString text() const;
    QString url() const { return m_url; }
    int status() const { return m_status; }
    bool isClickable() const { return m_clickable; }

signals:
    void sClicked(const QString &url);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyColours(const QString &background, const QString &textColour);

    std::unique_ptr<Ui::filterItemBtnClass> m_ui;
    QString m_url;
    int m_status = 1;
    bool m_clickable = true;
};
