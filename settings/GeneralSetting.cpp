#include "settings/GeneralSetting.h"

#include "ui_GeneralSetting.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "platform/os/AutoStartEntry.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"
#include "web/OpenFrameWebview.h"
#include "web/WebCache.h"
#include "web/WebFunctions.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/MainWindowPointer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kLocationTextWidth = 380;
// The location line's border (1 px each side) and left padding, and as much
// room again on the right.
constexpr int kLocationInsets = 18;
constexpr int kCleanedToastMs = 400;
constexpr double kBytesPerMb = 1048576.0;

const char kClearDataPage[] = "chrome://settings/clearBrowserData";
const QSize kClearDataDialogSize(480, 260);

// The fixed colours of the page; none follows the brand colours.
const char kCheckBoxSheet[] =
    "QCheckBox { font-size: 14px; color: %2; font-weight: 400; line-height: 16px;}QCheckBox::indicator{ width:16px; "
    "height:16px; } QCheckBox::indicator:unchecked{ image: url(:/image/setting/checkbox.png); } "
    "QCheckBox::indicator:checked{ image: url(:/image/setting/%1/checkbox_checked.png); } ";
const char kTitleSheet[] = "QLabel#%1{font-size: 14px;font-weight:460; line-height: 16px; color: %2; }";
const char kChangeButtonSheet[] = "QPushButton#settingChangeLocation {background: %1; border-radius: 4px; font-size: "
                                  "12px; font-weight:460; line-height: 18px; color: %2; }";
const char kCacheTipSheet[] = "QLabel#cacheTip{font-size: 14px; font-weight: 400; line-height: 18px; color: #6B6B6B;}";
const char kTextColor[] = "#101417";

const char kCacheLineTemplate[] = "\n"
                                  "    <span style=\"font-weight: 400; font-size: 14px; line-height: 18px; color: "
                                  "#6B6B6B;\">\n"
                                  "        %1\n"
                                  "    </span>\n";
// The line's translation carries the blank before the link (Japanese and
// Chinese put none after their comma): the link itself starts with its text.
const char kLinkUnderlined[] = "<u><span style=\"color: %1;font-size:14px;\">%2</span></u>";
const char kLinkPlain[] = "<span style=\"color: %1; font-size:14px;\">%2</span>";

// Only these sibling brands offer the switch; the comparison is exact.
bool brandShowsAdultSwitch()
{
    const QString name = AppInfo::instance()->appName();
    return name == QLatin1String("Nimbrel") || name == QLatin1String("Corlimo")
        || name == QLatin1String("HeskelPlinth");
}

QString megabytes(double mb)
{
    return formatDecimal(mb, 2);
}

} // namespace

GeneralSetting::GeneralSetting(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::generalSettingFrame)
{
    m_ui->setupUi(this);
    m_ui->sdult_box->setVisible(brandShowsAdultSwitch());
    m_ui->stack_wgt->setCurrentWidget(m_ui->general_page);

    // Loaded before the connections, so that loading stores nothing.
    loadSettings();

    connect(m_ui->settingChangeLocation, SIGNAL(clicked()), this, SLOT(onChangeLocationBtnClicked()));
    connect(m_ui->autoStartup, SIGNAL(toggled(bool)), this, SLOT(onAutoSystemStartup(bool)));
    connect(m_ui->sdult_box, SIGNAL(toggled(bool)), this, SLOT(onShowAdult(bool)));

    initStyle();
}

GeneralSetting::~GeneralSetting()
{
    delete m_ui;
}

void GeneralSetting::loadSettings()
{
    m_location = StoragePath::instance()->currentLocationOrDefaultNative();
    m_savedLocation = m_location;
    setLocationText(m_savedLocation);

    Config *config = Config::instance();
    m_savedAutoStart = config->isAutoSysStartup();
    m_autoStart = m_savedAutoStart;
    m_ui->autoStartup->setChecked(m_autoStart);

    if (config->hasShowAdult()) {
        m_showAdult = config->isShowAdult();
    } else {
        m_showAdult = true;
        config->setShowAdult(true);
    }
    m_ui->sdult_box->setChecked(!m_showAdult);
}

void GeneralSetting::initStyle()
{
    const QString checkBoxSheet = QString::fromLatin1(kCheckBoxSheet)
                                      .arg(QStringLiteral("velkora"), QString::fromLatin1(kTextColor));
    m_ui->autoStartup->setStyleSheet(checkBoxSheet);
    m_ui->sdult_box->setStyleSheet(checkBoxSheet);
    m_ui->gen_title_label->setStyleSheet(
        QString::fromLatin1(kTitleSheet).arg(QStringLiteral("gen_title_label"), QString::fromLatin1(kTextColor)));
    m_ui->gen_clear_label->setStyleSheet(
        QString::fromLatin1(kTitleSheet).arg(QStringLiteral("gen_clear_label"), QString::fromLatin1(kTextColor)));
    m_ui->settingChangeLocation->setStyleSheet(QString::fromLatin1(kChangeButtonSheet)
                                                      .arg(AppColor::accent(), AppColor::instance()->appButtonText()));
    m_ui->cacheTip->setStyleSheet(QString::fromLatin1(kCacheTipSheet));

    m_ui->claear_label->installEventFilter(this);
    m_ui->claear_label->setTextFormat(Qt::RichText);
    m_cacheLineTemplate = QString::fromLatin1(kCacheLineTemplate);
    updateCacheLabel(true);
}

void GeneralSetting::setLocationText(const QString &location)
{
    // Shortened to what the line can show, so the end of the path (the
    // folder's own name) is never cut off by the line's edge.
    QLabel *line = m_ui->settingDownloadLocation;
    line->ensurePolished();
    const int width = std::min(kLocationTextWidth, line->maximumWidth() - kLocationInsets);
    line->setText(elideTextMiddle(location, line->font(), width));
}

void GeneralSetting::updateCacheLabel(bool underline)
{
    m_shownCacheBytes = webCacheSize();
    const QString size = megabytes(m_shownCacheBytes / kBytesPerMb);
    const QString linkText = QCoreApplication::translate("QObject", "clear now>");
    const QString link = QString::fromLatin1(underline ? kLinkUnderlined : kLinkPlain)
                             .arg(AppColor::instance()->appAccentText(), linkText);
    // One substitution pass: a translated piece may not fill another's place.
    // The joining comma is the language's own (Japanese and Chinese use a
    // full-width one), so the whole line is translated, not just its words.
    //: %1 the cache size, %2 the words "of cache", %3 the "clear now>" link
    const QString text = tr("%1 MB %2, %3").arg(size, QCoreApplication::translate("QObject", "of cache"), link);
    m_ui->claear_label->setText(m_cacheLineTemplate.arg(text));
}

bool GeneralSetting::isChanged()
{
    return m_location != m_savedLocation || m_autoStart != m_savedAutoStart;
}

void GeneralSetting::save()
{
    if (m_location != m_savedLocation) {
        StoragePath::instance()->setGlobalLocation(m_location);
        m_savedLocation = m_location;
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                          QStringLiteral("id"), QStringLiteral("Setting"));
    }
    if (m_autoStart != m_savedAutoStart) {
        Config::instance()->setAutoSysStartup(m_autoStart);
        m_savedAutoStart = m_autoStart;
    }
}

void GeneralSetting::onChangeLocationBtnClicked()
{
    const QString chosen = FolderChooser::choose(this, tr("Select Save Location"), m_location);
    if (chosen.isEmpty())
        return;
    m_location = QDir::toNativeSeparators(chosen);
    setLocationText(m_location);
    QTimer::singleShot(300, this, [this] { m_ui->settingDownloadLocation->repaint(); });
    save();
}

void GeneralSetting::onAutoSystemStartup(bool)
{
    const bool on = m_ui->autoStartup->isChecked();
    // Switching off when there is no entry to remove has nothing left to do.
    const bool done = setAutoStart(on)
        || (!on && !AutoStartEntry::exists(QCoreApplication::applicationFilePath()));
    if (!done) {
        // The box shows what the session will really do, and the stored
        // choice stays what it was.
        const bool blocked = m_ui->autoStartup->blockSignals(true);
        m_ui->autoStartup->setChecked(m_savedAutoStart);
        m_ui->autoStartup->blockSignals(blocked);
        m_autoStart = m_savedAutoStart;
        const QRect area(m_ui->tip_wd->mapToGlobal(QPoint(0, 0)), m_ui->tip_wd->size());
        AutoCloseFailedBox::showMessage(tr("The startup setting could not be changed."), area, m_ui->tip_wd, false);
        return;
    }
    m_autoStart = on;
    save();
}

void GeneralSetting::onShowAdult(bool checked)
{
    if (checked)
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_hide_adult"), QString(),
                                          QString());
    m_showAdult = !checked;
    Config::instance()->setShowAdult(m_showAdult);
    hideAdult(checked);
}

std::unique_ptr<OpenFrameWebview> GeneralSetting::newClearDataDialog(QWidget *owner)
{
    auto dialog = std::make_unique<OpenFrameWebview>(owner, true);
    dialog->loadUrl(QString::fromLatin1(kClearDataPage), false);
    dialog->setParent(nullptr, dialog->windowFlags());
    // The size of the page's question, in the frame of the other dialogs.
    dialog->frameAsCard(kClearDataDialogSize);
    return dialog;
}

void GeneralSetting::onClearWebCache()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("set_clear_cache"));
    // The page keeps no reference: the dialog goes when its modal run ends.
    std::unique_ptr<OpenFrameWebview> dialog = newClearDataDialog(this);
    // Over the main window's middle (the settings sit over it too); a
    // window of its own, it would otherwise go where the window manager
    // puts new windows.
    dialog->placeCentredOver(g_mainWindow ? g_mainWindow : window());
    dialog->exec();
}

void GeneralSetting::clearCacheAndReport()
{
    updateCacheLabel(false);
    const qint64 before = m_shownCacheBytes;
    QPointer<GeneralSetting> self(this);
    onClearWebCache();
    // The settings dialog may have gone during the modal run.
    if (!self)
        return;
    // What the line showed before the click, less what is left.
    const qint64 after = webCacheSize();
    showCleanedToast(std::max(0.0, before / kBytesPerMb - after / kBytesPerMb));
    if (self)
        updateCacheLabel(!m_ui->claear_label->underMouse());
}

void GeneralSetting::showCleanedToast(double cleanedMb)
{
    const QRect area(m_ui->tip_wd->mapToGlobal(QPoint(0, 0)), m_ui->tip_wd->size());
    AutoCloseMessageBox::showMessage(tr("%1 MB of cache cleaned.").arg(megabytes(cleanedMb)), area, m_ui->tip_wd, 0,
                                     kCleanedToastMs, true, true);
}

bool GeneralSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->claear_label) {
        switch (event->type()) {
        case QEvent::Enter:
            updateCacheLabel(false);
            break;
        case QEvent::Leave:
            updateCacheLabel(true);
            break;
        case QEvent::MouseButtonPress:
            // The modal run starts once the press has been handled, so no
            // event of the label is still on the stack while it lasts.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                QMetaObject::invokeMethod(this, &GeneralSetting::clearCacheAndReport, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void GeneralSetting::resizeEvent(QResizeEvent *event)
{
    QPushButton *button = m_ui->settingChangeLocation;
    const int textWidth = textPixelWidth(button->text(), button->font());
    button->setFixedWidth(textWidth < 80 ? 96 : textWidth + 30);
    QFrame::resizeEvent(event);
}

void GeneralSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
