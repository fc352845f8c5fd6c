/*
 * Registers itself as the QDesktopServices handler of http and https for its lifetime, storing
 * each address before announcing it with a signal.
 */
#include "tests/support/OpenedUrls.h"

#include <QDesktopServices>

OpenedUrls::OpenedUrls()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

OpenedUrls::~OpenedUrls()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void OpenedUrls::open(const QUrl &url)
{
    m_urls.append(url);
    emit opened(url);
}
