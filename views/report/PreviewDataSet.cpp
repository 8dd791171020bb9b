#include "views/report/PreviewDataSet.h"

#include "core/util/UiHelpers.h"
#include "platform/data/DataSet.h"
#include "platform/report/PreviewWindow.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Keeps the dataset's controls disabled while it lives.
class ControlsDisabled {
public:
    explicit ControlsDisabled(data::DataSet& dataSet) : m_dataSet(dataSet) { m_dataSet.disableControls(); }
    ~ControlsDisabled() { m_dataSet.enableControls(); }

private:
    data::DataSet& m_dataSet;
};

// Waits until the report is done and the pause is over, then frees the builder; errors of the waiting are dropped.
void finish(std::unique_ptr<TQRDataSetBuilder>& builder, int finalWait)
{
    try {
        while (builder->report() && !builder->report()->isIdle())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        Delay(finalWait);
    } catch (...) {
    }
    builder.reset();
}

QString titleTextFor(const QString& caption)
{
    return caption.isEmpty() ? QStringLiteral("Vorschau") : QStringLiteral("Vorschau - ") + caption;
}

} // namespace

void PreviewDataSet(QObject* owner, data::DataSet* dataSet, int maxWidth, const QString& caption, bool modal)
{
    PreviewDataSet(owner, dataSet, maxWidth, caption, modal, ListPrintPauses());
}

void PreviewDataSet(QObject* owner, data::DataSet* dataSet, int maxWidth, const QString& caption, bool modal,
                    const ListPrintPauses& pauses)
{
    if (!dataSet)
        return;
    // A closed dataset raises its error here; pending edits are saved.
    dataSet->checkBrowseMode();
    try {
        report::PreviewWindow::closeFirstOpen();
    } catch (...) {
    }
    ControlsDisabled disabled(*dataSet);
    auto builder = std::make_unique<TQRDataSetBuilder>(owner, pauses.pageStart);
    try {
        builder->setDataSet(dataSet);
        builder->setMaxWidth(maxWidth);
        builder->setTitleText(titleTextFor(caption));
        const QString& text = builder->titleText();
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\r'));
        const QString reportTitle = lineEnd < 0 ? text : text.left(lineEnd);
        builder->setActive(true);
        builder->setTitle(reportTitle);
        builder->report()->preview(modal);
    } catch (...) {
        finish(builder, pauses.finalWait);
        throw;
    }
    finish(builder, pauses.finalWait);
}
