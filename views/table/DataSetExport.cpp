#include "views/table/DataSetExport.h"

#include "platform/data/DataSet.h"
#include "platform/report/Band.h"
#include "platform/report/Export.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Report.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/common/ControlsDisabled.h"

#include <QFileDialog>

#include <algorithm>

namespace {

// Millimetres per character of the list's 8-point font, and the widest column in characters.
constexpr double kMmPerCharacter = 1.9;
constexpr int kWidestColumn = 40;
constexpr double kGap = 2.5;
constexpr double kRowHeight = 4.5;

} // namespace

void ExportDataSetTo(data::DataSet &dataSet, report::ExportFilter &filter, const QString &path, const QString &title)
{
    dataSet.checkBrowseMode();
    ControlsDisabled disabled(&dataSet);
    report::Report list;
    list.setTitle(title);
    list.setOrientation(QPageLayout::Landscape);
    list.setDataSet(&dataSet);
    list.setFont(report::reportFont(QStringLiteral("Arial"), 8));
    report::Band &titleBand = list.addBand(report::BandType::Title, 9);
    auto &caption = titleBand.add<report::Label>(title);
    caption.setFont(report::reportFont(QStringLiteral("Arial"), 12, true));
    caption.setGeometry(0, 1, list.bandWidth(), 7);
    report::Band &header = list.addBand(report::BandType::ColumnHeader, kRowHeight + 1);
    header.setLineBelow(true);
    report::Band &detail = list.addBand(report::BandType::Detail, kRowHeight);
    const QFont bold = report::reportFont(QStringLiteral("Arial"), 8, true);
    double left = 0;
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        data::Field &field = dataSet.fieldAt(i);
        if (!field.isVisible() || field.isBlob())
            continue;
        const int characters = std::clamp(std::max(field.displayWidth(), int(field.displayLabel().size())), 2, kWidestColumn);
        const double width = characters * kMmPerCharacter;
        auto &label = header.add<report::Label>(field.displayLabel());
        label.setFont(bold);
        label.setGeometry(left, 0.5, width, kRowHeight);
        auto &text = detail.add<report::FieldText>(field.fieldName());
        text.setGeometry(left, 0, width, kRowHeight);
        if (field.alignment() == data::Alignment::Right)
            text.setAlignment(report::TextAlign::Right);
        left += width + kGap;
    }
    list.exportTo(filter, path);
}

void ExportDataSet(QWidget *parent, data::DataSet &dataSet, const QString &title,
                   const std::function<void(const std::function<void()> &write)> &around)
{
    try {
        const std::vector<std::unique_ptr<report::ExportFilter>> filters = report::exportFilters();
        QStringList names;
        for (const auto &filter : filters)
            names.append(filter->dialogFilter());
        QString chosen = names.value(2);
        const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Exportieren"), QString(),
                                                          names.join(QStringLiteral(";;")), &chosen);
        if (path.isEmpty())
            return;
        const qsizetype index = std::max<qsizetype>(names.indexOf(chosen), 0);
        report::ExportFilter &filter = *filters[size_t(index)];
        QString file = path;
        if (!file.endsWith(u'.' + filter.extension(), Qt::CaseInsensitive))
            file += u'.' + filter.extension();
        const auto write = [&] { ExportDataSetTo(dataSet, filter, file, title); };
        if (around)
            around(write);
        else
            write();
    } catch (...) {
        ui::reportException();
    }
}
