#pragma once

#include "shell/UpgradeWindowDrag.h"

#include <QDialog>

class QLabel;
class QPushButton;

// "You're up to date!": the running version, an OK button and a close
// cross on a white rounded card.
class UpgradeLatestVersion : public UpgradeDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit UpgradeLatestVersion(QWidget *parent = nullptr);

    void setVersion(const QString &version);
    QString versionText() const;

public slots:
    void onCloseClicked();

private:
    QLabel *m_versionLabel = nullptr;
};
