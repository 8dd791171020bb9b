#include "dialogs/backup/FrmVerbose.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace dlg {

TfrmVerbose::TfrmVerbose(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmVerbose"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 420);

    edOutput = new QTextEdit(this);
    edOutput->setObjectName(QStringLiteral("edOutput"));
    edOutput->setReadOnly(true);
    edOutput->setLineWrapMode(QTextEdit::NoWrap);
    edOutput->setAcceptRichText(false);

    stbStatusBar = new QStatusBar(this);
    stbStatusBar->setObjectName(QStringLiteral("stbStatusBar"));
    stbStatusBar->setSizeGripEnabled(false);
    const int widths[3] = {120, 60, 50};
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel(stbStatusBar);
        StatusPanels[i]->setFixedWidth(widths[i]);
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        stbStatusBar->addWidget(StatusPanels[i]);
    }
    StatusPanels[0]->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edOutput, 1);
    layout->addWidget(stbStatusBar);
}

void TfrmVerbose::AddLine(const QString &line)
{
    edOutput->append(line);
}

int TfrmVerbose::LineCount() const
{
    return edOutput->document()->isEmpty() ? 0 : edOutput->document()->blockCount();
}

QStringList TfrmVerbose::Lines() const
{
    QStringList lines;
    if (edOutput->document()->isEmpty())
        return lines;
    for (QTextBlock block = edOutput->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void TfrmVerbose::ShowLineCount()
{
    StatusPanels[0]->setText(QStringLiteral("Zeile :") + QString::number(LineCount()));
}

void TfrmVerbose::ToStart()
{
    QTextCursor cursor = edOutput->textCursor();
    cursor.movePosition(QTextCursor::Start);
    edOutput->setTextCursor(cursor);
}

} // namespace dlg
