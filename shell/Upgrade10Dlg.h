#pragma once

#include "shell/UpgradeWindowDrag.h"

#include <QDialog>

class QTextBrowser;

// The optional update offer: the new version in a sentence, the release
// notes, "Not Now" and "Update". "Update" opens the installer window, or
// brings the open one forward, and closes the offer.
class Upgrade10Dlg : public UpgradeDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit Upgrade10Dlg(QWidget *parent = nullptr);

    void setVersion(const QString &version);
    void setRemark(const QString &remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

private:
    QTextBrowser *m_versionText = nullptr;
    QTextBrowser *m_releaseNotesText = nullptr;
};
