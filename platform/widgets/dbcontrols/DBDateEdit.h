#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"

#include <QColor>
#include <QDate>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

namespace ui {

// A date field as a text edit (dd.MM.yyyy) with a button that opens a
// calendar. The edit may be empty: an empty text clears the field. The
// earliest date refuses earlier dates (typed or chosen); the calendar opens on
// the year-list start when the edit holds no date. The drop-down hook runs
// before the calendar opens and may set the date (the calendar then shows it).
class DBDateEdit : public QWidget, public DataControl {
    Q_OBJECT

public:
    using DropDownHook = std::function<void(DBDateEdit&)>;

    explicit DBDateEdit(QWidget* parent = nullptr);
    DBDateEdit(data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);
    ~DBDateEdit() override;

    // The date shown; null when the edit is empty or holds no valid date.
    QDate date() const;
    // Sets the date as the user would (the record edits first); a null date empties the edit.
    void setDate(const QDate& date);
    QString text() const;

    QDate minimumDate() const { return m_minimum; }
    void setMinimumDate(const QDate& date);
    // 0: none.
    int yearListStart() const { return m_yearStart; }
    void setYearListStart(int year);

    DropDownHook onDropDown;
    // Bold or not and the text colour of the date.
    void setDateFont(bool bold, const QColor& colour);
    bool isDateBold() const;
    QColor dateColour() const;
    // The background of the editable date; none: the application's. A light
    // text colour needs a dark one to stay readable.
    void setBaseColour(const QColor& colour);

    QLineEdit* lineEdit() const { return m_edit; }
    QCalendarWidget* calendar() const { return m_calendar; }
    bool isCalendarOpen() const;
    // Opens the calendar (as the button does).
    void showCalendar();
    void hideCalendar();

signals:
    // The user typed or chose another date.
    void changed();
    void dropDown();
    void closeUp();

protected:
    void displayValue() override;
    void writeValue(data::Field& field) override;
    void applyReadOnlyLook(bool readOnly) override;
    bool ownsWidget(const QWidget* widget) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chosen(const QDate& date);
    void applyCalendarRange();

    QLineEdit* m_edit;
    QToolButton* m_button;
    QFrame* m_popup;
    QCalendarWidget* m_calendar;
    QDate m_minimum;
    int m_yearStart = 0;
    QColor m_baseColour;
};

} // namespace ui
