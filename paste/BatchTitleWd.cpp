#include "paste/BatchTitleWd.h"

#include "store/Config.h"

BatchTitleWd::BatchTitleWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("batchTitleWd"));
}

void BatchTitleWd::loadDefaultFormat()
{
    m_format = Config::instance()->getSettingsDownloadFormat() == QLatin1String("mp3") ? QStringLiteral("mp3")
                                                                                       : QStringLiteral("mp4");
}
