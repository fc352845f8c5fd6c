/*
 * Builds a two-page prompt in code: a log-in page with a button, and a page for content the user
 * has no access to. Both begin with the same picture and three labels made by addPageHead. The
 * constructor builds the widgets, fills in the general texts and starts a timer that may replace
 * some of them for one brand. Callers choose the page and overwrite texts through the setters, and
 * a click on the button leaves as the sLogin signal. A language change runs the general texts and
 * then the brand texts again, in that order, because the second overwrite the first.
 */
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
    // The context is a fixed string and not the class name that tr() uses, so a translation is
    // found only under this context. Without one, translate gives back the source text.
    return QCoreApplication::translate("RequestLoginWdClass", source);
}

// Adds the label at the end of the layout, so the order of the calls is the order on the page. The
// object name is what label() searches by.
QLabel *addCentredLabel(QWidget *page, QVBoxLayout *layout, const char *name, const QString &style)
{
    auto *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    // Texts set later show as written; nothing in them is read as markup.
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
    // The holder may grow as wide as the page while the picture stays 160 by 155. Added without an
    // alignment, it sits in the middle of the row.
    row->addWidget(picture);
    layout->addWidget(holder);
}

// The object names of a page's head, as the form gives them.
struct HeadNames
{
    // setupUi fills these by position, so the order of the fields matters: on the log-in page the
    // fifth name, "label_4", goes to the picture and the sixth, "label", to the title.
    const char *page;
    const char *layout;
    const char *holder;
    const char *row;
    const char *picture;
    const char *title;
    const char *first;
    const char *second;
};

// Lets setupUi go on below the head and keep the labels in its members. The pointers own nothing;
// the widgets belong to the page.
struct PageHead
{
    QWidget *page;
    QVBoxLayout *layout;
    QLabel *title;
    QLabel *first;
    QLabel *second;
};

// What both pages begin with: stretching room above, the picture, the
// title and two lines of text. The page then goes on below it.
PageHead addPageHead(QStackedWidget *stack, const HeadNames &names, int roomAbove, const QString &titleStyle,
                     const QString &textStyle)
{
    // The stack as parent gives the page an owner but does not yet make it one of the stack's
    // pages; that happens with addWidget in setupUi.
    auto *page = new QWidget(stack);
    page->setObjectName(QLatin1String(names.page));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(names.layout));
    // With no spacing of its own, the layout shows exactly the gaps added by hand below.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(20, roomAbove, QSizePolicy::Minimum, QSizePolicy::Expanding));
    addPicture(page, layout, names.holder, names.row, names.picture);
    layout->addSpacing(48);
    QLabel *title = addCentredLabel(page, layout, names.title, titleStyle);
    layout->addSpacing(16);
    QLabel *first = addCentredLabel(page, layout, names.first, textStyle);
    layout->addSpacing(10);
    QLabel *second = addCentredLabel(page, layout, names.second, textStyle);
    return {page, layout, title, first, second};
}

} // namespace

RequestLoginWd::RequestLoginWd(QWidget *parent)
    : QWidget(parent)
{
    // Comes first because the connection below needs m_loginBtn, which is null until the form is
    // built.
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

    const PageHead login = addPageHead(m_stack,
                                       {"loginPage", "verticalLayout_2", "widget_2", "horizontalLayout", "label_4",
                                        "label", "label_2", "label_3"},
                                       80, title20, text16);
    QWidget *loginPage = login.page;
    QVBoxLayout *loginLayout = login.layout;
    m_title = login.title;
    m_label2 = login.first;
    m_label3 = login.second;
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
    // Same height and policy as the room above the picture, so spare height is shared between the
    // two and the content stays in the middle.
    loginLayout->addItem(new QSpacerItem(20, 80, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The order of the two addWidget calls fixes the page numbers setPage relies on: log-in is 0,
    // no access is 1.
    m_stack->addWidget(loginPage);

    const QString noAccessTitle = QStringLiteral("font-family: Poppins;\nfont-size: 20px;\nfont-weight: 600;\n\n");
    const QString noAccessText = QStringLiteral("font-family: Poppins;\nfont-size: 16px;\nfont-weight: 400;\n\n");
    const PageHead noAccess = addPageHead(m_stack,
                                          {"noAccessPage", "verticalLayout_3", "widget_3", "horizontalLayout_3",
                                           "label_8", "label_7", "label_5", "label_6"},
                                          121, noAccessTitle, noAccessText);
    m_label7 = noAccess.title;
    m_label5 = noAccess.first;
    m_label6 = noAccess.second;
    noAccess.layout->addItem(new QSpacerItem(20, 121, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(noAccess.page);

    // Runs after both pages are built, as it writes to labels on each of them.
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

// Searches the whole tree under the prompt by object name, "label_7" for the no-access title for
// instance, and gives null when no label has that name.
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

// Changes the two lines of the no-access page; the lines of the log-in page have no setter.
void RequestLoginWd::setTexts(const QString &first, const QString &second)
{
    m_label5->setText(first);
    m_label6->setText(second);
    // updateBrandTexts may have hidden this line, so a new text has to bring it back.
    m_label6->show();
}

void RequestLoginWd::setMixcloudVisible(bool visible)
{
    m_mixcloud->setVisible(visible);
}

// Overwrites general texts in place, so it has to run after retranslateUi. For any other
// application name it changes nothing.
void RequestLoginWd::updateBrandTexts()
{
    if (AppInfo::instance()->appName() != QLatin1String("Wexalo"))
        return;
    m_label2->setText(tr("Authorize TikTok to enable in-app search and unlock downloads"));
    m_label3->setText(tr("of favorites, liked videos, and private content."));
    m_label5->setText(tr("You can only download your own Favorites."));
    // The brand's text for this page fits in the line above, and the general second line would no
    // longer follow from it.
    m_label6->hide();
}

void RequestLoginWd::changeEvent(QEvent *event)
{
    // Handled fully here and not passed on to QWidget; every other change event goes to the base
    // class.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateBrandTexts();
        return;
    }
    QWidget::changeEvent(event);
}
