#pragma once

#include "widgets/BaseDialog.h"

#include <QString>

namespace Ui {
class PlaylistBox;
}

// Asks whether an address that points at a clip inside a playlist is to be
// downloaded with its whole playlist (exec() returns 1) or alone (0, also
// when the box is closed any other way). It downloads nothing itself.
class PlaylistBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit PlaylistBox(QWidget *parent = nullptr);
    ~PlaylistBox() override;

    // One address: shows it as a link. Empty: several such addresses, so the
    // link hides and the message speaks of several links.
    void setUrl(QString url);

public slots:
    void onUrlTextClicked();

private:
    Ui::PlaylistBox *m_ui;
    QString m_url;
};
