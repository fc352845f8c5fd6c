#include "app/StartupHelpers.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "widgets/MessageDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>

#include <memory>

QString qssResourcePath(const QString &name)
{
    return QStringLiteral(":/qss/%1").arg(name);
}

QString fontResourcePath(const QString &name)
{
    return QStringLiteral(":/font/%1").arg(name);
}

QString loadFontFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error";
        return QString();
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    file.close();
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

bool hasMinimizedArg(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-m"), Qt::CaseSensitive);
}

bool hasNativeWindowArg(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--native-window"), Qt::CaseSensitive);
}

QStringList startupFontFiles()
{
    return {
        QStringLiteral("OpenSans-Semibold.ttf"), QStringLiteral("OpenSans-Light.ttf"),
        QStringLiteral("OpenSans-Regular.ttf"), QStringLiteral("Poppins-Black.ttf"),
        QStringLiteral("Poppins-BlackItalic.ttf"), QStringLiteral("Poppins-Bold.ttf"),
        QStringLiteral("Poppins-BoldItalic.ttf"), QStringLiteral("Poppins-ExtraBold.ttf"),
        QStringLiteral("Poppins-ExtraBoldItalic.ttf"), QStringLiteral("Poppins-ExtraLight.ttf"),
        QStringLiteral("Poppins-ExtraLightItalic.ttf"), QStringLiteral("Poppins-Italic.ttf"),
        QStringLiteral("Poppins-Light.ttf"), QStringLiteral("Poppins-LightItalic.ttf"),
        QStringLiteral("Poppins-Medium.ttf"), QStringLiteral("Poppins-MediumItalic.ttf"),
        QStringLiteral("Poppins-Regular.ttf"), QStringLiteral("Poppins-SemiBold.ttf"),
        QStringLiteral("Poppins-SemiBoldItalic.ttf"), QStringLiteral("Poppins-Thin.ttf"),
        QStringLiteral("Poppins-ThinItalic.ttf"),
    };
}

QString brandStyleSheet()
{
    QFile file(qssResourcePath(QStringLiteral("quorvane_%1.qss").arg(appBrandKey())));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void applyBrandName()
{
    QGuiApplication::setApplicationDisplayName(AppInfo::instance()->appName());
}

void applyBrandLook(QApplication *app)
{
    const QString styleSheet = brandStyleSheet();
    if (!styleSheet.isEmpty())
        app->setStyleSheet(styleSheet);

    for (const QString &font : startupFontFiles())
        qDebug() << "strFont:" << loadFontFile(fontResourcePath(font));

    QFont appFont;
    appFont.setFamilies({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei")});
    appFont.setPixelSize(12);
    appFont.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(appFont);
}

MessageDialog *instanceNotAnsweringBox()
{
    const QString name = AppInfo::instance()->appName();
    const QString text =
        QCoreApplication::translate("StartupHelpers", "%1 is already running, but it does not respond.").arg(name)
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("StartupHelpers",
                                      "Wait a moment and start %1 again. If it still does not "
                                      "open, end the running %1 (for example in the system "
                                      "monitor) and start it again.")
              .arg(name);
    auto *box = new MessageDialog(text, nullptr, 1, true);
    box->setObjectName(QStringLiteral("instanceNotAnswering"));
    return box;
}

void tellInstanceNotAnswering()
{
    const std::unique_ptr<MessageDialog> box(instanceNotAnsweringBox());
    box->exec();
}

MessageDialog *dataFolderUnusableBox(const QString &folder)
{
    const QString name = AppInfo::instance()->appName();
    const QString text = QCoreApplication::translate("StartupHelpers",
                                                     "%1 cannot start: its data folder %2 must be a folder of "
                                                     "your own that no other account can change. Move away what "
                                                     "is there and start %1 again.")
                             .arg(name, QDir::toNativeSeparators(QDir::cleanPath(folder)));
    auto *box = new MessageDialog(text, nullptr, 1, true);
    box->setObjectName(QStringLiteral("dataFolderUnusable"));
    return box;
}

void tellDataFolderUnusable(const QString &folder)
{
    const std::unique_ptr<MessageDialog> box(dataFolderUnusableBox(folder));
    box->exec();
}
