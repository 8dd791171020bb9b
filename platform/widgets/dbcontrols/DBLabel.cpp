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
        setAlignment(f->alignment() == data::Alignment::Right    ? Qt::AlignRight | Qt::AlignVCenter
                     : f->alignment() == data::Alignment::Center ? Qt::AlignHCenter | Qt::AlignVCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace ui
