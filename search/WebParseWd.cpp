#include "search/WebParseWd.h"

WebParseWd::WebParseWd(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("WebParseWd"));
    resize(538, 475);
}

WebParseWd::~WebParseWd() = default;

void WebParseWd::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    show();
    m_url = url;
}
