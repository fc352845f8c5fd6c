#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class OpenFrameWebview;

namespace Ui {
class generalSettingFrame;
}

// The General page of the settings dialog: the download folder, start with
// the desktop session, the adult-sites switch of the brands that offer it,
// and the size of the browser cache with the way to clear it. Each change is
// stored the moment it is made; save() stores whatever is still pending.
class GeneralSetting : public QFrame
{
    Q_OBJECT
public:
    explicit GeneralSetting(QWidget *parent = nullptr);
    ~GeneralSetting() override;

    // Whether the folder or the start-up choice differs from what is stored.
    virtual bool isChanged();
    // Stores the folder, then the start-up choice, when they differ.
    virtual void save();

    // The "Clear browsing data" dialog, loaded and framed, not yet placed
    // or shown.
    static std::unique_ptr<OpenFrameWebview> newClearDataDialog(QWidget *owner);

public slots:
    void onChangeLocationBtnClicked();
    void onAutoSystemStartup(bool checked);
    void onShowAdult(bool checked);
    void onClearWebCache();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void initStyle();
    // Measures the cache folder anew; the link is underlined while the
    // pointer is away from the line.
    void updateCacheLabel(bool underline);
    // Opens the clear-data page and, once it closed, tells what was freed.
    void clearCacheAndReport();
    void showCleanedToast(double cleanedMb);
    void setLocationText(const QString &location);

    Ui::generalSettingFrame *m_ui;
    QString m_savedLocation;
    QString m_location;
    bool m_showAdult = true;
    bool m_savedAutoStart = false;
    bool m_autoStart = false;
    QString m_cacheLineTemplate;
    // The cache size the line shows, in bytes.
    qint64 m_shownCacheBytes = 0;
};
