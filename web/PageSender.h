#pragma once

#include <QMetaType>
#include <QString>

// Who sent a page message: the view's identity and the origin the view
// showed when the call arrived (read natively, never taken from the page).
struct PageSender
{
    int pageId = -1;
    int pageType = -1;
    QString origin;
    // Registered as an app view (the program's own pages) rather than a tab.
    bool appView = false;
};

Q_DECLARE_METATYPE(PageSender)
