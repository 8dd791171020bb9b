#include "mainwin/aids/ConditionLists.h"

#include "mainwin/aids/AidSupport.h"

#include "platform/widgets/dbcontrols/DBComboBox.h"

QStringList IssueConditionTexts()
{
    return {QStringLiteral("130% - 0"),   QStringLiteral("120% - 0-1"), QStringLiteral("110% - 0-1/1+"),
            QStringLiteral("100% - 1"),   QStringLiteral("  90% - 1-"), QStringLiteral("  80% - 1-2"),
            QStringLiteral("  70% - 2+"), QStringLiteral("  60% - 2"),  QStringLiteral("  50% - 2-"),
            QStringLiteral("  40% - 2-3"), QStringLiteral("  30% - 3+"), QStringLiteral("  20% - 3"),
            QStringLiteral("  15% - 3-4"), QStringLiteral("  10% - 4")};
}

QStringList IssueConditionValues()
{
    return {QStringLiteral("130"), QStringLiteral("120"), QStringLiteral("110"), QStringLiteral("100"),
            QStringLiteral("90"),  QStringLiteral("80"),  QStringLiteral("70"),  QStringLiteral("60"),
            QStringLiteral("50"),  QStringLiteral("40"),  QStringLiteral("30"),  QStringLiteral("20"),
            QStringLiteral("15"),  QStringLiteral("10")};
}

void SetupIssueConditionList(ui::DBComboBox *list)
{
    if (!list)
        return;
    list->setItems(IssueConditionTexts(), IssueConditionValues());
    // After the choice was applied.
    QObject::connect(list, &ui::DBComboBox::closeUp, list, [] { ProcessPendingMessages(); }, Qt::QueuedConnection);
}
