#include "tests/support/TestEnv.h"
#include "tests/support/TranslatedTexts.h"

#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using TranslatedTexts::Message;
using TranslatedTexts::readTs;

namespace {

const QStringList kLanguages = {
    QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
    QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("nl"),
    QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("sv"), QStringLiteral("zh"),
    QStringLiteral("zh-cn"), QStringLiteral("zh-tw")};

QString committedDir()
{
    return TestEnv::sourceDir() + QStringLiteral("/resources/translations");
}

QSet<QString> keysOf(const QVector<Message> &messages)
{
    QSet<QString> keys;
    for (const Message &m : messages)
        keys.insert(m.context + QChar(0x1f) + m.source + QChar(0x1f) + m.comment);
    return keys;
}

QStringList sortedMatches(const QRegularExpression &re, const QString &text, int group = 0)
{
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(group);
    found.sort();
    return found;
}

// What a translation must carry over from its source text.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%L?(?:\\d+|n)"));
    return sortedMatches(re, text);
}

QStringList tags(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("</?([A-Za-z][A-Za-z0-9]*)[^>]*>"));
    QStringList names = sortedMatches(re, text, 1);
    for (QString &n : names)
        n = n.toLower();
    names.sort();
    return names;
}

int mnemonics(const QString &text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        static const QRegularExpression entity(QStringLiteral("^&#?[A-Za-z0-9]+;"));
        if (entity.match(text.mid(i, 12)).hasMatch())
            continue;
        if (i + 1 < text.size() && !text.at(i + 1).isSpace())
            ++count;
    }
    return count;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreCurrent_data();
    void filesAreCurrent();
    void everyEntryTranslated_data();
    void everyEntryTranslated();
    void translationsKeepMarkers_data();
    void translationsKeepMarkers();
    void everyFileLoads_data();
    void everyFileLoads();
    void visibleTextsGoThroughTranslation();

private:
    void languageTable();
    QTemporaryDir m_refreshed;
    QString m_lupdateOutput;
};

void tst_Translations::initTestCase()
{
    QVERIFY(loadAppConfig());
    // Run the project's own refresh over copies: a text added to the code
    // or a form without refreshing the committed files shows up here.
    QVERIFY(m_refreshed.isValid());
    for (const QString &code : kLanguages) {
        const QString name = code + QStringLiteral(".ts");
        QVERIFY2(QFile::copy(committedDir() + QLatin1Char('/') + name, m_refreshed.filePath(name)),
                 qPrintable(name));
    }
    QProcess lupdate;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_TS_DIR"), m_refreshed.path());
    lupdate.setProcessEnvironment(env);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral("bash"),
                  {TestEnv::sourceDir() + QStringLiteral("/scripts/update-translations")});
    QVERIFY(lupdate.waitForFinished(120000));
    m_lupdateOutput = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable(m_lupdateOutput));
}

void tst_Translations::languageTable()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_Translations::filesAreCurrent_data()
{
    languageTable();
}

void tst_Translations::filesAreCurrent()
{
    QFETCH(QString, code);
    QString error;
    const auto committed = readTs(committedDir() + QLatin1Char('/') + code + QStringLiteral(".ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto refreshed = readTs(m_refreshed.filePath(code + QStringLiteral(".ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QSet<QString> have = keysOf(committed);
    const QSet<QString> want = keysOf(refreshed);
    QStringList missing = (want - have).values();
    QStringList stale = (have - want).values();
    missing.sort();
    stale.sort();
    for (QString &s : missing)
        s.replace(QChar(0x1f), QStringLiteral(" | "));
    for (QString &s : stale)
        s.replace(QChar(0x1f), QStringLiteral(" | "));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("run scripts/update-translations; missing: ")
                                           + missing.mid(0, 10).join(QStringLiteral("; "))));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("run scripts/update-translations; no longer in the code: ")
                                         + stale.mid(0, 10).join(QStringLiteral("; "))));
}

void tst_Translations::everyEntryTranslated_data()
{
    languageTable();
}

void tst_Translations::everyEntryTranslated()
{
    QFETCH(QString, code);
    QString error;
    const auto messages = readTs(committedDir() + QLatin1Char('/') + code + QStringLiteral(".ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    // English shows the source texts; its file only rewords a few of them.
    if (code == QLatin1String("en"))
        return;
    QStringList open;
    for (const Message &m : messages) {
        if (!m.type.isEmpty() || m.translation.isEmpty())
            open << m.context + QStringLiteral(" | ") + m.source;
    }
    QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("%1 entries not translated, e.g. ").arg(open.size())
                                        + open.mid(0, 8).join(QStringLiteral("; "))));
}

void tst_Translations::translationsKeepMarkers_data()
{
    languageTable();
}

void tst_Translations::translationsKeepMarkers()
{
    QFETCH(QString, code);
    QString error;
    const auto messages = readTs(committedDir() + QLatin1Char('/') + code + QStringLiteral(".ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList wrong;
    for (const Message &m : messages) {
        if (m.translation.isEmpty())
            continue;
        // Each form of a plural on its own.
        for (const QString &translation : m.forms.isEmpty() ? QStringList{m.translation} : m.forms) {
            QStringList what;
            if (placeholders(m.source) != placeholders(translation))
                what << QStringLiteral("placeholders");
            if (tags(m.source) != tags(translation))
                what << QStringLiteral("tags");
            if ((mnemonics(m.source) > 0) != (mnemonics(translation) == 1) || mnemonics(translation) > 1)
                what << QStringLiteral("mnemonic");
            if (m.source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
                what << QStringLiteral("line breaks");
            if (!what.isEmpty())
                wrong << QStringLiteral("%1 | %2 -> %3 (%4)")
                             .arg(m.context, m.source, translation, what.join(QLatin1Char(',')));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 8).join(QStringLiteral("\n"))));
}

void tst_Translations::everyFileLoads_data()
{
    languageTable();
}

void tst_Translations::everyFileLoads()
{
    QFETCH(QString, code);
    LinkTranslatorManage *manager = LinkTranslatorManage::instance();
    manager->load(QStringLiteral("xx-none")); // a failed load leaves the last language
    manager->load(code);
    QCOMPARE(manager->currentLanguage(), code);

    // The compiled file answers with the committed translations.
    QString error;
    const auto messages = readTs(committedDir() + QLatin1Char('/') + code + QStringLiteral(".ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    int checked = 0;
    for (const Message &m : messages) {
        if (!m.type.isEmpty() || m.translation.isEmpty() || m.translation == m.source || !m.forms.isEmpty())
            continue;
        const QString shown = QCoreApplication::translate(m.context.toUtf8().constData(),
                                                          m.source.toUtf8().constData(),
                                                          m.comment.isEmpty() ? nullptr
                                                                              : m.comment.toUtf8().constData());
        QCOMPARE(shown, m.translation);
        if (++checked == 25)
            break;
    }
    QVERIFY(checked > 0);
}

// A phrase of English written into the code as plain text shows in English
// in every language: each text that reads as words, outside a log line,
// must be one of the known texts that no user reads as the program's own
// (names, stored keys, technical details, the maker's mail and reports).
void tst_Translations::visibleTextsGoThroughTranslation()
{
    const QHash<QString, QString> known{
        {QStringLiteral("Microsoft YaHei"), QStringLiteral("a font")},
        {QStringLiteral("Windows Vista"), QStringLiteral("a system's name")},
        {QStringLiteral("Windows XP"), QStringLiteral("a system's name")},
        {QStringLiteral("Original Audio"), QStringLiteral("the stored key of a choice the lists show translated")},
        {QStringLiteral("All Sites"), QStringLiteral("the stored title of a tab, shown translated")},
        {QStringLiteral("Waiting in queue"), QStringLiteral("a state key; the row shows it translated")},
        {QStringLiteral("duplicate column name"), QStringLiteral("SQLite's error text")},
        {QStringLiteral("select id, path from location where id in "), QStringLiteral("a query")},
        {QStringLiteral("SELECT fileId, title, meta FROM library "), QStringLiteral("a query")},
        {QStringLiteral("SELECT id, what, body FROM owed ORDER BY id"), QStringLiteral("a query")},
        {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("a query")},
        {QStringLiteral("database is locked"), QStringLiteral("SQLite's error text")},
        {QStringLiteral("database table is locked"), QStringLiteral("SQLite's error text")},
        // What a write that waits behind a lock is, for the log: the user is
        // told how many there are, in words of the message's own.
        {QStringLiteral("download progress"), QStringLiteral("a log line")},
        {QStringLiteral("log-in address"), QStringLiteral("a log line")},
        {QStringLiteral("hiding %1 library rows"), QStringLiteral("a log line")},
        {QStringLiteral("library row %1"), QStringLiteral("a log line")},
        {QStringLiteral("setting %1"), QStringLiteral("a log line")},
        {QStringLiteral("download folder %1"), QStringLiteral("a log line")},
        // The language lists name every language in English.
        {QStringLiteral("Spanish, Castilian"), QStringLiteral("a language's name")},
        {QStringLiteral("google analytics measurement id or api secret not set: "), QStringLiteral("a log line")},
        {QStringLiteral("Message sent"), QStringLiteral("a log line")},
        {QStringLiteral("Error posting message: %1"), QStringLiteral("a log line")},
        {QStringLiteral("Help to translate "), QStringLiteral("a mail to the maker")},
        {QStringLiteral("Os Version"), QStringLiteral("a field of a report to the maker")},
        {QStringLiteral("Os Version: "), QStringLiteral("a field of a report to the maker")},
        {QStringLiteral("Developer tools: %1"), QStringLiteral("the debug mode's tool window")},
        {QStringLiteral("CefViewClient bridge"), QStringLiteral("a script's name")},
        {QStringLiteral("exit code %1"), QStringLiteral("a technical detail")},
        {QStringLiteral("too many libraries"), QStringLiteral("a technical detail")},
        {QStringLiteral("no folder is named"), QStringLiteral("a technical detail")},
        {QStringLiteral("it is a link or no folder"), QStringLiteral("a technical detail")},
        {QStringLiteral("it belongs to another account"), QStringLiteral("a technical detail")},
        {QStringLiteral("other accounts may change it"), QStringLiteral("a technical detail")},
        // The reasons a data folder is refused go to the log; the box
        // says it in words of its own.
        {QStringLiteral("every account may rename what it holds"), QStringLiteral("a technical detail")},
        {QStringLiteral("its group may rename what it holds"), QStringLiteral("a technical detail")},
        {QStringLiteral("its access list cannot be read"), QStringLiteral("a technical detail")},
        {QStringLiteral("its access list lets another account rename what it holds"),
         QStringLiteral("a technical detail")},
        {QStringLiteral("its access list lets a group rename what it holds"), QStringLiteral("a technical detail")},
        // Why the picture decoder could not start: a log line.
        {QStringLiteral("not ready in time"), QStringLiteral("a log line")},
        {QStringLiteral("ended before it was ready"), QStringLiteral("a log line")},
        // How a picture decoder ended, and why it could not start: log lines.
        {QStringLiteral("closed its socket and ran on"), QStringLiteral("a log line")},
        {QStringLiteral("exited with status %1"), QStringLiteral("a log line")},
        {QStringLiteral("was stopped by its system-call filter at call %1"), QStringLiteral("a log line")},
        {QStringLiteral("was stopped by its system-call filter at a call it did not report"),
         QStringLiteral("a log line")},
        {QStringLiteral("it could not decode its own test pictures"), QStringLiteral("a log line")},
        {QStringLiteral("it %1 before it was ready"), QStringLiteral("a log line")},
        // Why a store is not opened: a log line.
        {QStringLiteral("the store is no private file of the user's"), QStringLiteral("a log line")},
        {QStringLiteral("the folder %1 above it: %2"), QStringLiteral("a technical detail")},
        {QStringLiteral("it is a link"), QStringLiteral("a technical detail")},
        {QStringLiteral("it is no folder"), QStringLiteral("a technical detail")},
        // Without the resource bundle there is no translation to show.
        {QStringLiteral("Something lost, please reinstall software."), QStringLiteral("the bundle is missing")},
    };
    // A text given as QStringLiteral("..."), QLatin1String("...") or
    // QString::fromUtf8/fromLatin1("..."), and what reads as words.
    static const QRegularExpression literal(
        QStringLiteral("(?:QStringLiteral|QLatin1String|QString::fromUtf8|QString::fromLatin1)\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression words(
        QStringLiteral("^[A-Za-z][A-Za-z'-]+(?:[,;]? +[A-Za-z%][A-Za-z0-9'%-]*)+[ .!?:,]*(?: *%\\d)?$"));
    static const QRegularExpression logs(QStringLiteral("\\b(?:qDebug|qWarning|qInfo|qCritical|sendEvent)\\b"));
    const QStringList folders{QStringLiteral("app"), QStringLiteral("pictures"), QStringLiteral("store"), QStringLiteral("widgets"),
                              QStringLiteral("web"), QStringLiteral("engine"), QStringLiteral("account"),
                              QStringLiteral("dialogs"), QStringLiteral("settings"), QStringLiteral("shell"),
                              QStringLiteral("native"), QStringLiteral("pages"), QStringLiteral("search"),
                              QStringLiteral("paste"), QStringLiteral("player"), QStringLiteral("platform/cef"),
                              QStringLiteral("platform/os")};
    QStringList found;
    int files = 0;
    for (const QString &folder : folders) {
        QDirIterator it(TestEnv::sourceDir() + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                // A log call's text may run on to the next line.
                if (logs.match(lines.at(i)).hasMatch() || (i > 0 && logs.match(lines.at(i - 1)).hasMatch()))
                    continue;
                auto match = literal.globalMatch(lines.at(i));
                while (match.hasNext()) {
                    const QString text = match.next().captured(1);
                    if (words.match(text).hasMatch() && !known.contains(text))
                        found << QStringLiteral("%1:%2: %3").arg(it.fileInfo().fileName()).arg(i + 1).arg(text);
                }
            }
        }
    }
    QVERIFY(files > 100);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("texts shown untranslated: ") + found.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
