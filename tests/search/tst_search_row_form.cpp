/*
 * Checks the geometry, lazy construction and translation of a search result row by reading its
 * widgets through rowForm() and detailForm(). Three cases use a row on the stack that has received
 * no reply; the last feeds one with subtitles and tracks to open the whole panel. The detail form
 * is null until initDetailInfo() or a reply creates it. Configuration and local search answers
 * must be in place before the first row is made, which initTestCase sees to.
 */
#include "tests/search/RowPanelSupport.h"
#include "tests/search/SearchTestSupport.h"

#include "search/SearchListItemWd.h"
#include "widgets/ButtonV2.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

// The row's form and its detail panel: the collapsed block's measures, the
// panel built once on first use with its fixed block heights, and the
// sample texts that a language switch leaves alone.
class TestSearchRowForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void collapsedBlock();
    void panelBuiltOnceWithFixedBlocks();
    void retranslationKeepsSampleTexts();
    void fullPanelFitsItsBlock();

private:
    // Holds the items that the row constructor takes. fullPanelFitsItsBlock uses a list of its own
    // because it needs one on screen.
    QListWidget m_list;
};

void TestSearchRowForm::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(RowPanelTest::answerSearchesLocally());
}

// Sizes and positions are final only after layout, so the page is shown and waited for before
// anything is measured.
void TestSearchRowForm::collapsedBlock()
{
    // Declared before the row, so the row is destroyed first and leaves its parent. In the other
    // order the page would delete an object that lives on the stack.
    QWidget page;
    page.resize(800, 600);
    SearchListItemWd row(1, new QListWidgetItem(&m_list), nullptr, &page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const SearchListItemWd::RowForm &f = row.rowForm();
    QCOMPARE(row.objectName(), QStringLiteral("SearchListItemWd"));
    QCOMPARE(f.mainBlock->height(), 114);
    // The row is as high as its main block, so the collapsed detail part adds nothing.
    QCOMPARE(row.height(), 114);
    QCOMPARE(f.searchItemSnapshot->size(), QSize(160, 90));
    QCOMPARE(f.batchItemCheckbox->width(), 32);
    QVERIFY(f.batchItemCheckbox->isCheckable());
    QVERIFY(!f.batchItemCheckbox->isChecked());
    QCOMPARE(f.stackedWidget->currentIndex(), 0);
    // No child objects at all means the panel has not been built yet, rather than built and
    // hidden.
    QVERIFY(f.detailBlockWd->children().isEmpty());
    QVERIFY(f.searchItemDescBtn->isHidden());
    // The duration sits in the thumbnail's lower right corner.
    QLabel *duration = f.searchItemDuration;
    // Maps the label's lower right corner into the thumbnail's coordinates. A label of 40 by 20,
    // for instance, must sit at (120, 70) to reach (160, 90).
    QCOMPARE(duration->mapTo(f.searchItemSnapshot, QPoint(duration->width(), duration->height())), QPoint(160, 90));
}

// The second initDetailInfo() must do nothing. The unchanged pointer alone would not show widgets
// added twice to the same block, so the objects below it are counted as well.
void TestSearchRowForm::panelBuiltOnceWithFixedBlocks()
{
    SearchListItemWd row(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    QVERIFY(!row.detailForm());
    row.initDetailInfo();
    const SearchListItemWd::DetailForm *d = row.detailForm();
    QVERIFY(d);
    const int children = row.rowForm().detailBlockWd->findChildren<QObject *>().size();
    row.initDetailInfo();
    QCOMPARE(row.detailForm(), d);
    QCOMPARE(row.rowForm().detailBlockWd->findChildren<QObject *>().size(), children);
    QCOMPARE(row.rowForm().detailBlockWd->objectName(), QStringLiteral("detailBlockWd"));
    // Equal minimum and maximum heights pin the block, so a layout cannot stretch or squeeze it.
    QCOMPARE(d->loadingBlock->minimumHeight(), 85);
    QCOMPARE(d->loadingBlock->maximumHeight(), 85);
    QCOMPARE(d->retryBlock->minimumHeight(), 234);
    QCOMPARE(d->retryBlock->maximumHeight(), 234);
    QCOMPARE(d->detailBlock->minimumHeight(), 357);
    QCOMPARE(d->detailBlock->maximumHeight(), 357);
    // isHidden() is true only for a widget that is itself hidden. isVisible() would be false for
    // all of them here, because the row is never shown.
    for (QFrame *block : {d->descBlock, d->loadingBlock, d->retryBlock, d->detailBlock, d->adBlock})
        QVERIFY(block->isHidden());
}

// The test translator puts brackets around translated texts, so a sample text without brackets was
// not translated. The Download caption changing to "[Download]" shows that the switch really took
// effect.
void TestSearchRowForm::retranslationKeepsSampleTexts()
{
    SearchListItemWd row(1, new QListWidgetItem(&m_list), nullptr, nullptr);
    const SearchListItemWd::RowForm &f = row.rowForm();
    QCOMPARE(f.searchItemIndex->text(), QStringLiteral("011"));
    QCOMPARE(f.searchItemDuration->text(), QStringLiteral("00:00"));
    QCOMPARE(f.searchViewsLabel->text(), QStringLiteral("104M views - 2 years ago"));
    SearchTest::BracketTranslator translator;
    SearchTest::switchLanguage(&translator, true);
    QCOMPARE(f.downloadBtnTitle->text(), QStringLiteral("[Download]"));
    QCOMPARE(f.searchItemIndex->text(), QStringLiteral("011"));
    QCOMPARE(f.searchItemDuration->text(), QStringLiteral("00:00"));
    QCOMPARE(f.searchViewsLabel->text(), QStringLiteral("104M views - 2 years ago"));
    SearchTest::switchLanguage(&translator, false);
    QCOMPARE(f.downloadBtnTitle->text(), QStringLiteral("Download"));
}

void TestSearchRowForm::fullPanelFitsItsBlock()
{
    // Subtitle and track lines both shown: the panel's Download button
    // still lies inside the format block the row sized for it.
    QListWidget list;
    list.resize(900, 700);
    auto *item = new QListWidgetItem(&list);
    auto *row = new SearchListItemWd(1, item, nullptr, &list);
    // The list takes ownership of the row here, so it is created on the heap, unlike the rows of
    // the other cases.
    list.setItemWidget(item, row);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QJsonArray subtitles{QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "s"}}};
    RowPanelTest::feed(*row,
                       RowPanelTest::reply({RowPanelTest::audio("m4a", "128k", "a", "English original"),
                                            RowPanelTest::audio("m4a", "128k", "b", "German")},
                                           {RowPanelTest::video("mp4", "1080p", "v")}, subtitles));
    const SearchListItemWd::DetailForm *d = row->detailForm();
    QVERIFY(row->isFormatListShown());
    QVERIFY(!d->subtitleConWd->isHidden());
    QVERIFY(!d->audioTrackWd->isHidden());
    // Polled because the new height arrives through the event loop. The block is 10 lower than
    // detailHeight(): 300 would give a block of 290.
    QTRY_COMPARE(d->detailBlock->height(), row->detailHeight() - 10);
    QPushButton *download = d->searchItemQualityDownloadBtn;
    QCOMPARE(download->size(), QSize(148, 40));
    // Compares the button's lower edge with the block's height. A button 40 high at y 250 ends at
    // 290 and just fits a block of 290.
    QVERIFY(download->mapTo(d->detailBlock, QPoint(0, download->height())).y() <= d->detailBlock->height());
}

QTEST_MAIN(TestSearchRowForm)
#include "tst_search_row_form.moc"
