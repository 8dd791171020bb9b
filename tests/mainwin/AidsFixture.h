#pragma once

#include "mainwin/aids/AidsHost.h"
#include "mainwin/aids/MainAids.h"
#include "tests/core/datamodule/DataModuleFixture.h"
#include "tests/support/RecordingExceptionHandler.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBLabel.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>

// The main window as the aids see it: the current page, the register
// buttons pressed, and the search-result window answered by the test.
class ScriptedAidsHost : public AidsHost
{
public:
    struct Search
    {
        QString sql;
        QVariantMap params;
        int resultColumn = 0;
    };

    bool issuesPage = true;
    QList<int> pressedButtons;
    QList<Search> searches;
    // The test's answer to a search; nothing by default (closed without a choice).
    std::function<std::optional<QString>(const Search &)> answerSearch;

    bool isIssuesPageCurrent() const override { return issuesPage; }
    void pressRegisterButton(int index) override { pressedButtons.append(index); }
    std::optional<QString> chooseFromSearch(const QString &sql, const QVariantMap &params, int resultColumn) override
    {
        searches.append({sql, params, resultColumn});
        return answerSearch ? answerSearch(searches.last()) : std::nullopt;
    }
};

// The controls of the pages that carry aids, on one window, bound to the
// data module's sources as the pages bind them, with the aids attached.
class AidsForm
{
public:
    explicit AidsForm(TDMSkarb &dm, AidsHost &host)
        : m_dm(dm)
    {
        window = std::make_unique<QWidget>();
        m_grid = new QGridLayout(window.get());
        other = new QLineEdit(window.get());
        other->setObjectName(QStringLiteral("other"));
        m_grid->addWidget(other, 0, 0);
        for (QMenu **menu : {&currencyMenu, &dateMenu, &jumpMenu, &valueMenu})
            *menu = new QMenu(window.get());

        // Series
        serGenre = pickList(dm.DSSerien, "GENRE");
        serVerlag = pickList(dm.DSSerien, "VERLAG");
        serVon = place(new ui::DBDateEdit(dm.DSSerien, QStringLiteral("VON")));
        serBis = place(new ui::DBDateEdit(dm.DSSerien, QStringLiteral("BIS")));
        serKomplett = place(new ui::DBCheckBox(dm.DSSerien, QStringLiteral("KOMPLETT"), QStringLiteral("Komplett")));
        // Issues
        hefSerientitel = lookup(dm.DSHefte, "SERIENTITEL", dm.DSSerien, "TITEL", "TITEL;VERLAG;SERIENUNTERTITEL");
        hefAusgabe = pickList(dm.DSHefte, "AUSGABE");
        hefFormat = pickList(dm.DSHefte, "FORMAT");
        hefBeilage = lookup(dm.DSHefte, "BEILAGE", dm.DSLookupBeilage, "BEZEICHNUNG", "BEZEICHNUNG");
        hefTitel = edit(dm.DSHefte, "HEFTTITEL");
        hefAuflage = edit(dm.DSHefte, "AUFLAGE");
        hefSeiten = edit(dm.DSHefte, "ANZAHLSEITEN");
        hefGeschichten = edit(dm.DSHefte, "ANZAHLGESCHICHTEN");
        hefCover = edit(dm.DSHefte, "COVERPREIS");
        hefEinkauf = edit(dm.DSHefte, "EINKAUFSPREIS");
        hefKatalog = edit(dm.DSHefte, "KATALOGWERT");
        hefSchaetz = place(new ui::DBLabel(dm.DSHefte, QStringLiteral("SCHAETZWERT")));
        hefErsch = place(new ui::DBDateEdit(dm.DSHefte, QStringLiteral("ERSCHEINUNGSDATUM")));
        hefZustand = place(new ui::DBComboBox());
        bind(hefZustand, dm.DSHefte, "ZUSTAND");
        hefVorhanden = place(new ui::DBCheckBox(dm.DSHefte, QStringLiteral("HEFTVORHANDEN"), QStringLiteral("Vorhanden")));
        hefGelesen = place(new ui::DBCheckBox(dm.DSHefte, QStringLiteral("HEFTGELESEN"), QStringLiteral("Gelesen")));
        hefBeilageVorhanden
            = place(new ui::DBCheckBox(dm.DSHefte, QStringLiteral("BEILAGEVORHANDEN"), QStringLiteral("Beilage")));
        // Stories
        gesSerientitel = lookup(dm.DSGeschichten, "SERIENTITEL", dm.DSSerien, "TITEL", "TITEL;VERLAG;SERIENUNTERTITEL");
        gesHeftNr = lookup(dm.DSGeschichten, "HEFTNRBEZ", dm.DSHefte, "NRBEZ", "NRBEZ;AUSGABE;HEFTNR");
        gesFortsetzung = edit(dm.DSGeschichten, "NRFORTSETZUNG");
        gesSprache = pickList(dm.DSGeschichten, "SPRACHE");
        for (const char *role : {"TEXTER", "ZEICHNER", "TUSCHER", "COLORIST", "UEBERSETZER"})
            gesArtists.append(lookup(dm.DSGeschichten, role, dm.DSKuenstler, "NVKNCOMBI", "NVKNCOMBI"));
        // Artists, accessories
        kueNationalitaet = pickList(dm.DSKuenstler, "NATIONALITAET");
        zubKategorie = pickList(dm.DSZubehoer, "KATEGORIE");

        aids = std::make_unique<TMainAids>(dm, host, AidsMenus{currencyMenu, dateMenu, jumpMenu, valueMenu});
        aids->attachSerien({serGenre, serVerlag, serVon, serBis, serKomplett});
        aids->attachHefte({hefSerientitel, hefAusgabe, hefFormat, hefBeilage, hefTitel, hefAuflage, hefSeiten,
                           hefGeschichten, hefCover, hefEinkauf, hefKatalog, hefSchaetz, hefErsch, hefZustand,
                           hefVorhanden, hefGelesen, hefBeilageVorhanden});
        aids->attachGeschichten({gesSerientitel, gesHeftNr, gesFortsetzung, gesSprache, gesArtists[0], gesArtists[1],
                                 gesArtists[2], gesArtists[3], gesArtists[4]});
        aids->attachKuenstler({kueNationalitaet});
        aids->attachZubehoer({zubKategorie});
    }

    bool show()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Gives the control the focus as a tab would.
    void enter(QWidget *control)
    {
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Moves the focus on to the plain edit.
    void leave()
    {
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Types into an edit over whatever it shows.
    void type(ui::DBEdit *edit, const QString &text)
    {
        enter(edit);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(edit, char(c.unicode()));
                continue;
            }
            // A key the test's keyboard lacks (the euro sign): its text alone.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
        }
    }
    // What opening the list and clicking a row of it does, in its order: the
    // list opens, closes, the row is chosen; then the queued handlers run.
    // (The popup itself stays closed: offscreen it keeps the activation.)
    void choose(ui::DBLookupComboBox *combo, const QString &shown)
    {
        enter(combo);
        emit combo->dropDown();
        combo->reloadList();
        const int index = combo->findText(shown);
        QVERIFY2(index >= 0, qPrintable(shown));
        emit combo->closeUp();
        emit combo->activated(index);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    QLineEdit *other;
    QMenu *currencyMenu = nullptr;
    QMenu *dateMenu = nullptr;
    QMenu *jumpMenu = nullptr;
    QMenu *valueMenu = nullptr;

    ui::DBLookupComboBox *serGenre, *serVerlag;
    ui::DBDateEdit *serVon, *serBis;
    ui::DBCheckBox *serKomplett;
    ui::DBLookupComboBox *hefSerientitel, *hefAusgabe, *hefFormat, *hefBeilage;
    ui::DBEdit *hefTitel, *hefAuflage, *hefSeiten, *hefGeschichten, *hefCover, *hefEinkauf, *hefKatalog;
    ui::DBLabel *hefSchaetz;
    ui::DBDateEdit *hefErsch;
    ui::DBComboBox *hefZustand;
    ui::DBCheckBox *hefVorhanden, *hefGelesen, *hefBeilageVorhanden;
    ui::DBLookupComboBox *gesSerientitel, *gesHeftNr, *gesSprache;
    QList<ui::DBLookupComboBox *> gesArtists;
    ui::DBEdit *gesFortsetzung;
    ui::DBLookupComboBox *kueNationalitaet, *zubKategorie;
    std::unique_ptr<TMainAids> aids;

private:
    template <typename Control> Control *place(Control *control)
    {
        control->setParent(window.get());
        m_grid->addWidget(control, 1 + m_count / 6, m_count % 6);
        ++m_count;
        return control;
    }
    void bind(ui::DataControl *control, data::DataSource *source, const char *field)
    {
        control->setDataSource(source);
        control->setDataField(QString::fromLatin1(field));
    }
    ui::DBEdit *edit(data::DataSource *source, const char *field)
    {
        return place(new ui::DBEdit(source, QString::fromLatin1(field)));
    }
    ui::DBLookupComboBox *lookup(data::DataSource *source, const char *field, data::DataSource *list,
                                 const char *key, const char *listFields)
    {
        auto *combo = place(new ui::DBLookupComboBox());
        bind(combo, source, field);
        combo->setLookupSource(list);
        combo->setKeyField(QString::fromLatin1(key));
        combo->setListFields(QString::fromLatin1(listFields));
        return combo;
    }
    ui::DBLookupComboBox *pickList(data::DataSource *source, const char *field)
    {
        return lookup(source, field, m_dm.DSLookup, "LOOKUPVALUE", "LOOKUPVALUE");
    }

    TDMSkarb &m_dm;
    QGridLayout *m_grid;
    int m_count = 0;
};

// Cancels every edit the source's dataset begins, as a refused take-over of
// another owner's record does.
inline void RefuseEdits(data::DataSource *source, bool refuse = true)
{
    if (!refuse) {
        source->onStateChange = nullptr;
        return;
    }
    source->onStateChange = [](data::DataSource &s) {
        if (s.state() == data::DataSetState::Edit)
            s.dataSet()->cancel();
    };
}

// One test's world: collection, module, form and the recorded errors.
class AidsSession
{
public:
    void begin()
    {
        host = ScriptedAidsHost();
        m_session.begin();
    }
    // Starts the module on what the test put into the collection, and the form.
    void start()
    {
        m_session.startModule();
        ui::ApplicationObject::current()->installExceptionHandler(&errors);
        form = std::make_unique<AidsForm>(dm(), host);
        QVERIFY(form->show());
        messages().clear();
    }
    void end()
    {
        form.reset();
        if (ui::ApplicationObject *app = ui::ApplicationObject::current())
            app->removeExceptionHandler(&errors);
        errors.messages.clear();
        m_session.end();
    }

    DataModuleFixture &db() { return m_session.db(); }
    TDMSkarb &dm() { return m_session.dm(); }
    ui::MessageScript &messages() { return m_session.messages(); }
    QVariant value(const QString &sql, const QVariantList &params = {}) { return db().value(sql, params); }

    ScriptedAidsHost host;
    testsupport::RecordingExceptionHandler errors;
    std::unique_ptr<AidsForm> form;

private:
    DataModuleSession m_session;
};
