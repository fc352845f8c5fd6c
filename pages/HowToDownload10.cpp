/*
 * Builds a modal help card over a dimmed backdrop and fits its wording to the product name. The
 * constructor depends on its order: buildForm creates and names the widgets, the style code finds
 * the pictures by those names, and updateTexts picks the captions last. A language change runs
 * updateTexts again; it and the setters write to the same labels, so the later call wins. The
 * three click slots end in close(), which also destroys the dialog, and the help link emits its
 * signal first.
 */
#include "pages/HowToDownload10.h"

#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "pages/HelpOverlay.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Goes into the step pictures' file names, so it must match the names in the resources.
const char kBrandKey[] = "velkora";

// Compares the whole name, case included, and stops at the first match; an empty list gives false.
bool oneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// QT_TRANSLATE_NOOP only marks these texts for extraction; tr() translates them when they are
// shown. The context given here must stay the class name, because tr() looks under that.
const char kS1[] =
    QT_TRANSLATE_NOOP("HowToDownload10",
                      "Search by username, hashtag, or any term related to the topic you are interested in.");
const char kS2[] =
    QT_TRANSLATE_NOOP("HowToDownload10",
                      "Search by keywords or paste URLs. Then, click on the Search button.");
const char kS3[] =
    QT_TRANSLATE_NOOP("HowToDownload10",
                      "Type songs, artists, albums, or lyrics. Then, click on the Search button.");
const char kT1a[] =
    QT_TRANSLATE_NOOP("HowToDownload10",
                      "Tip 1. Click \"MP3\" or \"MP4\" button to download directly according to your Settings.");
const char kT1b[] =
    QT_TRANSLATE_NOOP("HowToDownload10",
                      "Tip 1. Click \"MP4\" or \"MP3\" button to download directly according to your Settings.");
const char kT2[] =
    QT_TRANSLATE_NOOP("HowToDownload10",
                      "Tip 2. Click \"Download\" button to select formats and quality, and download.");
const char kH[] = QT_TRANSLATE_NOOP("HowToDownload10",
                                   "<html><head/><body><p>Have question? Go to <span "
                                   "style=\"text-decoration: underline;\">Help Center</span> &gt;</p></body></html>");

} // namespace

HowToDownload10::HowToDownload10(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setModal(true);
    // close() then schedules the dialog's deletion, so it must be created with new and a pointer
    // to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    HelpOverlay::coverMainWindow(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    WindowLook::keepBackdrop(this);

    m_gotIt->setStyleSheet(QStringLiteral("QPushButton#howtodownload_gotitBtn{ background: %1; border-radius:8px; "
                                          "font-size:16px; font-weight:460; color: %3;}"
                                          "QPushButton#howtodownload_gotitBtn:hover { background: %2; }")
                               .arg(AppColor::accent(), AppColor::accentHover(),
                                    AppColor::instance()->appButtonText()));
    setStyleSheet(QStringLiteral("QWidget#background { border-radius: 8px; background-color: %1; }")
                      .arg(QLatin1String(HelpOverlay::cardColour())));
    for (int i = 0; i < 3; ++i) {
        // The names must match those buildForm sets; findChild returns null for an unknown name
        // and the next line would crash.
        auto *picture = m_background->findChild<QWidget *>(QStringLiteral("HowToDownload_%1").arg(i + 1));
        // For i = 0 this gives :/image/HowToDownload_1_velkora.png.
        picture->setStyleSheet(
            QStringLiteral("border-image:url(:/image/HowToDownload_%1_%2.png)").arg(i + 1).arg(QLatin1String(kBrandKey)));
    }
    connect(m_closeBtn, &QPushButton::clicked, this, &HowToDownload10::onCloseClicked);
    connect(m_gotIt, &QPushButton::clicked, this, &HowToDownload10::onGotItClicked);
    connect(m_help, &StdLabel::sClicked, this, &HowToDownload10::onHelpClicked);
    updateTexts();
}

HowToDownload10::~HowToDownload10() = default;

void HowToDownload10::buildForm()
{
    setObjectName(QStringLiteral("HowToDownload10"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(50, 11, 50, 11);
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setFixedSize(924, 538);
    m_background->setAttribute(Qt::WA_StyledBackground, true);
    layout->addWidget(m_background, 0, Qt::AlignCenter);

    m_heading = new QLabel(m_background);
    m_heading->setObjectName(QStringLiteral("label"));
    m_heading->setGeometry(0, 38, 924, 30);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 460; color: #101417;"));

    for (int i = 0; i < 3; ++i) {
        auto *picture = new QWidget(m_background);
        picture->setObjectName(QStringLiteral("HowToDownload_%1").arg(i + 1));
        picture->setAttribute(Qt::WA_StyledBackground, true);
        // Pictures start at x = 32, 332 and 632; the last ends at 892, which leaves the same 32
        // pixels on the right of the 924-wide card.
        picture->setGeometry(32 + 300 * i, 92, 260, 196);
    }
    auto *captions = new QWidget(m_background);
    captions->setObjectName(QStringLiteral("captionRow"));
    // As wide as the picture row: 3 * 260 + 2 * 40 = 860, so each caption sits under its picture.
    // The row starts 6 pixels above the pictures' bottom edge at 288, and the 20-pixel top margin
    // moves the text down to 302.
    captions->setGeometry(32, 282, 860, 130);
    auto *captionLayout = new QHBoxLayout(captions);
    captionLayout->setSpacing(40);
    captionLayout->setContentsMargins(0, 20, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_step[i] = new QLabel(captions);
        m_step[i]->setObjectName(QStringLiteral("howtodl_label%1").arg(i + 1));
        m_step[i]->setMaximumWidth(260);
        m_step[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_step[i]->setWordWrap(true);
        m_step[i]->setStyleSheet(QStringLiteral("font-size: 14px; color: #101417;"));
        captionLayout->addWidget(m_step[i]);
    }

    m_gotIt = new QPushButton(m_background);
    m_gotIt->setObjectName(QStringLiteral("howtodownload_gotitBtn"));
    m_gotIt->setGeometry(355, 412, 214, 40);
    m_gotIt->setCursor(Qt::PointingHandCursor);

    m_closeBtn = new QPushButton(m_background);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(924 - 14 - 13, 13, 14, 14);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_closeBtn->setIconSize(QSize(14, 14));
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);

    auto *helpRow = new QWidget(m_background);
    helpRow->setGeometry(0, 476, 924, 31);
    auto *helpLayout = new QHBoxLayout(helpRow);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    m_help = new StdLabel(helpRow);
    m_help->setObjectName(QStringLiteral("stillHaveQuestionLabel"));
    m_help->setTextFormat(Qt::RichText);
    m_help->setAlignment(Qt::AlignCenter);
    m_help->setCursor(Qt::PointingHandCursor);
    m_help->setStyleSheet(QStringLiteral("font-size: 14px; color: #6B6B6B; line-height: 30px;"));
    helpLayout->addStretch(1);
    helpLayout->addWidget(m_help);
    helpLayout->addStretch(1);

    setWindowTitle(tr("How to download"));
    m_heading->setText(tr("How to Download?"));
    m_gotIt->setText(tr("Got it!"));
    // Step 2 gets no text here, since updateTexts sets it for every product. The step 1 text above
    // matters for a product name in none of that method's lists, which keeps it.
    m_step[0]->setText(tr(kS3));
    m_step[2]->setText(tr(kT2));
}

// The tips first get their common wording; the product name then chooses step 1 and may swap the
// order of MP3 and MP4 in step 2. Wexalo gets kS1 and kT1b, Nimbrel kS2 and kT1b, Tesmaro kS3 and
// kT1a.
void HowToDownload10::updateTexts()
{
    const QString name = AppInfo::instance()->appName();
    m_step[1]->setText(tr(kT1a));
    m_step[2]->setText(tr(kT2));
    m_help->setText(tr(kH));
    if (name == QLatin1String("Wexalo"))
        m_step[0]->setText(tr(kS1));
    else if (oneOf(name, {"Pramquist", "Lorvinta", "HeskelBrix", "Corlimo", "HeskelPlinth", "Tessiva", "Nimbrel"}))
        m_step[0]->setText(tr(kS2));
    else if (oneOf(name, {"Brantoli", "Tesmaro", "Faltrine", "HeskelDrune", "Limbaro"}))
        m_step[0]->setText(tr(kS3));
    if (oneOf(name, {"Wexalo", "Nimbrel", "Corlimo", "HeskelPlinth"}))
        m_step[1]->setText(tr(kT1b));
}

void HowToDownload10::setStep1Text(QString text)
{
    m_step[0]->setText(text);
}

// A text set here lasts until the next language change, when updateTexts writes the standard one
// again.
void HowToDownload10::setStep2Text(QString text)
{
    m_step[1]->setText(text);
}

void HowToDownload10::setStep3Text(QString text)
{
    m_step[2]->setText(text);
}

void HowToDownload10::setHelpText(QString text)
{
    m_help->setText(text);
}

void HowToDownload10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Children paint after their parent, so the dimming lies behind the card.
    HelpOverlay::paintDim(this);
}

void HowToDownload10::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        updateTexts();
        return;
    }
    QDialog::changeEvent(event);
}

void HowToDownload10::onGotItClicked()
{
    close();
}

void HowToDownload10::onCloseClicked()
{
    close();
}

void HowToDownload10::onHelpClicked()
{
    // Emitted before close(), so a directly connected receiver runs while the dialog is still
    // open.
    emit sOpenHelpCenter();
    close();
}
