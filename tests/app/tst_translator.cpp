/*
 * Checks language switching through the LinkTranslatorManage singleton: the texts, the reported
 * code, the listeners and the default locale after a load, a failed load and a release. The
 * singleton keeps its language from one test to the next, so each test that uses it loads the code
 * it starts from. unknownName() is the probe that shows which translation is in force, and
 * Listener counts the callbacks a load makes and notes the text seen during them.
 */
#include "app/AppConfig.h"
#include "app/LanguageNotify.h"
#include "app/LinkTranslatorManage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// Without a matching translation Qt returns the source text, so the result names the state:
// UNBEKANNT for de, INCONNU for fr, SCONOSCIUTO for it, UNKNOWN after a release.
QString unknownName()
{
    return QCoreApplication::translate("NetworkErrorCode", "UNKNOWN");
}

// A listener that counts its callbacks; it can also remove another one
// while it is being called back.
class Listener : public LanguageNotify
{
public:
    explicit Listener(bool registerNow = true)
    {
        // With false the manager never learns of the object, which gives the tests a listener that
        // must not be called.
        if (registerNow)
            registerLanguageNotify();
    }
    void languageChanged() override
    {
        ++calls;
        // Read inside the callback, so seen proves that the new texts are already in force when
        // listeners are told.
        seen = unknownName();
        if (victim) {
            delete victim;
            // Cleared so that a second callback does not delete the same object again.
            victim = nullptr;
        }
    }
    int calls = 0;
    QString seen;
    Listener *victim = nullptr;
};

} // namespace

class tst_Translator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLanguageLoads_data();
    void everyLanguageLoads();
    void cycle_data();
    void cycle();
    void emptyCodeLoadsEnglish();
    void failedLoadKeepsTexts();
    void listenersRetranslate();
    void listenerRemovedDuringNotifyIsSkipped();
    void releaseTranslator();
    void defaultLocaleFollows_data();
    void defaultLocaleFollows();
    void translationsCarryNoJoiners();
};

void tst_Translator::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void tst_Translator::everyLanguageLoads_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh", "zh-cn", "zh-tw"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_Translator::everyLanguageLoads()
{
    QFETCH(QString, code);
    QTranslator translator;
    // Loaded directly first, which tells a missing language file apart from a failure in the
    // manager.
    QVERIFY(translator.load(QStringLiteral(":/ts/%1.qm").arg(code)));
    LinkTranslatorManage::instance()->load(code);
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), code);
}

void tst_Translator::cycle_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    // The cycle wraps between ja and en: forward from ja gives en, back from en gives ja. From
    // zh-cn or the empty code a step forward gives en and a step back gives ja.
    QTest::newRow("en") << "en" << "it" << "ja";
    QTest::newRow("ja") << "ja" << "en" << "nl";
    QTest::newRow("zh-cn") << "zh-cn" << "en" << "ja";
    QTest::newRow("empty") << "" << "en" << "ja";
}

void tst_Translator::cycle()
{
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    LinkTranslatorManage *manager = LinkTranslatorManage::instance();

    manager->load(current);
    QCOMPARE(manager->currentLanguage(), current);
    QCOMPARE(manager->nextLanguage(), next);
    QCOMPARE(manager->currentLanguage(), next);

    // nextLanguage() has switched the language, so the starting code is loaded again before the
    // step back.
    manager->load(current);
    QCOMPARE(manager->previousLanguage(), previous);
    QCOMPARE(manager->currentLanguage(), previous);
}

void tst_Translator::emptyCodeLoadsEnglish()
{
    LinkTranslatorManage *manager = LinkTranslatorManage::instance();
    manager->load(QStringLiteral("de"));
    manager->load(QString());
    QCOMPARE(manager->currentLanguage(), QString());
    // The English file rewords a source text.
    QCOMPARE(QCoreApplication::translate("NetworkErrorCode", "HTTP2 STREAM ERROY"),
             QStringLiteral("HTTP2 STREAM ERROR"));
}

void tst_Translator::failedLoadKeepsTexts()
{
    LinkTranslatorManage *manager = LinkTranslatorManage::instance();
    manager->load(QStringLiteral("de"));
    QCOMPARE(unknownName(), QStringLiteral("UNBEKANNT"));

    // Built after the German load, so its count covers the failed load alone.
    Listener listener;
    manager->load(QStringLiteral("xyz"));
    QCOMPARE(manager->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(unknownName(), QStringLiteral("UNBEKANNT"));
    QCOMPARE(listener.calls, 0);

    // The cycle tries a code and reports it even when nothing changes.
    manager->load(QStringLiteral("fr"));
    QCOMPARE(unknownName(), QStringLiteral("INCONNU"));
}

void tst_Translator::listenersRetranslate()
{
    LinkTranslatorManage *manager = LinkTranslatorManage::instance();
    Listener first;
    Listener notYetBuilt(false);
    {
        // Registered and destroyed before the loads below, which must not call it any more.
        Listener gone;
        Q_UNUSED(gone)
    }
    manager->load(QStringLiteral("de"));
    manager->load(QStringLiteral("it"));
    QCOMPARE(first.calls, 2);
    QCOMPARE(first.seen, QStringLiteral("SCONOSCIUTO"));
    QCOMPARE(notYetBuilt.calls, 0);
    QVERIFY(!manager->removeListener(&notYetBuilt));
}

void tst_Translator::listenerRemovedDuringNotifyIsSkipped()
{
    auto *first = new Listener;
    // On the heap, because first's callback deletes it in the middle of the notification.
    auto *second = new Listener;
    first->victim = second;
    LinkTranslatorManage::instance()->load(QStringLiteral("de"));
    // second was destroyed by first's callback and never called.
    QCOMPARE(first->calls, 1);
    QVERIFY(!first->victim);
    delete first;
}

void tst_Translator::releaseTranslator()
{
    LinkTranslatorManage *manager = LinkTranslatorManage::instance();
    manager->load(QStringLiteral("de"));
    manager->releaseTranslator();
    QCOMPARE(unknownName(), QStringLiteral("UNKNOWN"));
    // Loading the code that was in force before the release must install its texts again, not be
    // skipped as unchanged.
    manager->load(QStringLiteral("de"));
    QCOMPARE(unknownName(), QStringLiteral("UNBEKANNT"));
}

void tst_Translator::defaultLocaleFollows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    // AnyCountry marks a row whose country is not compared, since QLocale fills in a default
    // country for a bare language.
    QTest::newRow("en") << "en" << QLocale::English << QLocale::AnyCountry;
    QTest::newRow("empty") << "" << QLocale::English << QLocale::AnyCountry;
    QTest::newRow("de") << "de" << QLocale::German << QLocale::AnyCountry;
    QTest::newRow("ja") << "ja" << QLocale::Japanese << QLocale::AnyCountry;
    QTest::newRow("zh-tw") << "zh-tw" << QLocale::Chinese << QLocale::Taiwan;
}

// Qt's own widgets write dates and numbers in the default locale: it
// follows the interface, not the system.
void tst_Translator::defaultLocaleFollows()
{
    QFETCH(QString, code);
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Country, country);
    LinkTranslatorManage::instance()->load(code);
    QCOMPARE(QLocale().language(), language);
    if (country != QLocale::AnyCountry)
        QCOMPARE(QLocale().country(), country);
    // A failed load keeps it.
    LinkTranslatorManage::instance()->load(QStringLiteral("xyz"));
    QCOMPARE(QLocale().language(), language);
}

// The translator gives texts as written: window titles, tray texts and
// texts for pages carry no invisible marks.
void tst_Translator::translationsCarryNoJoiners()
{
    LinkTranslatorManage::instance()->load(QStringLiteral("ja"));
    const QString text = QCoreApplication::translate("DownloadCompleteTips", "File download completed.");
    // English is put back before the checks, because a failed QVERIFY leaves the function at once.
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    QVERIFY(text.startsWith(QStringLiteral("ファイル")));
    QVERIFY2(!text.contains(QChar(0x2060)), qPrintable(text));
}

QTEST_GUILESS_MAIN(tst_Translator)
#include "tst_translator.moc"
