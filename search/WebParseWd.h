#pragma once

#include <QFrame>
#include <QString>

// Placeholder: the parse panel laid over a browser page. The parse panel of
// the search header replaces it; until then it shows itself and keeps the
// address it was given, and starts no parse.
class WebParseWd : public QFrame
{
    Q_OBJECT
public:
    explicit WebParseWd(QWidget *parent = nullptr);
    ~WebParseWd() override;

    // A new address shows the panel and becomes the one it holds; the
    // address it already holds changes nothing.
    void setUrl(const QString &url);
    QString url() const { return m_url; }

signals:
    // The panel asks its owner to hide it.
    void sHideWd();
    void sHideAndStopParse();

private:
    QString m_url;
};
