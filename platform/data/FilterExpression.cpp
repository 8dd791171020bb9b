#include "platform/data/FilterExpression.h"

#include "platform/data/DataSet.h"
#include "platform/data/GermanFormat.h"

#include <QRegularExpression>

#include <vector>

namespace data {

namespace {

enum class Truth { False, True, Unknown };

Truth truthNot(Truth t)
{
    if (t == Truth::Unknown)
        return t;
    return t == Truth::True ? Truth::False : Truth::True;
}

enum class TokenKind { Name, Text, Number, Date, Operator, LeftParen, RightParen, And, Or, Not, Null, End };

struct Token {
    TokenKind kind;
    QString text;
    int position;
};

[[noreturn]] void syntaxError(const QString& filter, const QString& detail)
{
    throw DatabaseError(QStringLiteral("Ungültiger Filterausdruck: %1 (%2)").arg(filter, detail));
}

std::vector<Token> tokenize(const QString& input)
{
    static const QRegularExpression datePattern(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{2,4}"));
    static const QRegularExpression numberPattern(QStringLiteral("^\\d+(?:[.,]\\d+)?(?:[eE][+-]?\\d+)?"));
    std::vector<Token> tokens;
    int i = 0;
    const int n = int(input.size());
    while (i < n) {
        const QChar c = input.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const int start = i;
        if (c == QLatin1Char('\'')) {
            QString text;
            ++i;
            bool closed = false;
            while (i < n) {
                if (input.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < n && input.at(i + 1) == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                text += input.at(i++);
            }
            if (!closed)
                syntaxError(input, QStringLiteral("Hochkomma fehlt"));
            tokens.push_back({TokenKind::Text, text, start});
            continue;
        }
        if (c == QLatin1Char('(')) {
            tokens.push_back({TokenKind::LeftParen, QStringLiteral("("), start});
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            tokens.push_back({TokenKind::RightParen, QStringLiteral(")"), start});
            ++i;
            continue;
        }
        if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            QString op(c);
            ++i;
            if (i < n && (input.at(i) == QLatin1Char('=') || (c == QLatin1Char('<') && input.at(i) == QLatin1Char('>')))) {
                op += input.at(i);
                ++i;
            }
            tokens.push_back({TokenKind::Operator, op, start});
            continue;
        }
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i + 1 < n && input.at(i + 1).isDigit())) {
            const QString rest = input.mid(i);
            const QString unsignedRest = (c.isDigit() ? rest : rest.mid(1));
            const auto date = datePattern.match(unsignedRest);
            if (c.isDigit() && date.hasMatch()) {
                tokens.push_back({TokenKind::Date, date.captured(0), start});
                i += int(date.capturedLength());
                continue;
            }
            const auto number = numberPattern.match(unsignedRest);
            if (number.hasMatch()) {
                const int length = int(number.capturedLength()) + (c.isDigit() ? 0 : 1);
                tokens.push_back({TokenKind::Number, input.mid(i, length), start});
                i += length;
                continue;
            }
        }
        if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$')) {
            while (i < n && (input.at(i).isLetterOrNumber() || input.at(i) == QLatin1Char('_') || input.at(i) == QLatin1Char('$')))
                ++i;
            const QString word = input.mid(start, i - start);
            const QString upper = word.toUpper();
            TokenKind kind = TokenKind::Name;
            if (upper == QLatin1String("AND"))
                kind = TokenKind::And;
            else if (upper == QLatin1String("OR"))
                kind = TokenKind::Or;
            else if (upper == QLatin1String("NOT"))
                kind = TokenKind::Not;
            else if (upper == QLatin1String("NULL"))
                kind = TokenKind::Null;
            tokens.push_back({kind, word, start});
            continue;
        }
        syntaxError(input, QStringLiteral("unerwartetes Zeichen '%1'").arg(c));
    }
    tokens.push_back({TokenKind::End, QString(), n});
    return tokens;
}

// An operand: a field of the row or a constant.
struct Operand {
    const Field* field = nullptr;
    QVariant constant;
    TokenKind literalKind = TokenKind::Null;
    QString literalText;
};

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

} // namespace

struct FilterExpression::Node {
    enum class Kind { And, Or, Not, Compare } kind;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
    Operand a;
    Operand b;
    Op op = Op::Eq;
    FieldType type = FieldType::String; // the type the comparison runs in
    bool caseInsensitive = false;

    Truth evaluate(const Record& row) const
    {
        switch (kind) {
        case Kind::And: {
            const Truth l = left->evaluate(row);
            if (l == Truth::False)
                return l;
            const Truth r = right->evaluate(row);
            if (r == Truth::False)
                return r;
            return (l == Truth::True && r == Truth::True) ? Truth::True : Truth::Unknown;
        }
        case Kind::Or: {
            const Truth l = left->evaluate(row);
            if (l == Truth::True)
                return l;
            const Truth r = right->evaluate(row);
            if (r == Truth::True)
                return r;
            return (l == Truth::False && r == Truth::False) ? Truth::False : Truth::Unknown;
        }
        case Kind::Not: return truthNot(left->evaluate(row));
        case Kind::Compare: break;
        }
        const QVariant x = valueOf(a, row);
        const QVariant y = valueOf(b, row);
        if (!x.isValid() || !y.isValid())
            return Truth::Unknown;
        const int c = compareValues(x, y, type, caseInsensitive);
        bool result = false;
        switch (op) {
        case Op::Eq: result = c == 0; break;
        case Op::Ne: result = c != 0; break;
        case Op::Lt: result = c < 0; break;
        case Op::Gt: result = c > 0; break;
        case Op::Le: result = c <= 0; break;
        case Op::Ge: result = c >= 0; break;
        }
        return result ? Truth::True : Truth::False;
    }

    QVariant valueOf(const Operand& operand, const Record& row) const
    {
        if (!operand.field)
            return operand.constant;
        const QVariant v = row.value(operand.field->index());
        if (!v.isValid() || operand.field->dataType() == type)
            return v;
        return convertTo(v, type);
    }

    static QVariant convertTo(const QVariant& v, FieldType type)
    {
        switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Float: {
            if (v.typeId() == QMetaType::QString) {
                double d = 0;
                return german::parseNumber(v.toString(), d) ? QVariant(d) : QVariant();
            }
            return QVariant(v.toDouble());
        }
        case FieldType::DateTime: {
            if (v.typeId() == QMetaType::QString) {
                QDateTime dt;
                return german::parseDateTime(v.toString(), dt) ? QVariant(dt) : QVariant();
            }
            return v;
        }
        default:
            if (v.typeId() == QMetaType::Double)
                return german::formatGeneral(v.toDouble());
            if (v.typeId() == QMetaType::QDateTime)
                return german::formatDateTime(v.toDateTime());
            return v.toString();
        }
    }
};

namespace {

class Parser {
public:
    Parser(const QString& text, const DataSet& dataSet, bool caseInsensitive)
        : m_text(text), m_dataSet(dataSet), m_caseInsensitive(caseInsensitive), m_tokens(tokenize(text))
    {
    }

    std::unique_ptr<FilterExpression::Node> parse()
    {
        auto node = parseOr();
        if (peek().kind != TokenKind::End)
            syntaxError(m_text, QStringLiteral("unerwartet '%1'").arg(peek().text));
        return node;
    }

private:
    using Node = FilterExpression::Node;

    const Token& peek() const { return m_tokens[size_t(m_pos)]; }
    const Token& take() { return m_tokens[size_t(m_pos++)]; }

    std::unique_ptr<Node> parseOr()
    {
        auto left = parseAnd();
        while (peek().kind == TokenKind::Or) {
            take();
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Or;
            node->left = std::move(left);
            node->right = parseAnd();
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> parseAnd()
    {
        auto left = parseNot();
        while (peek().kind == TokenKind::And) {
            take();
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::And;
            node->left = std::move(left);
            node->right = parseNot();
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> parseNot()
    {
        if (peek().kind == TokenKind::Not) {
            take();
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Not;
            node->left = parseNot();
            return node;
        }
        if (peek().kind == TokenKind::LeftParen) {
            take();
            auto inner = parseOr();
            if (take().kind != TokenKind::RightParen)
                syntaxError(m_text, QStringLiteral("')' fehlt"));
            return inner;
        }
        return parseComparison();
    }

    std::unique_ptr<Node> parseComparison()
    {
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Compare;
        node->caseInsensitive = m_caseInsensitive;
        node->a = parseOperand();
        const Token& opToken = take();
        if (opToken.kind != TokenKind::Operator)
            syntaxError(m_text, QStringLiteral("Vergleich erwartet"));
        const QString& op = opToken.text;
        if (op == QLatin1String("="))
            node->op = Op::Eq;
        else if (op == QLatin1String("<>"))
            node->op = Op::Ne;
        else if (op == QLatin1String("<"))
            node->op = Op::Lt;
        else if (op == QLatin1String(">"))
            node->op = Op::Gt;
        else if (op == QLatin1String("<="))
            node->op = Op::Le;
        else if (op == QLatin1String(">="))
            node->op = Op::Ge;
        else
            syntaxError(m_text, QStringLiteral("unbekannter Vergleich '%1'").arg(op));
        node->b = parseOperand();
        settleTypes(*node);
        return node;
    }

    Operand parseOperand()
    {
        const Token& t = take();
        Operand operand;
        operand.literalKind = t.kind;
        operand.literalText = t.text;
        switch (t.kind) {
        case TokenKind::Name: {
            operand.field = m_dataSet.findField(t.text);
            if (!operand.field)
                throw DatabaseError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(t.text));
            return operand;
        }
        case TokenKind::Text:
        case TokenKind::Number:
        case TokenKind::Date:
        case TokenKind::Null: return operand;
        default: syntaxError(m_text, QStringLiteral("Wert erwartet"));
        }
    }

    // Decides the type the comparison runs in and reads the literals as values of it.
    void settleTypes(Node& node)
    {
        const Operand* fieldSide = node.a.field ? &node.a : (node.b.field ? &node.b : nullptr);
        if (fieldSide) {
            node.type = fieldSide->field->dataType();
        } else {
            const bool numeric = node.a.literalKind == TokenKind::Number || node.b.literalKind == TokenKind::Number;
            const bool date = node.a.literalKind == TokenKind::Date || node.b.literalKind == TokenKind::Date;
            node.type = numeric ? FieldType::Float : (date ? FieldType::DateTime : FieldType::String);
        }
        if (node.type == FieldType::Blob)
            node.type = FieldType::Memo;
        for (Operand* operand : {&node.a, &node.b}) {
            if (operand->field)
                continue;
            operand->constant = literalValue(*operand, node.type);
        }
    }

    QVariant literalValue(const Operand& operand, FieldType type)
    {
        if (operand.literalKind == TokenKind::Null)
            return QVariant();
        QString text = operand.literalText;
        switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Float: {
            bool ok = false;
            double d = 0;
            if (operand.literalKind == TokenKind::Number) {
                d = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            } else {
                ok = german::parseNumber(text, d);
                if (!ok)
                    d = text.trimmed().toDouble(&ok);
            }
            if (!ok)
                syntaxError(m_text, QStringLiteral("'%1' ist keine Zahl").arg(operand.literalText));
            return QVariant(d);
        }
        case FieldType::DateTime: {
            QDateTime dt;
            if (!german::parseDateTime(text, dt))
                syntaxError(m_text, QStringLiteral("'%1' ist kein Datum").arg(operand.literalText));
            return QVariant(dt);
        }
        default: return QVariant(text);
        }
    }

    QString m_text;
    const DataSet& m_dataSet;
    bool m_caseInsensitive;
    std::vector<Token> m_tokens;
    int m_pos = 0;
};

} // namespace

FilterExpression::FilterExpression() = default;
FilterExpression::~FilterExpression() = default;

std::unique_ptr<FilterExpression> FilterExpression::parse(const QString& text, const DataSet& dataSet, bool caseInsensitive)
{
    std::unique_ptr<FilterExpression> expression(new FilterExpression());
    if (!text.trimmed().isEmpty())
        expression->m_root = Parser(text, dataSet, caseInsensitive).parse();
    return expression;
}

bool FilterExpression::matches(const Record& row) const
{
    return !m_root || m_root->evaluate(row) == Truth::True;
}

} // namespace data
