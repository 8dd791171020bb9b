// A form with every kind of data-aware control, bound to a sample issue, and
// the navigator's filter editor; saved as PNG files into the folder given.
// Run under a real X server: xvfb-run -a build/tests/platform/widgets/widgets_kit_shots DIR
#include "KitFixtures.h"

#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBCtrlGrid.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "platform/widgets/dbcontrols/DBLabel.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"
#include "platform/widgets/dbcontrols/DBRadioGroup.h"
#include "platform/widgets/dbcontrols/DBRichEdit.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "platform/widgets/navigator/FilterEditor.h"
#include "platform/widgets/navigator/Navigator.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QThread>

using namespace ui;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    auto issues = kittest::issues();
    issues->fieldByName(QStringLiteral("VORHANDEN")).setBoolean(true);
    issues->fieldByName(QStringLiteral("PREIS")).setDisplayWidth(8);
    issues->fieldByName(QStringLiteral("ZUSTAND")).setVisible(false);
    issues->fieldByName(QStringLiteral("BEMERKUNG")).setVisible(false);
    data::DataSource source(issues.get());
    issues->open();
    auto lists = kittest::pickLists();
    data::DataSource listSource(lists.get());
    lists->open();
    auto series = kittest::issues();
    data::DataSource seriesSource(series.get());
    series->open();

    QWidget form;
    form.setWindowTitle(QStringLiteral("Datensensitive Steuerelemente"));
    auto* columns = new QHBoxLayout(&form);
    auto* left = new QFormLayout;
    columns->addLayout(left);

    left->addRow(QStringLiteral("Edit TITEL:"), new DBEdit(&source, QStringLiteral("TITEL")));
    auto* price = new DBEdit(&source, QStringLiteral("PREIS"));
    left->addRow(QStringLiteral("Edit PREIS:"), price);
    left->addRow(QStringLiteral("Label TITEL:"), new DBLabel(&source, QStringLiteral("TITEL")));
    left->addRow(QStringLiteral("Check box:"), new DBCheckBox(&source, QStringLiteral("VORHANDEN"), QStringLiteral("Heft vorhanden")));
    auto* colour = new DBRadioGroup;
    colour->setTitle(QStringLiteral("Farbe"));
    colour->setItems({"Farbe", "Farbe + s/w", "s/w"}, {"1", "2", "3"});
    colour->setDataSource(&source);
    colour->setDataField(QStringLiteral("COLOR"));
    left->addRow(QStringLiteral("Radio group:"), colour);
    auto* condition = new DBComboBox;
    condition->setItems({"130% - 0", "120% - 0-1", "100% - 1", "  90% - 1-", "  10% - 4"}, {"130", "120", "100", "90", "10"});
    condition->setDataSource(&source);
    condition->setDataField(QStringLiteral("ZUSTAND"));
    left->addRow(QStringLiteral("Fixed list:"), condition);
    auto* publisher = new DBLookupComboBox;
    publisher->setLookupSource(&listSource);
    publisher->setKeyField(QStringLiteral("LOOKUPVALUE"));
    publisher->setListFields(QStringLiteral("LOOKUPVALUE"));
    publisher->setDataSource(&source);
    publisher->setDataField(QStringLiteral("VERLAG"));
    left->addRow(QStringLiteral("Pick-list combo:"), publisher);
    auto* choice = new DBLookupGridCombo;
    choice->setLookupSource(&seriesSource);
    choice->setKeyField(QStringLiteral("TITEL"));
    choice->setListFields(QStringLiteral("TITEL;VERLAG;ID"));
    choice->setDisplayWidths({20, 12, 4});
    choice->setDataSource(&source);
    choice->setDataField(QStringLiteral("TITEL"));
    left->addRow(QStringLiteral("Grid combo:"), choice);
    auto* date = new DBDateEdit(&source, QStringLiteral("DATUM"));
    date->setDateFont(true, Qt::red);
    left->addRow(QStringLiteral("Date edit:"), date);
    auto* search = new IncrementalSearchEdit;
    search->setDataSource(&source);
    search->setSearchField(QStringLiteral("TITEL"));
    search->setText(QStringLiteral("Ab"));
    left->addRow(QStringLiteral("Incremental search:"), search);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    right->addWidget(new QLabel(QStringLiteral("Rich-text memo BEMERKUNG:")));
    auto* memo = new DBRichEdit(&source, QStringLiteral("BEMERKUNG"));
    memo->setMinimumSize(300, 90);
    right->addWidget(memo);
    right->addWidget(new QLabel(QStringLiteral("Grid:")));
    auto* grid = new DBGrid;
    grid->setDataSource(&source);
    grid->setMinimumSize(430, 150);
    right->addWidget(grid);
    right->addWidget(new QLabel(QStringLiteral("Control grid (pick lists):")));
    auto* ctrlGrid = new DBCtrlGrid;
    ctrlGrid->setRowCount(4);
    ctrlGrid->addField(QStringLiteral("LOOKUPVALUE"));
    ctrlGrid->setDataSource(&listSource);
    right->addWidget(ctrlGrid);
    lists->next();

    form.resize(900, 560);
    form.show();
    price->setFocus();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    form.grab().save(folder + QStringLiteral("/kit-controls.png"));

    date->showCalendar();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    date->calendar()->window()->grab().save(folder + QStringLiteral("/kit-date-calendar.png"));
    date->hideCalendar();

    Navigator navigator;
    navigator.setMasterSource(&source);
    FilterEditor editor(navigator, *issues);
    editor.conditionEdit()->setPlainText(QStringLiteral("VERLAG = 'Marvel'"));
    editor.apply();
    editor.show();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    editor.grab().save(folder + QStringLiteral("/kit-filter-editor.png"));
    return 0;
}
