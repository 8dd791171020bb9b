#pragma once

#include <QLineEdit>
#include <QTimer>

namespace data {
class DataSet;
}

namespace dlg {

// A search box over one field of a dataset: a moment after the user stops
// typing, the dataset moves to the first record whose value begins with the
// text (without regard to case), and the box shows the rest of that value,
// selected, so that typing on replaces it.
class IncrementalSearchEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit IncrementalSearchEdit(QWidget *parent = nullptr);

    void setDataSet(data::DataSet *dataSet) { m_dataSet = dataSet; }
    void setFieldName(const QString &name) { m_fieldName = name; }
    int delay() const { return m_timer.interval(); }
    void setDelay(int milliseconds) { m_timer.setInterval(milliseconds); }

    // Looks the typed text up now (the timer does it after the delay).
    void search();

signals:
    // The box got the focus.
    void entered();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    data::DataSet *m_dataSet = nullptr;
    QString m_fieldName;
    QTimer m_timer;
    QString m_typed;
    bool m_grew = false;
};

} // namespace dlg
