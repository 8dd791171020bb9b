#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

// A dataset of records with a picture column BILD (display label "Titelbild"),
// one record per picture given (an invalid QVariant for none), bound to a data source.
class PictureRecords
{
public:
    explicit PictureRecords(const QList<QVariant> &pictures)
    {
        dataSet.addFieldDef(QStringLiteral("ID"), data::FieldType::Integer);
        dataSet.addFieldDef(QStringLiteral("BILD"), data::FieldType::Blob).setDisplayLabel(QStringLiteral("Titelbild"));
        dataSet.setKeyFields(QStringLiteral("ID"));
        dataSet.setIndexFieldNames(QStringLiteral("ID"));
        QList<QVariantList> rows;
        int id = 1;
        for (const QVariant &picture : pictures)
            rows.append({id++, picture});
        dataSet.setRows(rows);
        source.setDataSet(&dataSet);
        dataSet.open();
    }

    // What record `id` holds in its stored row (not the edit buffer).
    QVariant stored(int id) const
    {
        for (const QVariantList &row : dataSet.rows())
            if (row.value(0).toInt() == id)
                return row.value(1);
        return {};
    }
    QByteArray storedBytes(int id) const { return stored(id).toByteArray(); }

    data::MemDataSet dataSet;
    data::DataSource source;
};
