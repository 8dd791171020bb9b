#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace data {
class DataSet;
class DataSource;
} // namespace data

namespace ui {

// The navigator's search: a field, the value to look for, and how texts match.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    SearchDialog(const data::DataSet& dataSet, const QString& title, QWidget* parent = nullptr);
    QString fieldName() const;
    void setFieldName(const QString& name);
    QString value() const;
    void setValue(const QString& value);
    bool caseInsensitive() const;
    bool partial() const;

private:
    QComboBox* m_field;
    QLineEdit* m_value;
    QCheckBox* m_case;
    QCheckBox* m_partial;
};

// The index choice of a table: its indexes by name with their fields.
class IndexChoiceDialog : public QDialog {
    Q_OBJECT

public:
    IndexChoiceDialog(const QStringList& names, const QStringList& descriptions, const QString& current,
                      QWidget* parent = nullptr);
    QString chosen() const;

private:
    QListWidget* m_list;
    QStringList m_names;
};

// Global edit: one value for a field in every record the dataset shows.
class GlobalEditDialog : public QDialog {
    Q_OBJECT

public:
    GlobalEditDialog(const data::DataSet& dataSet, const QString& title, QWidget* parent = nullptr);
    QString fieldName() const;
    QString value() const;

private:
    QComboBox* m_field;
    QLineEdit* m_value;
};

// The current record in one view: an edit per field (memos and pictures left
// to the pages), bound to the data source.
class RecordViewDialog : public QDialog {
    Q_OBJECT

public:
    RecordViewDialog(data::DataSource& source, const QString& title, const QString& exitWarning,
                     QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    bool confirmLeaving();
    data::DataSource& m_source;
    QString m_exitWarning;
    bool m_confirmed = false;
};

} // namespace ui
