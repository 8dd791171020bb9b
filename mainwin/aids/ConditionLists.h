#pragma once

#include <QStringList>

namespace ui {
class DBComboBox;
}

// The condition of an issue: the list shows a percentage with its grade and
// stores the percentage ("  90% - 1-" is kept as 90).
QStringList IssueConditionTexts();
QStringList IssueConditionValues();

// The issue's condition list; closing it lets the window catch up.
void SetupIssueConditionList(ui::DBComboBox *list);
