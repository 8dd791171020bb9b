#pragma once

#include <QString>

#include "platform/widgets/navigator/NavFunction.h"

#include <map>

namespace ui {

// The texts of the navigator: the hint of each function (a "%d" in a group
// move's hint stands for the group size) and the messages of its dialogs.
// The navigator's owner sets them (the program keeps its German texts in the
// data module); a message left empty is not shown.
struct NavigatorTexts {
    std::map<NavFunction, QString> hints;
    QString deleteConfirmation;   // before the default delete
    QString locateNoMatches;      // the search found nothing
    QString locateNoMoreMatches;  // search next found nothing further
    QString recordViewExitWarning; // leaving the single-record view with changes: save them?
    QString filterNoCriteria;     // the filter editor was confirmed without a condition

    QString hint(NavFunction function) const
    {
        const auto it = hints.find(function);
        return it == hints.end() ? QString() : it->second;
    }
};

} // namespace ui
