#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>

// The speed-up switch: the engine tasks that may run faster, and the one
// mode that applies to all of them. Lives on the GUI thread.
class HightSpeedManage : public QObject
{
    Q_OBJECT
public:
    static HightSpeedManage *instance();

    bool isEnabled() const { return m_enabled; }
    bool hasTask(int id);
    void addTask(int id);
    void removeTask(int id);
    void toggle();
    void applyToAll(bool on);

signals:
    // After every toggle and every account-state announcement.
    void sStateChanged();

public slots:
    void startHightSpeed();
    void stopHightSpeed();
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    void onUserInfoUpdate(int type);

private:
    HightSpeedManage();

    QMutex m_taskMutex;
    QMap<int, bool> m_tasks; // id -> speed-up applied since registration
    bool m_enabled = false;
};
