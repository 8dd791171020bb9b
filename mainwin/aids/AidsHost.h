#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

// What the main window gives its editing aids: which page is current, the
// register buttons, and the search-result window for the continuation
// number. The aids reach the data module and the page controls directly.
class AidsHost
{
public:
    virtual ~AidsHost() = default;

    // Whether the issues page is the working page (its price hints follow it).
    virtual bool isIssuesPageCurrent() const = 0;
    // Presses the register button of a page (0 series ... 4 accessories, 5
    // heroes), which switches to that page as a click would.
    virtual void pressRegisterButton(int index) = 0;
    // Lists the rows of a select (":NAME" parameters from params) in the
    // search-result window, modally; the text of the result column of the row
    // taken over, or nothing when the user closed it without one.
    virtual std::optional<QString> chooseFromSearch(const QString &sql, const QVariantMap &params,
                                                    int resultColumn) = 0;
};
