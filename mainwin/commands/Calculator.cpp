#include "mainwin/commands/Calculator.h"

#include "platform/data/GermanFormat.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// Digits an entry may hold: as many as a double keeps exactly.
constexpr int kMaxDigits = 15;

const QString kError = QStringLiteral("Fehler");

int digitCount(const QString &text)
{
    int digits = 0;
    for (QChar c : text)
        if (c.isDigit())
            ++digits;
    return digits;
}

} // namespace

double TCalculatorEngine::value() const
{
    if (m_error)
        return 0;
    QString text = m_display;
    text.replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 0;
}

void TCalculatorEngine::startEntry()
{
    if (!m_entering) {
        m_display = QStringLiteral("0");
        m_entering = true;
    }
}

void TCalculatorEngine::digit(int d)
{
    if (m_error || d < 0 || d > 9)
        return;
    startEntry();
    if (digitCount(m_display) >= kMaxDigits)
        return;
    const QChar c = QChar(u'0' + d);
    if (m_display == QLatin1String("0"))
        m_display = c;
    else if (m_display == QLatin1String("-0"))
        m_display = QStringLiteral("-") + c;
    else
        m_display += c;
}

void TCalculatorEngine::comma()
{
    if (m_error)
        return;
    startEntry();
    if (!m_display.contains(u','))
        m_display += u',';
}

namespace {

bool apply(TCalculatorEngine::Operation op, double left, double right, double &result)
{
    using Op = TCalculatorEngine::Operation;
    switch (op) {
    case Op::None: result = right; break;
    case Op::Add: result = left + right; break;
    case Op::Subtract: result = left - right; break;
    case Op::Multiply: result = left * right; break;
    case Op::Divide:
        if (right == 0)
            return false;
        result = left / right;
        break;
    }
    return std::isfinite(result);
}

} // namespace

void TCalculatorEngine::operation(Operation op)
{
    if (m_error)
        return;
    // A second operation key without a number between them only replaces the first.
    if (m_entering || m_pending == Operation::None) {
        double result = 0;
        if (!apply(m_pending, m_operand, value(), result))
            return fail();
        setValue(result);
        m_operand = result;
    }
    m_pending = op;
    m_entering = false;
}

void TCalculatorEngine::equals()
{
    if (m_error || m_pending == Operation::None)
        return;
    double result = 0;
    if (!apply(m_pending, m_operand, value(), result))
        return fail();
    setValue(result);
    m_operand = result;
    m_pending = Operation::None;
    m_entering = false;
}

void TCalculatorEngine::percent()
{
    if (m_error)
        return;
    const double entry = value();
    const bool ofOperand = m_pending == Operation::Add || m_pending == Operation::Subtract;
    setValue(ofOperand ? m_operand * entry / 100 : entry / 100);
    m_entering = false;
}

void TCalculatorEngine::changeSign()
{
    if (m_error)
        return;
    if (m_display.startsWith(u'-'))
        m_display.remove(0, 1);
    else if (value() != 0 || m_display.contains(u','))
        m_display.prepend(u'-');
}

void TCalculatorEngine::backspace()
{
    if (m_error || !m_entering)
        return;
    m_display.chop(1);
    if (m_display.isEmpty() || m_display == QLatin1String("-"))
        m_display = QStringLiteral("0");
}

void TCalculatorEngine::clear()
{
    *this = TCalculatorEngine();
}

void TCalculatorEngine::clearEntry()
{
    if (m_error)
        return clear();
    m_display = QStringLiteral("0");
    m_entering = false;
}

bool TCalculatorEngine::key(QChar c)
{
    if (c.isDigit()) {
        digit(c.digitValue());
        return true;
    }
    switch (c.unicode()) {
    case u',':
    case u'.': comma(); return true;
    case u'+': operation(Operation::Add); return true;
    case u'-': operation(Operation::Subtract); return true;
    case u'*': operation(Operation::Multiply); return true;
    case u'/': operation(Operation::Divide); return true;
    case u'=': equals(); return true;
    case u'%': percent(); return true;
    case u'C':
    case u'c': clear(); return true;
    default: return false;
    }
}

void TCalculatorEngine::setValue(double value)
{
    if (!std::isfinite(value))
        return fail();
    // -0 reads as 0.
    m_display = data::german::formatGeneral(value == 0 ? 0.0 : value, kMaxDigits);
}

void TCalculatorEngine::fail()
{
    m_error = true;
    m_display = kError;
    m_pending = Operation::None;
    m_entering = false;
    m_operand = 0;
}

// ---------------------------------------------------------------- window

namespace {

// The keys as they stand on the calculator: text, what it types, row, column.
struct KeyCap
{
    const char *text;
    QChar key;
    int row;
    int column;
};

// "C" clears all, "CE" the entry, "←" the last digit; the rest type as shown.
constexpr QChar kClearEntry = u'E';
constexpr QChar kBackspace = u'\b';
constexpr QChar kSign = u'~';

const KeyCap kKeys[] = {
    {"C", u'C', 0, 0},  {"CE", kClearEntry, 0, 1}, {"\u2190", kBackspace, 0, 2}, {"\u00f7", u'/', 0, 3},
    {"7", u'7', 1, 0},  {"8", u'8', 1, 1},         {"9", u'9', 1, 2},             {"\u00d7", u'*', 1, 3},
    {"4", u'4', 2, 0},  {"5", u'5', 2, 1},         {"6", u'6', 2, 2},             {"\u2212", u'-', 2, 3},
    {"1", u'1', 3, 0},  {"2", u'2', 3, 1},         {"3", u'3', 3, 2},             {"+", u'+', 3, 3},
    {"\u00b1", kSign, 4, 0}, {"0", u'0', 4, 1},    {",", u',', 4, 2},             {"=", u'=', 4, 3},
    {"%", u'%', 5, 3},
};

} // namespace

TFrmCalculator::TFrmCalculator(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCalculator"));
    setWindowTitle(QStringLiteral("Rechner"));
    setStyleSheet(QStringLiteral(
        "TFrmCalculator { background: #2c2c2c; }"
        "QLabel#Display { background: #101810; color: #9cf09c; border: 2px inset #444;"
        " font: bold 20px 'Liberation Mono'; padding: 4px; }"
        "QPushButton { background: #4a4a4a; color: white; border: 1px solid #666; border-radius: 4px;"
        " font: bold 14px 'Liberation Sans'; min-width: 44px; min-height: 32px; }"
        "QPushButton:pressed { background: #666; }"
        "QPushButton[operation=\"true\"] { background: #7a5a12; }"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(10, 10, 10, 10);
    Display = new QLabel(this);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setMinimumWidth(4 * 44 + 3 * 6);
    grid->addWidget(Display, 0, 0, 1, 4);
    for (const KeyCap &cap : kKeys) {
        auto *button = new QPushButton(QString::fromUtf8(cap.text), this);
        button->setObjectName(QStringLiteral("Key%1").arg(cap.row * 4 + cap.column));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setProperty("operation", !cap.key.isDigit() && cap.key != u',' && cap.key != kSign);
        grid->addWidget(button, cap.row + 1, cap.column);
        const QChar key = cap.key;
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    }
    refresh();
    setFixedSize(sizeHint());
}

void TFrmCalculator::press(QChar key)
{
    if (key == kClearEntry)
        m_engine.clearEntry();
    else if (key == kBackspace)
        m_engine.backspace();
    else if (key == kSign)
        m_engine.changeSign();
    else
        m_engine.key(key);
    refresh();
}

void TFrmCalculator::refresh()
{
    Display->setText(m_engine.display());
}

void TFrmCalculator::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(u'=');
        return;
    case Qt::Key_Backspace:
        press(kBackspace);
        return;
    case Qt::Key_Delete:
        press(kClearEntry);
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && m_engine.key(text.front())) {
        refresh();
        return;
    }
    QDialog::keyPressEvent(event);
}
