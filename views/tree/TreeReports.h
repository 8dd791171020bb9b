#pragma once

#include <QString>

class QObject;
class QWidget;

namespace data {
class DataSet;
}

// What the tree view prints, in one place: the detail reports of series,
// issues and stories, the cover gallery, and the window's own picture. The
// view builds the dataset (every value a parameter) and hands it over; each
// report is previewed modally, owned by the view, and freed after it.
class TreeReports
{
public:
    enum class Kind { Series, Issues, Stories, Gallery };

    virtual ~TreeReports() = default;
    virtual void preview(Kind kind, QObject *owner, data::DataSet &rows) = 0;
    // "Ansicht drucken": the window as it is shown, on the printer the user chooses.
    virtual void printWindow(QWidget *window) = 0;
};

// The reports in use: the program's (TSerienDruck, TPRINTHEFTE,
// TPrnGeschichten and TQuickReportHefteBilder), unless a test put others in place.
TreeReports &CurrentTreeReports();
// nullptr: the program's again. The caller keeps the object alive.
void SetTreeReports(TreeReports *reports);
