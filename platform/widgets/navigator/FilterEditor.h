#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace data {
class DataSet;
}

namespace ui {

class Navigator;

// The navigator's filter editor for one dataset: the condition as text (field
// names, = <> < > <= >=, AND, OR, NOT, parentheses, texts and dates in single
// quotes), a row that adds a condition on one field, and the switch that
// turns the filter on. Confirming sets the dataset's filter through the
// navigator; a condition that does not read is reported and the editor stays.
class FilterEditor : public QDialog {
    Q_OBJECT

public:
    FilterEditor(Navigator& navigator, data::DataSet& dataSet, QWidget* parent = nullptr);

    QPlainTextEdit* conditionEdit() const { return m_text; }
    QCheckBox* activeBox() const { return m_active; }
    // Adds "FIELD op value" to the condition (joined with AND).
    void addCondition(const QString& fieldName, const QString& op, const QString& value);
    // Sets the filter as the editor shows it; false (after the error was reported) when it does not read.
    bool apply();
    // The record count under the filter as last applied, shown in the editor.
    QString countText() const;

public slots:
    void accept() override;

private:
    Navigator& m_navigator;
    data::DataSet& m_dataSet;
    QPlainTextEdit* m_text;
    QCheckBox* m_active;
    QComboBox* m_field;
    QComboBox* m_operator;
    QLineEdit* m_value;
    QLabel* m_count;
};

} // namespace ui
