// Pictures of the transfer commands' own window, the destination-table
// dialog of the table converter, saved as PNG files into the folder given:
//   xvfb-run -a build/tests/mainwin/transfer_shots DIR

#include "platform/tables/DestTableDlg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>

namespace {

void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    TDestTableDlg dialog;
    DestTableSettings settings;
    settings.fileName = QStringLiteral("/home/sammler/Export/SERIEN.db");
    settings.languageDriver = QStringLiteral("intl850");
    dialog.setSettings(settings);
    dialog.show();
    settle();
    dialog.grab().save(folder + QStringLiteral("/transfer-desttable.png"));

    // dBASE with the first records from the current one.
    dialog.RadioDBase->setChecked(true);
    dialog.RadioFirstRecords->setChecked(true);
    settle();
    dialog.grab().save(folder + QStringLiteral("/transfer-desttable-dbase.png"));
    return 0;
}
