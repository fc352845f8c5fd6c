#pragma once

#include "shell/UpgradeWindowDrag.h"

#include <QDialog>

class QTextBrowser;

// The forced update: no version number, the release notes and "Update",
// which runs the forced installer window. It cannot be closed: Esc and the
// system close do nothing, and its cross asks whether to quit the program.
class UpgradeForce10Dlg : public UpgradeDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit UpgradeForce10Dlg(QWidget *parent = nullptr);

    // Takes the version and shows nothing of it.
    void setVersion(const QString &version);
    void setRemark(const QString &remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTextBrowser *m_releaseNotesText = nullptr;
};

// The exit question of the forced update windows: true when the user chose
// to quit ("YES", or closing the box).
bool askQuitForcedUpdate(QWidget *parent, const char *context);
