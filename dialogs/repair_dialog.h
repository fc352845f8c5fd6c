#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class repair_dialogClass;
}

// The notice about repairs of video-site downloads, filled from the remote
// configuration: a progress notice while downloads are being repaired, and
// once afterwards a completion notice whose link leads to support. The
// setting "youtubeupdate" remembers that a progress notice was built. The
// caller runs exec() only when initContent() returned true.
class repair_dialog : public QDialog
{
    Q_OBJECT
public:
    explicit repair_dialog(QWidget *parent = nullptr);
    ~repair_dialog() override;

    // Fills title, content and button; false (and nothing changed) when
    // there is no notice to show.
    bool initContent();

    // The text of the first pair of curly braces, without them; empty when
    // there is none.
    static QString getLinkText(const QString &text);
    // The text with every brace group replaced by replacement, taken
    // literally.
    static QString replaceLinkText(const QString &text, const QString &replacement);

public slots:
    void contectLink(const QString &link);

private:
    void initStyle();

    Ui::repair_dialogClass *m_ui;
};
