#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSharedPointer>

class CefViewWidget;
class SearchPage;
struct SearchListSharedState;

// The search results host: nine search pages, one per site, at most one of
// them visible (the pages show and hide themselves on the search worker's
// signals), the one preview player that every row of every page shares and
// the shared row state that carries it. GUI thread only.
class SearchPages : public QFrame
{
    Q_OBJECT
public:
    explicit SearchPages(QWidget *parent = nullptr);
    ~SearchPages() override;

    // The page of a site type (0 to 8), or null.
    SearchPage *page(int siteType) const;
    // In the order of the host's column.
    QList<SearchPage *> pages() const { return m_pages; }
    QSharedPointer<SearchListSharedState> sharedState() const { return m_sharedState; }
    CefViewWidget *playerView() const { return m_playerView; }

    // The site and drop-down index of a source key; any other key gives the
    // YouTube page and index 0.
    static void sourceOfKey(const QString &key, int *siteType, int *index);

private slots:
    void onUseSource(const QString &source);

private:
    QList<SearchPage *> m_pages;
    QSharedPointer<SearchListSharedState> m_sharedState;
    QPointer<QWidget> m_player;
    QPointer<CefViewWidget> m_playerView;
};
