#include "views/table/FilterCriteria.h"

#include "platform/data/DataSet.h"
#include "platform/fb/Catalogue.h"

#include <QRegularExpression>

namespace tableview {

QList<FilterCriterion> FilterCriteria::given() const
{
    QList<FilterCriterion> result;
    for (const FilterCriterion &item : items)
        if (!item.isEmpty())
            result.append(item);
    return result;
}

const FilterCriterion *FilterCriteria::find(const QString &field) const
{
    for (const FilterCriterion &item : items)
        if (item.field.compare(field, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

void FilterCriteria::set(const FilterCriterion &criterion)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].field.compare(criterion.field, Qt::CaseInsensitive) == 0) {
            if (criterion.isEmpty())
                items.removeAt(i);
            else
                items[i] = criterion;
            return;
        }
    }
    if (!criterion.isEmpty())
        items.append(criterion);
}

QString upperLikeDatabase(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = c.toUpper();
    return result;
}

namespace {

// The alternatives of a value: the parts between the word "oder".
QStringList alternatives(const QString &value)
{
    static const QRegularExpression orWords(QStringLiteral("\\s+%1\\s+").arg(orWord()),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList parts;
    for (const QString &part : value.trimmed().split(orWords))
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    return parts;
}

bool isNullWord(const QString &text)
{
    return text.trimmed().compare(nullWord(), Qt::CaseInsensitive) == 0;
}

// The typed text as a LIKE pattern that matches it literally.
QString likeLiteral(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

class ConditionBuilder
{
public:
    explicit ConditionBuilder(SqlParams &params) : m_params(params) {}

    QString param(const QVariant &value)
    {
        const QString name = QStringLiteral("P%1").arg(m_params.size() + 1);
        m_params.append({name, value});
        return u':' + name;
    }

    QString textTest(const QString &column, const FilterCriterion &criterion, const QString &text)
    {
        if (isNullWord(text))
            return column + QStringLiteral(" is null");
        const QString left = criterion.caseSensitive ? column : QStringLiteral("UPPER(") + column + u')';
        const QString value = criterion.caseSensitive ? text : upperLikeDatabase(text);
        switch (criterion.match) {
        case TextMatch::Exact:
            return left + QStringLiteral(" = ") + param(value);
        case TextMatch::Start:
            return left + QStringLiteral(" like ") + param(likeLiteral(value) + u'%') + QStringLiteral(" escape '\\'");
        case TextMatch::Anywhere:
            return left + QStringLiteral(" like ") + param(u'%' + likeLiteral(value) + u'%')
                + QStringLiteral(" escape '\\'");
        }
        return {};
    }

    QString valueTest(const QString &column, const data::Field &field, const QString &text)
    {
        if (isNullWord(text))
            return column + QStringLiteral(" is null");
        return column + QStringLiteral(" = ") + param(field.convert(text));
    }

    QString rangeTest(const QString &column, const data::Field &field, const FilterCriterion &criterion)
    {
        QStringList parts;
        if (!criterion.value.trimmed().isEmpty())
            parts.append(column + QStringLiteral(" >= ") + param(field.convert(criterion.value.trimmed())));
        if (!criterion.upTo.trimmed().isEmpty())
            parts.append(column + QStringLiteral(" <= ") + param(field.convert(criterion.upTo.trimmed())));
        return parts.join(QStringLiteral(" and "));
    }

private:
    SqlParams &m_params;
};

} // namespace

QString buildFilterCondition(const FilterCriteria &criteria, const data::DataSet &fields, SqlParams &params)
{
    ConditionBuilder builder(params);
    QStringList groups;
    for (const FilterCriterion &criterion : criteria.given()) {
        const data::Field &field = fields.fieldByName(criterion.field);
        const QString column = fb::catalogue::checkedName(field.fieldName().toUpper());
        QString group;
        if (field.isText()) {
            QStringList tests;
            for (const QString &text : alternatives(criterion.value))
                tests.append(builder.textTest(column, criterion, text));
            group = tests.join(QStringLiteral(" or "));
        } else if (!criterion.upTo.trimmed().isEmpty()) {
            group = builder.rangeTest(column, field, criterion);
        } else {
            QStringList tests;
            for (const QString &text : alternatives(criterion.value))
                tests.append(builder.valueTest(column, field, text));
            group = tests.join(QStringLiteral(" or "));
        }
        if (!group.isEmpty())
            groups.append(u'(' + group + u')');
    }
    return groups.join(criteria.matchAll ? QStringLiteral(" and ") : QStringLiteral(" or "));
}

} // namespace tableview
