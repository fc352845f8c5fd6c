#pragma once

// Reads the committed translation files, and checks a window family after a
// language switch: every text that the language translates has left its
// English source, and a text in a widget of fixed width fits it.
#include "app/LinkTranslatorManage.h"
#include "tests/support/TestEnv.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QXmlStreamReader>
#include <QtTest>
#include <QTextDocument>

namespace TranslatedTexts {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation; // the first form of a plural
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList forms; // every form of a plural ("%n song", "%n songs"); empty otherwise
};

inline QVector<Message> readTs(const QString &path, QString *error)
{
    QVector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message();
            current.context = context;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // Text, or one numerusform element per plural form.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.forms << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            current.translation = current.forms.isEmpty() ? text : current.forms.first();
            out.append(current);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return out;
}

// The English texts that the given language translates to something else
// in every context (a word such as "Download" can stay as it is in one).
inline QSet<QString> translatedSources(const QString &code)
{
    QSet<QString> changed;
    QSet<QString> kept;
    QString error;
    const auto messages =
        readTs((TestEnv::sourceDir() + QStringLiteral("/resources/translations/%1.ts")).arg(code), &error);
    for (const Message &m : messages) {
        if (m.type.isEmpty() && !m.translation.isEmpty() && m.translation != m.source)
            changed.insert(m.source);
        else
            kept.insert(m.source);
    }
    return changed - kept;
}

// The text a widget shows; for a combo box, that of its item.
inline QString textOf(QWidget *w, int item = -1)
{
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->itemText(item);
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
    int item = -1; // the item of a combo box
};

// Labels and buttons, and every item of a combo box.
inline QVector<Shown> shownTexts(QWidget *root)
{
    QVector<Shown> out;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                out.append({w, w->objectName(), combo->itemText(i), i});
            continue;
        }
        const QString text = textOf(w);
        if (!text.trimmed().isEmpty())
            out.append({w, w->objectName(), text});
    }
    return out;
}

inline void switchTo(const QString &code)
{
    LinkTranslatorManage::instance()->load(code);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The texts of the family that the language translates must all have
// changed, combo box items too, and (unless its menus carry the texts) at
// least one must exist; texts in widgets of fixed width must fit. A family that sets its texts
// once at construction is built again in the new language and compared by
// object name.
inline void checkFamily(const QVector<Shown> &before, const QString &code, QWidget *rebuilt = nullptr,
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
        const QString now = textOf(s.widget, s.item);
        if (translated.contains(s.english)) {
            if (now == s.english)
                unchanged << s.widget->objectName() + QStringLiteral(": ") + s.english;
            else
                ++changed;
        }
        // A combo box shows one item, elided by the style: only labels and
        // buttons are measured.
        if (s.item >= 0)
            continue;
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

inline QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}

// A title bar with an option menu (onOptBtnClicked, optionMenu), shown in
// English: switches to the language and checks the bar and every entry of
// a newly opened menu. Bars whose own texts are all names need no change.
template <typename Bar>
void checkBarAndMenu(Bar *bar, const QString &code, bool barTextsTranslate)
{
    bar->onOptBtnClicked();
    QVERIFY(bar->optionMenu());
    const QStringList englishMenu = actionTexts(bar->optionMenu());
    bar->optionMenu()->close();
    const QVector<Shown> before = shownTexts(bar);

    switchTo(code);
    checkFamily(before, code, nullptr, barTextsTranslate);
    bar->onOptBtnClicked();
    QVERIFY(bar->optionMenu());
    const QStringList translatedMenu = actionTexts(bar->optionMenu());
    QCOMPARE(translatedMenu.size(), englishMenu.size());
    for (int i = 0; i < englishMenu.size(); ++i)
        QVERIFY2(translatedMenu.at(i) != englishMenu.at(i), qPrintable(englishMenu.at(i)));
    bar->optionMenu()->close();
}

} // namespace TranslatedTexts
