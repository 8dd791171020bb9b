#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QWidget>

#include <memory>

namespace kittest {

inline QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Issues as a page binds them: a key, texts, a price, a date, a yes/no text,
// a colour code, a condition code and a memo holding RTF.
inline std::unique_ptr<data::MemDataSet> issues()
{
    auto ds = std::make_unique<data::MemDataSet>();
    ds->addFieldDef(QStringLiteral("ID"), data::FieldType::Integer).setRequired(true);
    ds->addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 20);
    ds->addFieldDef(QStringLiteral("PREIS"), data::FieldType::Float);
    ds->addFieldDef(QStringLiteral("DATUM"), data::FieldType::DateTime);
    ds->addFieldDef(QStringLiteral("VORHANDEN"), data::FieldType::String, 1);
    ds->addFieldDef(QStringLiteral("COLOR"), data::FieldType::String, 1);
    ds->addFieldDef(QStringLiteral("ZUSTAND"), data::FieldType::String, 10);
    ds->addFieldDef(QStringLiteral("VERLAG"), data::FieldType::String, 30);
    ds->addFieldDef(QStringLiteral("BEMERKUNG"), data::FieldType::Memo);
    ds->setKeyFields(QStringLiteral("ID"));
    ds->setIndexFieldNames(QStringLiteral("ID"));
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Ein {\\b fettes} Heft\\par}");
    ds->setRows({{1, QStringLiteral("Abenteuer"), 2.5, day(2003, 2, 1), QStringLiteral("1"), QStringLiteral("1"),
                  QStringLiteral("130"), QStringLiteral("Marvel"), rtf},
                 {2, QStringLiteral("Bert und Ernie"), 10.0, day(2003, 1, 31), QStringLiteral("0"), QStringLiteral("2"),
                  QStringLiteral("90"), QStringLiteral("Panini"), QStringLiteral("Nur Text")},
                 {3, QStringLiteral("Comic"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                  QVariant()},
                 {4, QStringLiteral("dora"), 1.0, day(2010, 12, 24), QStringLiteral("1"), QStringLiteral("3"),
                  QStringLiteral("10"), QStringLiteral("Marvel"), QVariant()}});
    return ds;
}

// The pick lists: list 1 genres, list 9 publishers.
inline std::unique_ptr<data::MemDataSet> pickLists()
{
    auto ds = std::make_unique<data::MemDataSet>();
    ds->addFieldDef(QStringLiteral("LOOKUPID"), data::FieldType::SmallInt);
    ds->addFieldDef(QStringLiteral("LOOKUPVALUE"), data::FieldType::String, 60);
    ds->setIndexFieldNames(QStringLiteral("LOOKUPVALUE"));
    ds->setRows({{1, QStringLiteral("Abenteuer")}, {9, QStringLiteral("Carlsen")}, {1, QStringLiteral("Humor")},
                 {9, QStringLiteral("Marvel")}, {9, QStringLiteral("Panini")}, {1, QStringLiteral("Western")}});
    return ds;
}

// Shows a window and makes it the active one, so focus moves as a user's would.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace kittest
