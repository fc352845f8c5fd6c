#include "search/RequestLoginWd.h"

#include "app/AppInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The texts belong to the form's context; callers mark each one for lupdate.
QString formText(const char *source)
{
    return QCoreApplication::translate("RequestLoginWdClass", source);
}

QLabel *addCentredLabel(QWidget *page, QVBoxLayout *layout, const char *name, const QString &style)
{
    auto *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

void addPicture(QWidget *page, QVBoxLayout *layout, const char *holderName, const char *layoutName,
                const char *labelName)
{
    auto *holder = new QWidget(page);
    holder->setObjectName(QLatin1String(holderName));
    holder->setFixedHeight(155);
    auto *row = new QHBoxLayout(holder);
    row->setObjectName(QLatin1String(layoutName));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(holder);
    picture->setObjectName(QLatin1String(labelName));
    picture->setFixedSize(160, 155);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/noFind.png")));
    row->addWidget(picture);
    layout->addWidget(holder);
}

} // namespace

RequestLoginWd::RequestLoginWd(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    // Bound to the prompt: a prompt gone within the delay never runs it.
    QTimer::singleShot(kBrandTextsDelayMs, this, &RequestLoginWd::updateBrandTexts);
    connect(m_loginBtn, &QPushButton::clicked, this, [this] { emit sLogin(); });
}

void RequestLoginWd::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RequestLoginWdClass"));
    resize(600, 553);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);

    const QString title20 = QStringLiteral("\nfont-size: 20px;\nfont-weight: 600;\n\n");
    const QString text16 = QStringLiteral("\nfont-size: 16px;\nfont-weight: 400;\n\n");

    auto *loginPage = new QWidget(m_stack);
    loginPage->setObjectName(QStringLiteral("loginPage"));
    auto *loginLayout = new QVBoxLayout(loginPage);
    loginLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    loginLayout->setSpacing(0);
    loginLayout->setContentsMargins(0, 0, 0, 0);
    loginLayout->addItem(new QSpacerItem(20, 80, QSizePolicy::Minimum, QSizePolicy::Expanding));
    addPicture(loginPage, loginLayout, "widget_2", "horizontalLayout", "label_4");
    loginLayout->addSpacing(48);
    m_title = addCentredLabel(loginPage, loginLayout, "label", title20);
    loginLayout->addSpacing(16);
    m_label2 = addCentredLabel(loginPage, loginLayout, "label_2", text16);
    loginLayout->addSpacing(10);
    m_label3 = addCentredLabel(loginPage, loginLayout, "label_3", text16);
    loginLayout->addSpacing(10);
    m_mixcloud = addCentredLabel(loginPage, loginLayout, "mixcloudLab", text16);
    loginLayout->addSpacing(28);
    auto *buttonHolder = new QWidget(loginPage);
    buttonHolder->setObjectName(QStringLiteral("widget"));
    buttonHolder->setMinimumHeight(48);
    auto *buttonRow = new QHBoxLayout(buttonHolder);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_loginBtn = new QPushButton(buttonHolder);
    m_loginBtn->setObjectName(QStringLiteral("loginBtn"));
    m_loginBtn->setFixedSize(220, 48);
    buttonRow->addWidget(m_loginBtn);
    loginLayout->addWidget(buttonHolder);
    loginLayout->addItem(new QSpacerItem(20, 80, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(loginPage);

    const QString noAccessTitle = QStringLiteral("font-family: Poppins;\nfont-size: 20px;\nfont-weight: 600;\n\n");
    const QString noAccessText = QStringLiteral("font-family: Poppins;\nfont-size: 16px;\nfont-weight: 400;\n\n");
    auto *noAccessPage = new QWidget(m_stack);
    noAccessPage->setObjectName(QStringLiteral("noAccessPage"));
    auto *noAccessLayout = new QVBoxLayout(noAccessPage);
    noAccessLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    noAccessLayout->setSpacing(0);
    noAccessLayout->setContentsMargins(0, 0, 0, 0);
    noAccessLayout->addItem(new QSpacerItem(20, 121, QSizePolicy::Minimum, QSizePolicy::Expanding));
    addPicture(noAccessPage, noAccessLayout, "widget_3", "horizontalLayout_3", "label_8");
    noAccessLayout->addSpacing(48);
    m_label7 = addCentredLabel(noAccessPage, noAccessLayout, "label_7", noAccessTitle);
    noAccessLayout->addSpacing(16);
    m_label5 = addCentredLabel(noAccessPage, noAccessLayout, "label_5", noAccessText);
    noAccessLayout->addSpacing(10);
    m_label6 = addCentredLabel(noAccessPage, noAccessLayout, "label_6", noAccessText);
    noAccessLayout->addItem(new QSpacerItem(20, 121, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(noAccessPage);

    retranslateUi();
    m_stack->setCurrentIndex(0);
}

void RequestLoginWd::retranslateUi()
{
    m_title->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass", "This content is private or unavailable")));
    m_label2->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass",
                                                 "Please authorize to unlock downloads of age-restricted")));
    m_label3->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass",
                                                 "videos, Watch Later, Liked videos, and other private content.")));
    m_mixcloud->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass",
                                                   "After logging in, please search again to access the content.")));
    m_loginBtn->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass", "Login")));
    m_label7->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass", "No access to this content")));
    m_label5->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass",
                                                 "Please kindly ask the uploader to grant you access, and")));
    m_label6->setText(formText(QT_TRANSLATE_NOOP("RequestLoginWdClass", "then you can download it.")));
}

QLabel *RequestLoginWd::label(const char *objectName) const
{
    return findChild<QLabel *>(QLatin1String(objectName));
}

void RequestLoginWd::setPage(bool login)
{
    m_stack->setCurrentIndex(login ? 0 : 1);
}

void RequestLoginWd::setTitle(const QString &text)
{
    m_title->setText(text);
}

void RequestLoginWd::setTexts(const QString &first, const QString &second)
{
    m_label5->setText(first);
    m_label6->setText(second);
    m_label6->show();
}

void RequestLoginWd::setMixcloudVisible(bool visible)
{
    m_mixcloud->setVisible(visible);
}

void RequestLoginWd::updateBrandTexts()
{
    if (AppInfo::instance()->appName() != QLatin1String("Wexalo"))
        return;
    m_label2->setText(tr("Authorize TikTok to enable in-app search and unlock downloads"));
    m_label3->setText(tr("of favorites, liked videos, and private content."));
    m_label5->setText(tr("You can only download your own Favorites."));
    m_label6->hide();
}

void RequestLoginWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateBrandTexts();
        return;
    }
    QWidget::changeEvent(event);
}
