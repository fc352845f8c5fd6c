/*
 * Builds a title bar whose three buttons show their icon and text through child labels, and turns
 * hover and clicks on them into signals. The enter and leave signals of Button swap the icon and
 * restyle the label, since a QPushButton:hover rule does not apply to a QLabel. Source and filter
 * ask for their lists on hover as well as on click, while batch waits for a click. A change of
 * language sets texts again and refits the batch button.
 */
#include "search/SearchTitleWd.h"

#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "widgets/Button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

// The form's width of the batch button.
constexpr int kBatchButtonWidth = 159;

// The parent widget owns the label, the layout only places it. The style goes on the label itself,
// so it wins over sheets inherited from the button and the frame.
QLabel *addLabel(QWidget *parent, QHBoxLayout *layout, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    layout->addWidget(label);
    return label;
}

// Passing the button to the constructor installs the layout on it, which is how changeEvent gets
// the batch button's layout back through layout().
QHBoxLayout *buttonLayout(Button *button, const char *name)
{
    auto *layout = new QHBoxLayout(button);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(9);
    return layout;
}

} // namespace

SearchTitleWd::SearchTitleWd(QWidget *parent)
    : QFrame(parent)
{
    // Has to run first, because everything after it uses the buttons and labels created there.
    setupUi();
    setCursor(Qt::ArrowCursor);
    languageChanged();
    const AppColor *colors = AppColor::instance();
    // Appended to the sheet already there instead of replacing it. The arguments go in order: %1
    // is the border, %2 the hover background, %3 the hover text and %4 the text at rest.
    m_batchBtn->setStyleSheet(m_batchBtn->styleSheet()
                              + QStringLiteral("QPushButton {background: #FFFFFF; border: 1px solid %1; border-radius: "
                                               "8px; font-size: 14px; color: %4; }QPushButton:hover { background: "
                                               "%2; color: %3; }")
                                    .arg(colors->appButton(), colors->appButtonHover(), colors->appButtonText(),
                                         colors->appAccentText()));
    // Run once as if the pointer had just left: this gives the batch label its first style, which
    // setupUi leaves unset.
    onBatchBtnLeave();
    connect(m_batchBtn, &Button::sEnter, this, &SearchTitleWd::onBatchBtnEnter);
    connect(m_batchBtn, &Button::sLeave, this, &SearchTitleWd::onBatchBtnLeave);
    connect(m_batchBtn, &QPushButton::clicked, this, &SearchTitleWd::onBatchBtnClicked);
    connect(m_sourceBtn, &Button::sEnter, this, &SearchTitleWd::onSourceBtnEnter);
    connect(m_sourceBtn, &Button::sLeave, this, &SearchTitleWd::onSourceBtnLeave);
    connect(m_sourceBtn, &QPushButton::clicked, this, &SearchTitleWd::onSourceBtnClicked);
    connect(m_filterBtn, &Button::sEnter, this, &SearchTitleWd::onFilterBtnEnter);
    connect(m_filterBtn, &Button::sLeave, this, &SearchTitleWd::onFilterBtnLeave);
    connect(m_filterBtn, &QPushButton::clicked, this, &SearchTitleWd::onFilterBtnClicked);
    registerLanguageNotify();
}

void SearchTitleWd::setupUi()
{
    setObjectName(QStringLiteral("SearchTitleWd"));
    setWindowTitle(tr("Form"));
    resize(605, 56);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // With no selector this background also reaches the child widgets, so the labels below set
    // background: none to let their button show through.
    setStyleSheet(QStringLiteral("background: #F5F5F5;"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(24, 8, 24, 8);

    m_sourceBtn = new Button(this);
    m_sourceBtn->setObjectName(QStringLiteral("search_title_source_btn"));
    m_sourceBtn->setMinimumSize(125, 28);
    m_sourceBtn->setCursor(Qt::PointingHandCursor);
    // The button's own text colour is fully transparent; the visible title is the label laid over
    // it.
    m_sourceBtn->setStyleSheet(QStringLiteral(
        "QPushButton\n{\nbackground: #F5F5F5;\nborder: 1px solid #9C9C9C;\nborder-radius: 14px;\n\nfont-size: "
        "14px;\nfont-family: \"Open Sans\";\n\ncolor: rgba(255,255,255,0.0);\n}\n"));
    layout->addWidget(m_sourceBtn);
    QHBoxLayout *sourceLayout = buttonLayout(m_sourceBtn, "horizontalLayout_6");
    m_sourceTitle = addLabel(m_sourceBtn, sourceLayout, "sourceBtnTitle",
                             QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: "
                                            "#333333;\nbackground: none;"));
    m_sourceTitle->setAlignment(Qt::AlignCenter);
    m_sourceTitle->setText(tr("YouTube"));
    m_sourceIcon = addLabel(m_sourceBtn, sourceLayout, "sourceBtnIcon",
                            QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: "
                                           "#51B1F3;\nbackground: none;"));
    m_sourceIcon->setFixedSize(11, 11);
    m_sourceIcon->setScaledContents(true);
    m_sourceIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down@2x.png")));

    m_filterBtn = new Button(this);
    m_filterBtn->setObjectName(QStringLiteral("search_title_filter_btn"));
    m_filterBtn->setMinimumSize(102, 32);
    m_filterBtn->setCursor(Qt::PointingHandCursor);
    m_filterBtn->setIconSize(QSize(18, 18));
    m_filterBtn->setStyleSheet(QStringLiteral(
        "QPushButton\n{\nborder: 0;\n\nfont-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: "
        "#585858;\n}\nQPushButton:hover\n{\ncolor: #51B1F3;\n}"));
    layout->addWidget(m_filterBtn);
    QHBoxLayout *filterLayout = buttonLayout(m_filterBtn, "horizontalLayout_5");
    m_filterIcon = addLabel(m_filterBtn, filterLayout, "filterBtnIcon", QStringLiteral("background: none;"));
    m_filterIcon->setFixedSize(18, 18);
    m_filterIcon->setScaledContents(true);
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter@2x.png")));
    m_filterTitle = addLabel(m_filterBtn, filterLayout, "filterBtnTitle",
                             QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans Semibold\";\n\ncolor: "
                                            "#585858;\nbackground: none;"));
    m_filterTitle->setText(tr("Filters"));

    layout->addStretch();

    m_batchBtn = new Button(this);
    m_batchBtn->setObjectName(QStringLiteral("search_title_batch_btn"));
    m_batchBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_batchBtn->setMinimumSize(kBatchButtonWidth, 40);
    m_batchBtn->setCursor(Qt::PointingHandCursor);
    m_batchBtn->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_batchBtn);
    QHBoxLayout *batchLayout = buttonLayout(m_batchBtn, "horizontalLayout_51");
    m_batchIcon = addLabel(m_batchBtn, batchLayout, "batchBtnIcon", QStringLiteral("background: none;"));
    m_batchIcon->setFixedSize(14, 14);
    m_batchIcon->setScaledContents(true);
    m_batchIcon->setPixmap(QPixmap(QStringLiteral(":/image/batch_download@2x.png")));
    m_batchTitle = new QLabel(m_batchBtn);
    m_batchTitle->setObjectName(QStringLiteral("batchBtnTitle"));
    m_batchTitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_batchTitle->setAlignment(Qt::AlignCenter);
    m_batchTitle->setText(tr("Batch Download"));
    batchLayout->addWidget(m_batchTitle);
}

void SearchTitleWd::setFilterBtnVisible(bool visible)
{
    m_filterBtn->setVisible(visible);
}

void SearchTitleWd::setSourceBtnVisible(bool visible)
{
    // Asking for true may still leave the button hidden when hideUser is set, while false hides it
    // in either case.
    m_sourceBtn->setVisible(visible && !AppInfo::instance()->hideUser());
}

void SearchTitleWd::onBatchBtnEnter()
{
    m_batchIcon->setPixmap(QPixmap(QStringLiteral(":/image/Download@2x.png")));
    m_batchTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppColor::instance()->appButtonText()));
}

void SearchTitleWd::onBatchBtnLeave()
{
    m_batchIcon->setPixmap(QPixmap(QStringLiteral(":/image/batch_download@2x.png")));
    m_batchTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppColor::instance()->appAccentText()));
}

void SearchTitleWd::onBatchBtnClicked()
{
    emit sShowBatchList();
}

void SearchTitleWd::onSourceBtnEnter()
{
    m_sourceIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down_blue@2x.png")));
    m_sourceTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppColor::instance()->appAccentText()));
    // Hovering alone opens the source list; the list closes itself.
    m_sourceBtn->setFocus();
    emit sShowSourceList(true);
}

// Restores the look and sends nothing. Moving the pointer from the button into the opened list
// also counts as leaving the button, so a request to hide sent from here would close the list
// under the user.
void SearchTitleWd::onSourceBtnLeave()
{
    m_sourceIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down@2x.png")));
    m_sourceTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #333333; background: none;"));
}

void SearchTitleWd::onSourceBtnClicked()
{
    emit sShowSourceList(true);
}

void SearchTitleWd::onFilterBtnEnter()
{
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter_active@2x.png")));
    m_filterTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppColor::instance()->appAccentText()));
    // Focus moves before the signal goes out, so a directly connected slot can pass the focus on
    // without having it taken back.
    m_filterBtn->setFocus();
    emit sShowFilterList(true);
}

void SearchTitleWd::onFilterBtnLeave()
{
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter@2x.png")));
    m_filterTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #585858; background: none;"));
}

void SearchTitleWd::onFilterBtnClicked()
{
    // Hover has already asked for the list, so the click matters when the list has closed while
    // the pointer stayed on the button.
    emit sShowFilterList(true);
}

void SearchTitleWd::leaveEvent(QEvent *event)
{
    // Sent when the pointer leaves the whole bar; moving onto one of its child buttons does not
    // count as leaving it.
    emit sSearchTitleLeaveEvent();
    QFrame::leaveEvent(event);
}

void SearchTitleWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QFrame::changeEvent(event);
        return;
    }
    m_filterTitle->setText(tr("Filters"));
    m_batchTitle->setText(tr("Batch Download"));
    // As wide as its icon and text, never narrower than the form's button.
    m_batchTitle->ensurePolished();
    // The layout caches its size hint, so it is invalidated to count the new text. Polishing the
    // label beforehand makes the font of its style sheet the one that is measured.
    QLayout *inner = m_batchBtn->layout();
    if (inner)
        inner->invalidate();
    // A hint of 140 gives 159 and a hint of 200 gives 200; without a layout the width is 159. The
    // fixed width is set anew for each language, so the button shrinks back when the next one has
    // shorter words.
    m_batchBtn->setFixedWidth(qMax(kBatchButtonWidth, inner ? inner->sizeHint().width() : 0));
}
