#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"

#include <QComboBox>
#include <QStringList>

namespace ui {

// A field as a choice from a fixed list that shows one text and stores another
// ("  90% - 1-" stored as "90"); without values the shown text is stored. A
// drop-down list: no free text. A stored value that is in no item shows as it is.
class DBComboBox : public QComboBox, public DataControl {
    Q_OBJECT

public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void setItems(const QStringList& shown, const QStringList& stored = {});
    QStringList items() const { return m_shown; }
    QStringList values() const { return m_stored.isEmpty() ? m_shown : m_stored; }
    // The stored text of the chosen item, or the field's text it shows.
    QString value() const;
    // The text shown for a stored value (the value itself when it is in no item).
    QString shownText(const QString& stored) const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void dropDown();
    void closeUp();

protected:
    void displayValue() override;
    void writeValue(data::Field& field) override;
    bool isEditKey(const QKeyEvent& event) const override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int indexOfStored(const QString& stored) const;

    QStringList m_shown;
    QStringList m_stored;
    QString m_foreign; // a value held by the field that no item stores
};

} // namespace ui
