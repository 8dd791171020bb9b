#pragma once

#include <QDateTime>
#include <QMetaType>

namespace fb {

// A dialect-1 DATE, which is a timestamp: days since 17 Nov 1858 and
// ten-thousandths of a second since midnight, exactly as stored.
struct Timestamp {
    int date = 0;
    unsigned time = 0;

    static Timestamp fromDateTime(const QDateTime &dt); // wall-clock date and time, milliseconds kept
    static Timestamp fromDate(const QDate &d) { return fromDateTime(QDateTime(d, QTime(0, 0))); }
    // The wall-clock value marked Qt::UTC, so that no local-time gap or daylight shift can move it.
    QDateTime toDateTime() const;
    QDate toDate() const;
    unsigned fractions() const { return time % 10000; } // ten-thousandths within the second

    bool operator==(const Timestamp &o) const { return date == o.date && time == o.time; }
    bool operator!=(const Timestamp &o) const { return !(*this == o); }
};

// Ten-thousandths of a second per day.
constexpr unsigned kTimeUnitsPerDay = 24u * 3600u * 10000u;
// Julian day of the Firebird epoch 17 Nov 1858.
constexpr qint64 kEpochJulianDay = 2400001;

} // namespace fb

Q_DECLARE_METATYPE(fb::Timestamp)
