#pragma once

#include <QString>
#include <QStringList>

namespace data {
class DataSet;
}

// Watches the key fields of the record being edited: the key before the edit
// is remembered as "FIELD=value" lines; after the save a changed key is
// written to the key-change log and reported, since a partner who exchanges
// data with this collection has to change the key the same way.
class KeyChangeWatch
{
public:
    // The log's name as the user is told it.
    static QString logFileName();
    // Where the log is written: beside the program, or in the application-data
    // folder when the program's folder cannot be written.
    static QString logFilePath();

    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }

    const QStringList &keyList() const { return m_keyList; }
    void clear() { m_keyList.clear(); }
    // Empties the list; while the watch is on, remembers the named fields ("A;B").
    void remember(const data::DataSet &dataSet, const QString &keyFields);

    // True when a remembered field now holds another text.
    bool keyChanged(const data::DataSet &dataSet) const;
    // The log entry: header, the old and the new values.
    QString logText(const data::DataSet &dataSet) const;
    // The warning: header, the hint for exchange partners, the old and the new values.
    QString warningText(const data::DataSet &dataSet) const;

private:
    QString valuesText(const data::DataSet &dataSet) const;

    bool m_on = false;
    QStringList m_keyList;
};
