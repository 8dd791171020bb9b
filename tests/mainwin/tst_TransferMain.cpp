// The Transfer group in the real main window: its nine buttons run their
// commands on the window's own parts, and the catalogue-price import lists
// the issues it found no partner for in the search-result window.

#include "MainWindowFixture.h"

#include "core/exchange/ExchangePauses.h"
#include "core/exchange/KatalogPreise.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/OutlookBar.h"
#include "views/search/BaseSearchFrm.h"
#include "views/search/SearchQuery.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

using ui::MessageButton;

class TestTransferMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exchangePauses() = ExchangePauses{0, 0, 0, 0, 0, 0}; }

    void groupHoldsTheCommands()
    {
        MainWindowSession session;
        TFrmMain &main = session.start();
        TfcOutlookBar &bar = *main.fcOutlookBarMenu;
        int transfer = -1;
        for (int group = 0; group < bar.groupCount(); ++group)
            if (bar.groupButton(group) == main.fcOutlookBarMenufcImageBtnTransfer)
                transfer = group;
        QVERIFY(transfer >= 0);
        QStringList names;
        for (TfcImageBtn *button : bar.groupPanel(transfer)->findChildren<TfcImageBtn *>())
            names.append(button->objectName());
        for (const char *name : {"fcImageBtnOLBarTransferImport", "fcImageBtnOLBarTransferExport",
                                 "fcImageBtnOLBarTransferfilterExport", "fcImageBtnOLBarTransferwinword",
                                 "fcImageBtnOLBarTransferKonverter", "fcImageBtnOLBarTransferbackUp",
                                 "fcImageBtnOLBarTransferRestore", "fcImageBtnOLBarKatalogPreisExport",
                                 "fcImageBtnOLBarKatalogPreisImport"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    }

    // The issue of another owner gets no catalogue value from the own
    // installation's export: the import shows it in the search-result window,
    // on the collection's connection.
    void katalogImportListsTheUnmatchedIssues()
    {
        MainWindowSession session;
        const QDateTime von = DataModuleFixture::date(1970, 1, 1);
        session.db.insertSeries(QStringLiteral("0001"), QStringLiteral("Eigene Serie"), von);
        session.db.insertIssue(QStringLiteral("0001"), QStringLiteral("Eigene Serie"), von, 1);
        session.db.insertSeries(QStringLiteral("0002"), QStringLiteral("Fremde Serie"), von);
        session.db.insertIssue(QStringLiteral("0002"), QStringLiteral("Fremde Serie"), von, 7);
        TFrmMain &main = session.start();

        session.messages().answer(MessageButton::Yes);
        main.findChild<TfcImageBtn *>(QStringLiteral("fcImageBtnOLBarKatalogPreisExport"))->click();
        QVERIFY(QFile::exists(session.db.path(QString::fromLatin1(katalogmsg::SideDatabaseName))));

        QString listed;
        int rows = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto *form = qobject_cast<TFrmBaseSearch *>(QApplication::activeModalWidget())) {
                listed = form->searchStatement().select();
                rows = form->QrySearch->recordCount();
                form->reject();
            }
        });
        watch.start(20);
        session.messages().clear();
        session.messages().answer(MessageButton::Yes).answer(MessageButton::Yes);
        main.findChild<TfcImageBtn *>(QStringLiteral("fcImageBtnOLBarKatalogPreisImport"))->click();
        watch.stop();

        QVERIFY2(listed.endsWith(QStringLiteral(" where kpimport=0")), qPrintable(listed));
        QCOMPARE(rows, 1);
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM HEFTE WHERE KPIMPORT = 0 AND OWNER = '0002'")), 1);
        const QStringList texts = session.messages().texts();
        QVERIFY2(texts.size() == 3 && texts[2].startsWith(QStringLiteral("Es wurden [1] Datensätze upgedated.")),
                 qPrintable(texts.join(u'|')));
    }
};

QTEST_MAIN(TestTransferMain)
#include "tst_TransferMain.moc"
