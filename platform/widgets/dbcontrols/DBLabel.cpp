#include "platform/widgets/dbcontrols/DBLabel.h"

namespace ui {

DBLabel::DBLabel(QWidget* parent) : QLabel(parent), DataControl(this)
{
    setTextFormat(Qt::PlainText);
}

DBLabel::DBLabel(data::DataSource* source, const QString& fieldName, QWidget* parent) : DBLabel(parent)
{
    setDataSource(source);
    setDataField(fieldName);
}

void DBLabel::displayValue()
{
    data::Field* f = field();
    setText(f ? f->displayText() : QString());
    if (f)
        setAlignment(qtAlignment(f->alignment()));
}

} // namespace ui
