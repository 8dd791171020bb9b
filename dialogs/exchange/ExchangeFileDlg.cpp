#include "dialogs/exchange/ExchangeFileDlg.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/exchange/ExchangeArt.h"
#include "dialogs/exchange/ExchangeFiles.h"
#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/frame/ExportEdge.h"

#include "core/util/UiHelpers.h"

#include "platform/widgets/ImageButton.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

namespace dlg {

TExchangeFileDlg::TExchangeFileDlg(const Layout &layout, QWidget *parent)
    : SkarbDialog(parent)
{
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setSkin(layout.skin);
    captionLabel(this, windowTitle(), QRect(kMargin, 22, 360, 30));

    const int right = rightEdge();
    DirectoryEdit = new QLineEdit(this);
    DirectoryEdit->setObjectName(QStringLiteral("DirectoryEdit"));
    DirectoryEdit->setGeometry(kMargin, 92, right - kMargin - kGlyph - 10, 28);
    setHint(DirectoryEdit, layout.fileHint);
    fcImageBtnDir = imageButton(this, QStringLiteral("fcImageBtnDir"), art::folderGlyph(kGlyph - 8), layout.browseHint);
    fcImageBtnDir->move(right - kGlyph + 4, 86);

    SetupExchangeFileRequest(dlgExport, layout.browseHint);

    StringGridTableNames = new ExchangeTableGrid(this);
    StringGridTableNames->setObjectName(QStringLiteral("StringGridTableNames"));
    StringGridTableNames->setGeometry(kMargin, 134, right - kMargin, layout.gridHeight);
    DBProgressBar = runProgressBar(this, QStringLiteral("DBProgressBar"),
                                   QRect(kMargin, 142 + layout.gridHeight, right - kMargin, 12));

    fcImageBtnOK = imageButton(this, QStringLiteral("fcImageBtnOK"), art::okGlyph(kGlyph), layout.okHint);
    fcImageBtnOK->move(right - 2 * kGlyph - 16, buttonTop());
    fcImageBtnCancel = imageButton(this, QStringLiteral("fcImageBtnCancel"), art::cancelGlyph(kGlyph),
                                   QStringLiteral("Dialog abbrechen"));
    fcImageBtnCancel->move(right - kGlyph, buttonTop());

    TimerGetTableList = new QTimer(this);
    TimerGetTableList->setObjectName(QStringLiteral("TimerGetTableList"));
    TimerGetTableList->setInterval(layout.tableListDelay);

    connect(fcImageBtnOK, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnOKClick(); }));
    connect(fcImageBtnCancel, &TfcImageBtn::clicked, this, &QDialog::reject);
    connect(fcImageBtnDir, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnDirClick(); }));
    connect(TimerGetTableList, &QTimer::timeout, this, guarded([this] { TimerGetTableListTimer(); }));

    CenterForm(this);
    TimerGetTableList->start();
}

int TExchangeFileDlg::progressBottom() const
{
    return DBProgressBar->geometry().bottom();
}

void TExchangeFileDlg::TimerGetTableListTimer()
{
    TimerGetTableList->stop();
    GetTableList();
}

void TExchangeFileDlg::fcImageBtnDirClick()
{
    BrowseExchangeFile(this, dlgExport, *DirectoryEdit);
}

} // namespace dlg
