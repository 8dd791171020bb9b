#include "mainwin/transfer/TransferButtons.h"

#include "mainwin/transfer/TransferCommands.h"
#include "mainwin/transfer/TransferDialogs.h"
#include "mainwin/transfer/TransferHost.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/OutlookBar.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

struct Command
{
    const char *name;
    const char *label;
    const char *hint;
    void (TransferCommands::*run)();
};

const Command kCommands[] = {
    {"fcImageBtnOLBarTransferImport", "Import", "Änderungsimport", &TransferCommands::fcImageBtnOLBarTransferImportClick},
    {"fcImageBtnOLBarTransferExport", "Export", "Änderungsexport", &TransferCommands::fcImageBtnOLBarTransferExportClick},
    {"fcImageBtnOLBarTransferfilterExport", "Filterexport", "Gefilterter Export in die Exportdatenbank",
     &TransferCommands::fcImageBtnOLBarTransferfilterExportClick},
    {"fcImageBtnOLBarTransferwinword", "Office-Export", "Export für Textverarbeitung und Tabellenkalkulation",
     &TransferCommands::fcImageBtnOLBarTransferwinwordClick},
    {"fcImageBtnOLBarTransferKonverter", "Konverter", "Tabellenkonverter (Paradox, dBASE, ASCII)",
     &TransferCommands::fcImageBtnOLBarTransferKonverterClick},
    {"fcImageBtnOLBarTransferbackUp", "Backup", "Datenbank-Backup", &TransferCommands::fcImageBtnOLBarTransferbackUpClick},
    {"fcImageBtnOLBarTransferRestore", "Restore", "Datenbank-Restore",
     &TransferCommands::fcImageBtnOLBarTransferRestoreClick},
    {"fcImageBtnOLBarKatalogPreisExport", "KP-Export", "Katalogpreise exportieren",
     &TransferCommands::fcImageBtnOLBarKatalogPreisExportClick},
    {"fcImageBtnOLBarKatalogPreisImport", "KP-Import", "Katalogpreise importieren",
     &TransferCommands::fcImageBtnOLBarKatalogPreisImportClick},
};

constexpr QSize kGlyphSize(128, 28);

} // namespace

TransferButtons::TransferButtons(TfcOutlookBar &bar, int group, std::unique_ptr<TransferHost> host,
                                 std::unique_ptr<TransferDialogs> dialogs, QObject *parent)
    : QObject(parent)
    , m_host(std::move(host))
    , m_dialogs(std::move(dialogs))
{
    setObjectName(QStringLiteral("TransferButtons"));
    for (const Command &command : kCommands) {
        auto *button = new TfcImageBtn(glyph(QString::fromUtf8(command.label)), QString::fromUtf8(command.hint), &bar);
        button->setObjectName(QString::fromLatin1(command.name));
        bar.addCommand(group, button);
        m_buttons.append(button);
        connect(button, &QAbstractButton::clicked, this, [this, run = command.run] {
            if (!DMSkarb)
                return;
            try {
                TransferCommands commands(*DMSkarb, *m_host, *m_dialogs);
                (commands.*run)();
            } catch (...) {
                ui::reportException();
            }
        });
    }
}

TransferButtons::~TransferButtons() = default;

QPixmap TransferButtons::glyph(const QString &label)
{
    QPixmap picture(kGlyphSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, kGlyphSize.height());
    face.setColorAt(0, QColor(80, 96, 160));
    face.setColorAt(1, QColor(32, 40, 84));
    p.setPen(QPen(QColor(250, 196, 48), 1.5));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1, 1, kGlyphSize.width() - 2, kGlyphSize.height() - 2), 8, 8);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), kGlyphSize), Qt::AlignCenter, label);
    return picture;
}
