#pragma once

#include <QMainWindow>

class QSharedMemory;

// The product window. Placeholder body: the product window with its web
// application, title bar and tray replaces it; the close path and the
// single-instance hand-over are the ones the program keeps.
class VelkoraMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VelkoraMainWindow(QWidget *parent = nullptr);
    ~VelkoraMainWindow() override;

    // The single-instance segment, handed over by start-up; not watched.
    QSharedMemory *m_sharedMemory = nullptr;

public slots:
    // A later start asked for this window: restore it when minimised, else
    // bring it to the front. A window hidden in the tray stays hidden.
    void onRaiseRequested();
    // Ends the program through the normal exit path (a termination signal).
    void onQuitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void runExitSequence();
    bool m_quitting = false;
};
