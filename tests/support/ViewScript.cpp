/*
 * Starts the script under a context name of its own, then polls a signal spy until a result with
 * that name arrives.
 */
#include "tests/support/ViewScript.h"

#include "platform/cef/QCefView.h"

#include <QSignalSpy>

QVariant evalInView(QCefView *view, const QString &script)
{
    static int counter = 0;
    const QString context = QStringLiteral("probe%1").arg(++counter);
    QSignalSpy results(view, &QCefView::reportJavascriptResult);
    view->executeJavascriptWithResult(QCefView::MainFrameID, script, QString(), context);
    for (int i = 0; i < 100; ++i) {
        // Results of other scripts in the view land in the same spy; the context tells them apart.
        for (const QList<QVariant> &result : qAsConst(results)) {
            if (result.at(2).toString() == context)
                return result.at(3);
        }
        results.wait(100);
    }
    return QStringLiteral("no result");
}
