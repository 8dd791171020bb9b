#include "core/connection/FieldDefs.h"

#include "core/util/AppError.h"

#include "platform/fb/Catalogue.h"
#include "platform/fb/Column.h"
#include "platform/widgets/ApplicationObject.h"

namespace {

FieldDefType typeOf(const fb::Column &c)
{
    if (c.scale != 0 && (c.kind == fb::ValueKind::Short || c.kind == fb::ValueKind::Long
                         || c.kind == fb::ValueKind::Int64))
        return FieldDefType::BCD;
    switch (c.kind) {
    case fb::ValueKind::Varying: return FieldDefType::String;
    case fb::ValueKind::Text: return FieldDefType::FixedChar;
    case fb::ValueKind::Short: return FieldDefType::SmallInt;
    case fb::ValueKind::Long: return FieldDefType::Integer;
    case fb::ValueKind::Int64: return FieldDefType::LargeInt;
    case fb::ValueKind::Float:
    case fb::ValueKind::Double: return FieldDefType::Float;
    case fb::ValueKind::Timestamp: return FieldDefType::DateTime;
    case fb::ValueKind::Date: return FieldDefType::Date;
    case fb::ValueKind::Time: return FieldDefType::Time;
    case fb::ValueKind::Blob: return c.subType == 1 ? FieldDefType::Memo : FieldDefType::Blob;
    case fb::ValueKind::Boolean: return FieldDefType::Boolean;
    case fb::ValueKind::Other: break;
    }
    return FieldDefType::Unknown;
}

int precisionOf(const fb::Column &c)
{
    switch (c.kind) {
    case fb::ValueKind::Short: return 4;
    case fb::ValueKind::Long: return 9;
    case fb::ValueKind::Int64: return 18;
    default: return 0;
    }
}

[[noreturn]] void unsupported()
{
    throw AppError(QStringLiteral("ibxeFieldUnsupportedType"));
}

QString typeText(FieldDef &def, int dialect)
{
    const bool d1 = dialect == 1;
    switch (def.type) {
    case FieldDefType::String: return QStringLiteral(" VARCHAR(%1)").arg(def.size);
    case FieldDefType::FixedChar: return QStringLiteral(" CHAR(%1)").arg(def.size);
    case FieldDefType::SmallInt:
    case FieldDefType::Boolean: return QStringLiteral(" SMALLINT");
    case FieldDefType::Integer: return QStringLiteral(" INTEGER");
    case FieldDefType::Float: return QStringLiteral(" DOUBLE PRECISION");
    case FieldDefType::BCD:
        if (d1) {
            if (def.precision > 9)
                unsupported();
            if (def.precision <= 4)
                def.precision = 9;
            return QStringLiteral(" Numeric(%1, 4)").arg(def.precision);
        }
        return QStringLiteral(" Numeric(%1, 4)").arg(def.precision <= 4 ? 18 : def.precision);
    case FieldDefType::Date: return QStringLiteral(" DATE");
    case FieldDefType::Time: return QStringLiteral(" TIME");
    case FieldDefType::DateTime: return d1 ? QStringLiteral(" DATE") : QStringLiteral(" TIMESTAMP");
    case FieldDefType::Blob: return QStringLiteral(" BLOB SUB_TYPE 0");
    case FieldDefType::Memo: return QStringLiteral(" BLOB SUB_TYPE 1");
    case FieldDefType::LargeInt:
        if (d1)
            unsupported();
        return QStringLiteral(" Numeric(18, 0)");
    case FieldDefType::Unknown: break;
    }
    unsupported();
}

QString columnName(const QString &name, int dialect)
{
    if (dialect == 1)
        return fb::catalogue::checkedName(name.trimmed().toUpper());
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void report(const char *message)
{
    ui::reportException(std::make_exception_ptr(AppError(QString::fromUtf8(message))));
}

} // namespace

QVector<FieldDef> FieldDefsOf(const QVector<fb::Column> &columns)
{
    QVector<FieldDef> defs;
    defs.reserve(columns.size());
    for (const fb::Column &c : columns) {
        FieldDef def;
        def.name = c.alias.isEmpty() ? c.name : c.alias;
        def.type = typeOf(c);
        def.size = c.isText() ? c.charLength : 0;
        def.precision = def.type == FieldDefType::BCD ? precisionOf(c) : 0;
        def.required = !c.nullable;
        def.readOnly = c.relation.isEmpty() || c.name.isEmpty();
        defs.append(def);
    }
    return defs;
}

QString FieldDefsToIBColumns(QVector<FieldDef> &fieldDefs, int dialect)
{
    QStringList entries;
    for (FieldDef &def : fieldDefs) {
        QString entry = columnName(def.name, dialect) + typeText(def, dialect);
        if (def.required)
            entry += QStringLiteral(" NOT NULL");
        entries.append(entry);
    }
    return entries.join(QStringLiteral(", "));
}

bool FieldTypesDiffer(FieldDefType a, FieldDefType b)
{
    if (a == b)
        return false;
    const auto isBlob = [](FieldDefType t) { return t == FieldDefType::Blob || t == FieldDefType::Memo; };
    return !(isBlob(a) && isBlob(b));
}

bool CompareFieldLists(const QVector<FieldDef> &a, const QVector<FieldDef> &b)
{
    if (a.size() != b.size()) {
        report("Feldnamen sind unterschiedlich.");
        return false;
    }
    for (const FieldDef &field : a) {
        const auto partner = std::find_if(b.begin(), b.end(), [&](const FieldDef &other) {
            return other.name.compare(field.name, Qt::CaseInsensitive) == 0;
        });
        if (partner == b.end() || FieldTypesDiffer(field.type, partner->type)) {
            report("Feldtypen sind unterschiedlich.");
            return false;
        }
    }
    return true;
}

void GetWritableFieldNames(const QVector<FieldDef> &fieldDefs, QStringList &list)
{
    list.clear();
    for (const FieldDef &def : fieldDefs) {
        if (!def.readOnly)
            list.append(def.name);
    }
}
