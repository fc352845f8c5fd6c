/*
 * Turns lines of addresses into library items and parse requests, using a format table that the
 * opener sets with setFormats(). The format slot copies the selected row into m_mediaType,
 * m_qualities and m_qualityValue, and the quality slot refreshes the value; onDownloadClicked()
 * reads these fields, not the combos. Until a table with a known type has been set, m_mediaType is
 * 0 and Download does nothing. A search, list or Instagram address on the first accepted line ends
 * the dialog through sSearchUrl. Otherwise each distinct address not yet downloading gets a
 * library item first, then a request keyed by that item's insert_time.
 */
#include "paste/ParseWindow.h"

#include "ui_ParseWindow.h"

#include "app/FileHelpers.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "dialogs/DialogForms.h"
#include "engine/DataManage.h"
#include "paste/PasteCommon.h"
#include "store/Config.h"
#include "widgets/StdMessageBox.h"

#include <QDebug>
#include <QEvent>
#include <QJsonObject>
#include <QSet>

namespace {
constexpr int kDragZone = 70;
}

ParseWindow::ParseWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::parseWindow())
{
    // setWindowFlags() replaces the whole set, so the flags already chosen by BaseDialog are
    // joined with the popup flag.
    setWindowFlags(windowFlags() | Qt::Popup);
    DialogForms::build(this, m_ui, kDragZone, 16);
    setTitle(tr("Parse URL"));
    // The id selector keeps the picture on this one frame; a sheet without it would also reach the
    // child widgets.
    baseMainFrame->setStyleSheet(
        QStringLiteral("QFrame#baseMainFrame{background-image: url(:/image/parse_window_bg.png);}"));

    // The notice stays blank until setNoticeLink() supplies a text.
    m_ui->parseNoticeLink->hide();
    m_ui->parseNoticeLink_2->setText(QStringLiteral(" "));
    m_ui->widget_10->hide();

    m_saveFolder = StoragePath::instance()->currentLocationNative();
    setLocationText(m_saveFolder);

    connect(m_ui->parseDownloadBtn, &QPushButton::clicked, this, &ParseWindow::onDownloadClicked);
    connect(m_ui->parseNoticeLink, &StdLabel::sClicked, this, &ParseWindow::onNoticeLinkClicked);
    connect(m_ui->parseFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ParseWindow::onFormatIndexChange);
    connect(m_ui->parseQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ParseWindow::onQualityIndexChange);
    connect(m_ui->parseLocationBtn, &QPushButton::clicked, this, &ParseWindow::onLocationBtnClicked);
    connect(m_ui->parseUrlTextEdit, &QTextEdit::textChanged, this, &ParseWindow::onUrlTextEditChanged);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ParseWindow::onClose);
    m_ui->parseHideThumbnailsLabel->installEventFilter(this);
    m_ui->parseSubtitlesCheckLabel->installEventFilter(this);

    updateHeightForSource();
}

ParseWindow::~ParseWindow()
{
    delete m_ui;
}

void ParseWindow::setFormats(QJsonArray formatList)
{
    // Stored before the combo is touched, because filling it already runs onFormatIndexChange():
    // clear() reports -1 if there were rows, and the first addItem() on an empty combo selects row
    // 0. The slot must find the new table by then.
    m_formats = formatList;
    m_ui->parseFormatCombo->clear();
    for (const QJsonValue &format : qAsConst(m_formats))
        m_ui->parseFormatCombo->addItem(format.toObject().value(QStringLiteral("name")).toString());
    m_ui->parseFormatCombo->setCurrentIndex(0);
}

void ParseWindow::setSourceKind(QString kind)
{
    m_sourceKind = kind;
    updateHeightForSource();
}

void ParseWindow::updateHeightForSource()
{
    const bool instagram = m_sourceKind == QLatin1String("instagram");
    m_ui->optionsWidget->setVisible(!instagram);
    m_ui->saveFolderWidget->setVisible(!instagram);
    // The shadow margin comes off twice, for top and bottom: a margin of 10 gives 520, or 327 for
    // Instagram.
    resize(width(), (instagram ? 347 : 540) - 2 * droppedShadowMargin());
}

void ParseWindow::setTitleText(QString text)
{
    setTitle(text);
    m_ui->parseTipsLabel->setText(text);
}

void ParseWindow::setNoticeLink(QString text, QString link)
{
    m_sourceLink = link;
    m_ui->parseNoticeLink->setText(text);
    m_ui->parseNoticeLink->show();
    m_ui->parseNoticeLink_2->setText(text.isEmpty() ? QStringLiteral(" ") : QStringLiteral(">"));
}

void ParseWindow::setAdultLink(bool adult)
{
    m_adultLink = adult;
}

void ParseWindow::setUrlPlaceholder(QString text)
{
    m_ui->parseUrlTextEdit->setPlaceholderText(text);
}

void ParseWindow::setAdvancedTitleHidden(bool hidden)
{
    m_ui->label_4->setVisible(!hidden);
}

void ParseWindow::setSubtitlesOptionHidden(bool hidden)
{
    m_ui->parseSubtitlesCheck->setVisible(!hidden);
    m_ui->parseSubtitlesCheckLabel->setVisible(!hidden);
}

void ParseWindow::setSubtitlesChecked(bool checked)
{
    m_ui->parseSubtitlesCheck->setChecked(checked);
}

void ParseWindow::setHideThumbnailsOptionVisible(bool visible)
{
    m_ui->parseHideThumbnails->setVisible(visible);
    m_ui->parseHideThumbnailsLabel->setVisible(visible);
}

void ParseWindow::setSiteFilterEnabled(bool enabled)
{
    m_siteFilterEnabled = enabled;
}

void ParseWindow::setSiteFilter(QJsonArray filter)
{
    m_siteFilter = filter;
}

void ParseWindow::onClose()
{
    reject();
}

void ParseWindow::onNoticeLinkClicked()
{
    // The adult flag wins over the address given to setNoticeLink().
    PasteCommon::openNotice(m_adultLink, m_sourceLink);
    close();
}

void ParseWindow::onUrlTextEditChanged()
{
    // The button stays enabled; an address is checked on Download.
}

void ParseWindow::setLocationText(QString folder)
{
    PasteCommon::showFolder(m_ui->parseLocationEdit, folder);
}

void ParseWindow::onLocationBtnClicked()
{
    PasteCommon::changeSaveFolder(this, tr("Select Save Location"), m_ui->parseLocationEdit, m_saveFolder);
}

void ParseWindow::onFormatIndexChange(int index)
{
    const bool found = index >= 0 && index < m_formats.size();
    if (!found) {
        PasteCommon::listQualities(m_ui->parseQualityCombo, QJsonArray());
        return;
    }
    const QJsonObject format = m_formats.at(index).toObject();
    m_qualities = format.value(QStringLiteral("quality")).toArray();
    // A type that is not known gives 0 and leaves the previous media type in place, although the
    // quality list is still replaced.
    if (const int type = PasteCommon::mediaTypeOf(format))
        m_mediaType = type;
    PasteCommon::listQualities(m_ui->parseQualityCombo, m_qualities);
    // Video and audio take their first row; photos the first row up to the
    // largest size.
    int limit = 0;
    if (m_mediaType == 1 || m_mediaType == 2)
        limit = m_qualities.isEmpty() ? 0 : PasteCommon::qualityValueAt(m_qualities, 0);
    else if (m_mediaType == 3)
        limit = 65535;
    // Video rows 1080, 720 give a limit of 1080, and row 0 passes because 1080 <= 1080. Photo rows
    // 70000, 2048 give row 1.
    m_qualityIndex = PasteCommon::pickQualityRow(m_qualities, std::nullopt, limit);
    // The fields are set here rather than left to onQualityIndexChange(): listQualities() fills
    // the combo with its signals held and leaves it on row 0, so selecting row 0 below changes
    // nothing and calls no slot. If no row qualifies, the previous value stays.
    if (m_qualityIndex != -1) {
        m_lastQualityIndex = m_qualityIndex;
        m_qualityValue = PasteCommon::qualityValueAt(m_qualities, m_qualityIndex);
    }
    m_ui->parseQualityCombo->setCurrentIndex(m_qualityIndex);
}

void ParseWindow::onQualityIndexChange(int index)
{
    PasteCommon::takeQualityRow(m_ui->parseQualityCombo, m_qualities, index, m_lastQualityIndex, m_qualityValue);
}

void ParseWindow::showMessage(const QString &text)
{
    StdMessageBox box(this);
    box.setText(text);
    box.setOkText(tr("OK"));
    box.exec();
}

void ParseWindow::onDownloadClicked()
{
    qDebug() << "Download ";
    // Without a selected format there is nothing to ask the engine for.
    if (m_mediaType == 0)
        return;
    QString folder = StoragePath::storagePath();
    // A folder other than the default is created before a request names it as its target.
    if (m_saveFolder != folder) {
        makePath(m_saveFolder);
        folder = m_saveFolder;
    }
    const QString text = m_ui->parseUrlTextEdit->toPlainText();
    if (text.isEmpty())
        return;

    QStringList lines;
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        // One address per line; trimming also drops a carriage return left over from the split.
        const QString line = part.trimmed();
        if (line.isEmpty() || !isValidUrl(line))
            continue;
        if (!m_siteFilterEnabled) {
            lines.append(line);
            continue;
        }
        // A line passes when it contains a filter entry, compared with case; an empty filter lets
        // none through. A line matching two entries is appended twice, which the pending set evens
        // out below.
        for (const QJsonValue &site : qAsConst(m_siteFilter)) {
            if (line.contains(site.toString()))
                lines.append(line);
        }
    }
    if (lines.isEmpty()) {
        showMessage(tr("Please use a valid URL"));
        return;
    }
    const QString first = lines.first();
    if (isSearchListUrl(first) || isInstagramUrl(first)) {
        // The signal goes out before the two fields are set, so a directly connected slot must
        // take the address from the argument. The fields are for the opener once the dialog has
        // ended.
        emit sSearchUrl(first);
        m_searchHandedOver = true;
        m_searchUrl = first;
        accept();
        return;
    }

    // The set removes duplicates while lines keeps the order. For A, B, A the set holds A and B;
    // the first A is removed and considered, then B, and the second A finds nothing to remove.
    // Search and Instagram addresses after the first line never enter the set and are passed over.
    QSet<QString> pending;
    for (const QString &line : qAsConst(lines)) {
        if (!isSearchListUrl(line) && !isInstagramUrl(line))
            pending.insert(line);
    }
    const bool subtitlesChecked = m_ui->parseSubtitlesCheck->isChecked();
    const bool hideThumbnails = m_ui->parseHideThumbnails->isChecked();
    const PasteCommon::MediaValues media = PasteCommon::mediaValues(m_mediaType);
    Config *config = Config::instance();
    QString subtitleLang = config->getSettingsSubtitleLanguage();
    QString subtitleFormat;
    if (subtitleLang == QLatin1String("none"))
        subtitleLang.clear();
    else
        subtitleFormat = config->getSettingsSubtitleFormat();
    qDebug("[Download] %d %d %d", m_qualityValue, subtitlesChecked, hideThumbnails);

    DataManage *manager = DataManage::instance();
    QStringList taken;
    for (const QString &line : qAsConst(lines)) {
        if (!pending.remove(line))
            continue;
        if (!manager->isDownloading(line, QString(), media.ext, m_qualityValue))
            taken.append(line);
    }
    // The refusal shows when nothing is left. If some addresses remain, those already downloading
    // are dropped without a message.
    if (taken.isEmpty()) {
        showMessage(tr("Please do not download repeatedly"));
        return;
    }
    for (const QString &url : qAsConst(taken)) {
        const LibraryItemPtr item = manager->insertLibrary(QString(), QString(), m_qualityValue, 0,
                                                           hideThumbnails ? 1 : 0, url, 0, QString(), QString(),
                                                           url, media.ext, folder, media.bits, 1, QString(), false,
                                                           QString());
        // An address that gets no item is skipped, and the rest of the list still goes on.
        if (!item)
            continue;
        PasteCommon::parseUrl(media.engineKind, url, m_qualityValue, subtitleFormat, subtitleLang, folder,
                              QString::number(item->insert_time));
    }
    PasteCommon::flyBall();
    accept();
    qDebug() << "Parse Window end";
}

bool ParseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a label toggles its check box. The event is still handed to the base class, so
    // the label sees it too.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->parseHideThumbnailsLabel)
            m_ui->parseHideThumbnails->toggle();
        else if (watched == m_ui->parseSubtitlesCheckLabel)
            m_ui->parseSubtitlesCheck->toggle();
    }
    return BaseDialog::eventFilter(watched, event);
}
