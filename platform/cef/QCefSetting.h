#pragma once

#include <QColor>

// Per-view browser settings. The frame rate only matters to an off-screen
// renderer and is kept as given; the others are applied by QCefView.
class QCefSetting
{
public:
    QCefSetting() = default;

    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }

    void setWindowlessFrameRate(int rate) { m_windowlessFrameRate = rate; }
    int windowlessFrameRate() const { return m_windowlessFrameRate; }

    // Scripts may read and write the clipboard; QCefView grants it only to
    // pages its owner trusts.
    void setJavascriptAccessClipboard(bool on) { m_javascriptAccessClipboard = on; }
    bool javascriptAccessClipboard() const { return m_javascriptAccessClipboard; }

    // Scripts may open windows without a user gesture (window.open on load).
    // Off, a page opens new windows only from a click or key press.
    void setJavascriptCanOpenWindows(bool on) { m_javascriptCanOpenWindows = on; }
    bool javascriptCanOpenWindows() const { return m_javascriptCanOpenWindows; }

private:
    QColor m_backgroundColor = Qt::white;
    int m_windowlessFrameRate = 30;
    bool m_javascriptAccessClipboard = false;
    bool m_javascriptCanOpenWindows = true;
};
