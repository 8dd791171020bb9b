#include "platform/fb/Catalogue.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QRegularExpression>

namespace fb::catalogue {

namespace {

QString typeName(int fieldType, int subType, int scale)
{
    switch (fieldType) {
    case 7: return scale ? QStringLiteral("NUMERIC") : QStringLiteral("SMALLINT");
    case 8: return scale ? QStringLiteral("NUMERIC") : QStringLiteral("INTEGER");
    case 16: return scale ? QStringLiteral("NUMERIC") : QStringLiteral("BIGINT");
    case 10: return QStringLiteral("FLOAT");
    case 27: return QStringLiteral("DOUBLE PRECISION");
    case 35: return QStringLiteral("DATE"); // a timestamp in dialect 1
    case 12: return QStringLiteral("SQL DATE");
    case 13: return QStringLiteral("TIME");
    case 14: return QStringLiteral("CHAR");
    case 37: return QStringLiteral("VARCHAR");
    case 261: return subType == 1 ? QStringLiteral("BLOB SUB_TYPE 1") : QStringLiteral("BLOB");
    case 23: return QStringLiteral("BOOLEAN");
    default: return QStringLiteral("UNKNOWN");
    }
}

QStringList names(Attachment &attachment, const QString &sql, const QVariantList &params = {})
{
    Transaction tr(attachment, Transaction::ReadOnly);
    Statement st(attachment, tr, sql);
    for (int i = 0; i < params.size(); ++i)
        st.setParam(i, params.at(i));
    ResultSet rs = st.openCursor();
    QStringList out;
    while (rs.next())
        out.append(rs.value(0).toString().trimmed());
    return out;
}

} // namespace

QStringList userTables(Attachment &attachment)
{
    return names(attachment, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                                            "ORDER BY RDB$RELATION_NAME"));
}

bool tableExists(Attachment &attachment, const QString &table)
{
    return !names(attachment,
                  QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                  {table.toUpper()})
                .isEmpty();
}

QVector<ColumnDefinition> tableColumns(Attachment &attachment, const QString &table)
{
    Transaction tr(attachment, Transaction::ReadOnly);
    Statement st(attachment, tr,
                 QStringLiteral("SELECT RF.RDB$FIELD_NAME, RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE, "
                                "F.RDB$FIELD_SUB_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH), "
                                "F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, "
                                "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), RF.RDB$FIELD_SOURCE, "
                                "COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE) "
                                "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"));
    st.setParam(0, table.toUpper());
    ResultSet rs = st.openCursor();
    QVector<ColumnDefinition> out;
    while (rs.next()) {
        ColumnDefinition c;
        c.name = rs.value(0).toString().trimmed();
        c.position = rs.value(1).toInt();
        c.fieldType = rs.value(2).toInt();
        c.subType = rs.value(3).toInt();
        c.length = rs.value(4).toInt();
        c.scale = rs.value(5).toInt();
        c.precision = rs.value(6).toInt();
        c.notNull = rs.value(7).toInt() != 0;
        c.domain = rs.value(8).toString().trimmed();
        c.defaultSource = rs.value(9).toString().trimmed();
        c.typeName = typeName(c.fieldType, c.subType, c.scale);
        out.append(c);
    }
    return out;
}

QVector<IndexDefinition> tableIndexes(Attachment &attachment, const QString &table)
{
    Transaction tr(attachment, Transaction::ReadOnly);
    Statement st(attachment, tr,
                 QStringLiteral("SELECT I.RDB$INDEX_NAME, I.RDB$UNIQUE_FLAG, I.RDB$INDEX_TYPE, I.RDB$INDEX_INACTIVE, "
                                "S.RDB$FIELD_NAME FROM RDB$INDICES I "
                                "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                "WHERE I.RDB$RELATION_NAME = ? "
                                "ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    st.setParam(0, table.toUpper());
    ResultSet rs = st.openCursor();
    QVector<IndexDefinition> out;
    while (rs.next()) {
        const QString name = rs.value(0).toString().trimmed();
        if (out.isEmpty() || out.last().name != name) {
            IndexDefinition d;
            d.name = name;
            d.table = table.toUpper();
            d.unique = rs.value(1).toInt() == 1;
            d.descending = rs.value(2).toInt() == 1;
            d.active = rs.value(3).toInt() == 0;
            out.append(d);
        }
        out.last().segments.append(rs.value(4).toString().trimmed());
    }
    return out;
}

QStringList generators(Attachment &attachment)
{
    return names(attachment, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$GENERATOR_NAME"));
}

QStringList triggers(Attachment &attachment)
{
    return names(attachment, QStringLiteral("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$TRIGGER_NAME"));
}

QStringList procedures(Attachment &attachment)
{
    return names(attachment, QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$PROCEDURE_NAME"));
}

bool isPlainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    return plain.match(name).hasMatch();
}

const QString &checkedName(const QString &name)
{
    if (!isPlainName(name))
        throw Error(QStringLiteral("Ungültiger Name \"%1\": erlaubt sind A-Z, 0-9, _ und $.").arg(name));
    return name;
}

} // namespace fb::catalogue
