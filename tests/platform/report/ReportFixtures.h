#pragma once

#include "platform/data/MemDataSet.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Report.h"

#include <QString>

#include <memory>

namespace fixtures {

// Issues NR 1..count with a title and a price.
inline std::unique_ptr<data::MemDataSet> issues(int count)
{
    auto ds = std::make_unique<data::MemDataSet>();
    ds->addFieldDef(QStringLiteral("NR"), data::FieldType::Integer);
    ds->addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 40);
    ds->addFieldDef(QStringLiteral("PREIS"), data::FieldType::Float);
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({i, QStringLiteral("Heft Nummer %1").arg(i), 1000.0 + i * 0.25});
    ds->setRows(rows);
    ds->open();
    return ds;
}

// A4 portrait, 10 mm margins: page header 10 mm, title 15 mm, column header
// 8 mm, detail 6 mm, page footer 7 mm.
struct ListLayout {
    report::Report report;
    report::Label* header = nullptr;
    report::Label* title = nullptr;
    report::Label* column = nullptr;
    report::FieldText* number = nullptr;
    report::FieldText* text = nullptr;
    report::SysData* page = nullptr;

    explicit ListLayout(data::DataSet* dataSet)
    {
        using namespace report;
        report.setDataSet(dataSet);
        report.setTitle(QStringLiteral("Liste"));
        report.setFont(reportFont(QStringLiteral("Arial"), 10));
        header = &report.addBand(BandType::PageHeader, 10).add<Label>(QStringLiteral("Kopf"));
        header->setGeometry(0, 2, 40, 5);
        title = &report.addBand(BandType::Title, 15).add<Label>(QStringLiteral("Titelzeile"));
        title->setGeometry(5, 3, 60, 6);
        column = &report.addBand(BandType::ColumnHeader, 8).add<Label>(QStringLiteral("Nummer"));
        column->setGeometry(0, 1, 20, 5);
        Band& detail = report.addBand(BandType::Detail, 6);
        number = &detail.add<FieldText>(QStringLiteral("NR"));
        number->setGeometry(0, 0, 20, 5);
        number->setAlignment(TextAlign::Right);
        text = &detail.add<FieldText>(QStringLiteral("TITEL"));
        text->setGeometry(25, 0, 80, 5);
        page = &report.addBand(BandType::PageFooter, 7).add<SysData>(SysDataKind::PageNumber, QStringLiteral("Seite "));
        page->setGeometry(0, 1, 30, 5);
        page->setAlignment(TextAlign::Right);
        page->setAlignToBand(true);
    }
};

} // namespace fixtures
