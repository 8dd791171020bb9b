#include "platform/fb/Timestamp.h"

namespace fb {

Timestamp Timestamp::fromDateTime(const QDateTime &dt)
{
    Timestamp ts;
    ts.date = int(dt.date().toJulianDay() - kEpochJulianDay);
    ts.time = unsigned(dt.time().msecsSinceStartOfDay()) * 10u;
    return ts;
}

QDate Timestamp::toDate() const { return QDate::fromJulianDay(qint64(date) + kEpochJulianDay); }

QDateTime Timestamp::toDateTime() const
{
    // Sub-millisecond digits are dropped: QTime holds milliseconds. Use the
    // Timestamp itself where those digits matter (copying rows, key tests).
    return QDateTime(toDate(), QTime::fromMSecsSinceStartOfDay(int((time % kTimeUnitsPerDay) / 10u)), Qt::UTC);
}

} // namespace fb
