// Each window family switched to German, Japanese and Polish: its labels
// leave the English source, and a text in a label of fixed width fits it.
#include "tests/support/TestServer.h"

#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "search/SearchTitlesWd.h"
#include "settings/SettingDialog.h"
#include "shell/VelkoraMainTitleWd.h"
#include "web/CefBridge.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The English texts that the given language translates to something else
// in every context (a word such as "Download" can stay as it is in one).
QSet<QString> translatedSources(const QString &code)
{
    QSet<QString> changed;
    QSet<QString> kept;
    QFile file(QStringLiteral(VELKORA_TEST_SOURCE_DIR "/resources/translations/%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return changed;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            if (finished && !text.isEmpty() && text != source)
                changed.insert(source);
            else
                kept.insert(source);
        }
    }
    return changed - kept;
}

QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    return QString();
}

struct Shown
{
    QPointer<QWidget> widget;
    QString name;
    QString english;
};

QVector<Shown> shownTexts(QWidget *root)
{
    QVector<Shown> out;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        const QString text = textOf(w);
        if (!text.trimmed().isEmpty())
            out.append({w, w->objectName(), text});
    }
    return out;
}

void switchTo(const QString &code)
{
    LinkTranslatorManage::instance()->load(code);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The texts of the family that the language translates must all have
// changed, and (unless its menus carry the texts) at least one must exist;
// texts in widgets of fixed width must fit. A family that sets its texts
// once at construction is built again in the new language and compared by
// object name.
void checkFamily(const QVector<Shown> &before, const QString &code, QWidget *rebuilt = nullptr,
                 bool requireChange = true)
{
    const QSet<QString> translated = translatedSources(code);
    QVERIFY(!translated.isEmpty());
    int changed = 0;
    QStringList unchanged;
    QStringList tooWide;
    for (Shown s : before) {
        if (rebuilt)
            s.widget = s.name.isEmpty() ? nullptr : rebuilt->findChild<QWidget *>(s.name);
        if (!s.widget)
            continue;
        const QString now = textOf(s.widget);
        if (translated.contains(s.english)) {
            if (now == s.english)
                unchanged << s.widget->objectName() + QStringLiteral(": ") + s.english;
            else
                ++changed;
        }
        const bool fixedWidth = s.widget->minimumWidth() == s.widget->maximumWidth();
        auto *label = qobject_cast<QLabel *>(s.widget.data());
        const bool wraps = label && label->wordWrap();
        const bool rich = Qt::mightBeRichText(now);
        if (fixedWidth && !wraps && !rich && s.widget->isVisibleTo(s.widget->window())) {
            const int width = s.widget->fontMetrics().horizontalAdvance(now);
            if (width > s.widget->width())
                tooWide << QStringLiteral("%1: \"%2\" %3 px in %4 px")
                               .arg(s.widget->objectName(), now)
                               .arg(width)
                               .arg(s.widget->width());
        }
    }
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QStringLiteral("; "))));
    if (requireChange)
        QVERIFY2(changed > 0, "no label of the family is translated");
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral("; "))));
}

QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void productTitleBarAndMenu_data();
    void productTitleBarAndMenu();
    void settingsDialog_data();
    void settingsDialog();
    void searchHeader_data();
    void searchHeader();

private:
    void languages();
    TestServer m_server;
};

void TestTranslatedWindows::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    CefBridge::createInstance(nullptr);
}

void TestTranslatedWindows::cleanup()
{
    switchTo(QStringLiteral("en"));
}

void TestTranslatedWindows::languages()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("ja") << QStringLiteral("ja");
    QTest::newRow("pl") << QStringLiteral("pl");
}

void TestTranslatedWindows::productTitleBarAndMenu_data()
{
    languages();
}

void TestTranslatedWindows::productTitleBarAndMenu()
{
    QFETCH(QString, code);
    switchTo(QStringLiteral("en"));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new VelkoraMainTitleWd(&window);
    bar->setFixedHeight(48);
    layout->addWidget(bar);
    layout->addStretch();
    window.resize(1280, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bar->onOptBtnClicked();
    QVERIFY(bar->optionMenu());
    const QStringList englishMenu = actionTexts(bar->optionMenu());
    bar->optionMenu()->close();
    const QVector<Shown> before = shownTexts(bar);

    switchTo(code);
    checkFamily(before, code, nullptr, false);
    bar->onOptBtnClicked();
    QVERIFY(bar->optionMenu());
    const QStringList translatedMenu = actionTexts(bar->optionMenu());
    QCOMPARE(translatedMenu.size(), englishMenu.size());
    for (int i = 0; i < englishMenu.size(); ++i)
        QVERIFY2(translatedMenu.at(i) != englishMenu.at(i), qPrintable(englishMenu.at(i)));
    bar->optionMenu()->close();
}

void TestTranslatedWindows::settingsDialog_data()
{
    languages();
}

void TestTranslatedWindows::settingsDialog()
{
    QFETCH(QString, code);
    switchTo(QStringLiteral("en"));
    QVector<Shown> before;
    {
        SettingDialog english(nullptr);
        english.show();
        QVERIFY(QTest::qWaitForWindowExposed(&english));
        before = shownTexts(&english);
    }
    // The dialog keeps the texts it was built with while it is open.
    switchTo(code);
    SettingDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    checkFamily(before, code, &dialog);
}

void TestTranslatedWindows::searchHeader_data()
{
    languages();
}

void TestTranslatedWindows::searchHeader()
{
    QFETCH(QString, code);
    switchTo(QStringLiteral("en"));
    QWidget parent;
    parent.resize(1000, 200);
    SearchTitlesWd bar(&parent);
    bar.resize(1000, 168);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QVector<Shown> before = shownTexts(&bar);
    switchTo(code);
    checkFamily(before, code);
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translated_windows.moc"
