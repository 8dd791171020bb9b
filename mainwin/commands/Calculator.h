#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// A pocket calculator's arithmetic: numbers typed digit by digit with a
// decimal comma, the four operations chained from left to right, per cent,
// sign change and the two clear keys. Division by zero shows "Fehler" until
// the next clear.
class TCalculatorEngine
{
public:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    // The display text ("0", "12,5", "Fehler").
    const QString &display() const { return m_display; }
    bool hasError() const { return m_error; }
    // The value the display shows (0 after an error).
    double value() const;

    void digit(int d);
    void comma();
    void operation(Operation op);
    void equals();
    // Turns the entry into a per cent of the first operand (of itself without one).
    void percent();
    void changeSign();
    void backspace();
    // C: everything; CE: the entry only.
    void clear();
    void clearEntry();

    // Keys as typed: "0".."9", ",", ".", "+", "-", "*", "/", "=", "%", "C"; false for another.
    bool key(QChar c);

private:
    void setValue(double value);
    void fail();
    void startEntry();

    QString m_display = QStringLiteral("0");
    double m_operand = 0;
    Operation m_pending = Operation::None;
    bool m_entering = false;
    bool m_error = false;
};

// The calculator of the extras group: a small window with the display and
// the keys; the keyboard works as well (Enter for "=", Esc closes).
class TFrmCalculator : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmCalculator(QWidget *parent = nullptr);

    const TCalculatorEngine &engine() const { return m_engine; }
    QLabel *Display = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void press(QChar key);
    void refresh();

    TCalculatorEngine m_engine;
};
