/*
 * Builds the tip's form inside the frame of the dialog base and closes the tip from either button
 * or on a loss of focus. Because the form is set up on baseMainFrame, its window title lands there
 * and has to be copied to the dialog, at construction and again after each language change.
 */
#include "widgets/PasteTips.h"

#include "ui_PasteTips.h"
#include "widgets/WindowLook.h"

#include <QFrame>

PasteTips::PasteTips(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PasteTips)
{
    setTitleVisible(false);
    m_ui->setupUi(baseMainFrame);
    setWindowTitle(baseMainFrame->windowTitle());
    fitToMainFrame();
    setBorderRadius(5);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    setFocus();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &PasteTips::onCloseClicked);
    connect(m_ui->pastetips_gotitBtn, &QPushButton::clicked, this, &PasteTips::onGotItClicked);
}

PasteTips::~PasteTips()
{
    delete m_ui;
}

void PasteTips::onGotItClicked()
{
    close();
}

void PasteTips::onCloseClicked()
{
    close();
}

void PasteTips::retranslate()
{
    m_ui->retranslateUi(baseMainFrame);
    setWindowTitle(baseMainFrame->windowTitle());
}

void PasteTips::focusOutEvent(QFocusEvent *event)
{
    // Skips the dialog base's own focus-out handling.
    QWidget::focusOutEvent(event);
    close();
}

void PasteTips::changeEvent(QEvent *event)
{
    // A language change ends here; other changes go straight to QWidget, past the dialog base.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
