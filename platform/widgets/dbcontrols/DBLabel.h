#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"

#include <QLabel>

namespace ui {

// Shows a field's display text; the user cannot change it.
class DBLabel : public QLabel, public DataControl {
    Q_OBJECT

public:
    explicit DBLabel(QWidget* parent = nullptr);
    DBLabel(data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

protected:
    void displayValue() override;
    void writeValue(data::Field&) override {}
    void applyReadOnlyLook(bool) override {}
};

} // namespace ui
