#pragma once

#include <QString>
#include <QVariant>

class QCefView;

// Runs a script in the view's main frame and waits up to 10 s for its
// result; "no result" when none came back.
QVariant evalInView(QCefView *view, const QString &script);
