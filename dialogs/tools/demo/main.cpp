// skarbdlg-demo: a test host for the dialog library. It links the library by
// name, as the program does, and calls one export from the command line:
//
//   skarbdlg-demo ShowHelp [TEXT]            (no TEXT: the call gets no text)
//   skarbdlg-demo ShowSkarbVersionsBox
//   skarbdlg-demo ProgEndeDlg
//   skarbdlg-demo ShowStatistik PASSWORD USER DBPATH OWNER
//   skarbdlg-demo ShowSkarbBackUpFromDLL DBPATH
//   skarbdlg-demo ShowSkarbRestoreFromDLL DBPATH
//   skarbdlg-demo ShowAndGetExportGDBFileName DATABASE [PASSWORD]
//   skarbdlg-demo ShowAndGetImportGDBFileName DATABASE
//   skarbdlg-demo ExportKombinationen
//   skarbdlg-demo ShowSkarbLookUpDialog DATABASE
//   skarbdlg-demo ShowProgOptionenFromDll [OWNER]
//
// Options: --sound N (the sound switch, default 0); --click NAME (clicks the
// dialog's child of that object name once it is shown; given again, the next
// click goes to the window on top then, MS later, so a click may open a
// further window); --wait MS (waits that long before the first click, default
// 0); --after MS (waits that long before the screenshot and the answer,
// default 500); --keys NAME:KEY,KEY,... (before the screenshot, presses the
// keys on the window on top's child of that name, or on the open popup menu;
// "Menu" asks the child for its popup menu as the menu key does, other keys
// go by their Qt names: Down, Right, Return); --shot FILE (saves a PNG of the window on top);
// --screen (the PNG shows the whole screen); --answer accept|cancel|none (how
// the window on top is answered, default none: it waits for the user; the
// windows still open below it are then cancelled, so the call ends). The
// result is printed.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

struct Options
{
    QString call;
    QStringList arguments;
    int sound = 0;
    QStringList clicks;
    int wait = 0;
    int after = 500;
    QString keys;
    bool screen = false;
    QString shot;
    QString answer = QStringLiteral("none");
};

int usage()
{
    std::fprintf(stderr, "usage: skarbdlg-demo ShowHelp [TEXT] | ShowSkarbVersionsBox | ProgEndeDlg\n"
                         "       | ShowSkarbBackUpFromDLL DBPATH | ShowSkarbRestoreFromDLL DBPATH\n"
                         "       | ShowStatistik PASSWORD USER DBPATH OWNER\n"
                         "       | ShowAndGetExportGDBFileName DATABASE [PASSWORD] | ShowAndGetImportGDBFileName DATABASE\n"
                         "       | ExportKombinationen | ShowSkarbLookUpDialog DATABASE | ShowProgOptionenFromDll [OWNER]\n"
                         "       [--sound N] [--click NAME]... [--wait MS] [--after MS] [--keys NAME:KEY,...]\n"
                         "       [--shot FILE.png] [--screen]\n"
                         "       [--answer accept|cancel|none]\n");
    return 2;
}

bool parse(const QStringList &args, Options &options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        auto value = [&](QString &target) {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
        };
        QString text;
        if (arg == QLatin1String("--sound")) {
            if (!value(text))
                return false;
            options.sound = text.toInt();
        } else if (arg == QLatin1String("--wait")) {
            if (!value(text))
                return false;
            options.wait = text.toInt();
        } else if (arg == QLatin1String("--keys")) {
            if (!value(options.keys))
                return false;
        } else if (arg == QLatin1String("--after")) {
            if (!value(text))
                return false;
            options.after = text.toInt();
        } else if (arg == QLatin1String("--click")) {
            if (!value(text))
                return false;
            options.clicks.append(text);
        } else if (arg == QLatin1String("--screen")) {
            options.screen = true;
        } else if (arg == QLatin1String("--shot")) {
            if (!value(options.shot))
                return false;
        } else if (arg == QLatin1String("--answer")) {
            if (!value(options.answer))
                return false;
        } else if (options.call.isEmpty()) {
            options.call = arg;
        } else {
            options.arguments.append(arg);
        }
    }
    return !options.call.isEmpty();
}

void clickChild(QWidget &dialog, const QString &name)
{
    auto *child = dialog.findChild<QWidget *>(name);
    if (!child) {
        std::fprintf(stderr, "skarbdlg-demo: no child named %s\n", qPrintable(name));
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(child)) {
        button->click();
        return;
    }
    const QPointF centre = QRectF(child->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, child->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, child->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, &press);
    QApplication::sendEvent(child, &release);
}

// Presses the keys of "NAME:KEY,KEY" on the dialog's child of that name,
// or on the popup menu while one is open.
void pressKeys(QWidget &dialog, const QString &keys)
{
    auto *child = dialog.findChild<QWidget *>(keys.section(u':', 0, 0));
    if (!child) {
        std::fprintf(stderr, "skarbdlg-demo: no child named %s\n", qPrintable(keys.section(u':', 0, 0)));
        return;
    }
    const QMetaEnum keyNames = QMetaEnum::fromType<Qt::Key>();
    for (const QString &key : keys.section(u':', 1).split(u',', Qt::SkipEmptyParts)) {
        QWidget *receiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : child;
        if (key == QLatin1String("Menu")) {
            auto *area = qobject_cast<QAbstractScrollArea *>(receiver);
            QWidget *target = area ? area->viewport() : receiver;
            const QPoint at = receiver->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &menu);
        } else {
            bool known = false;
            const int code = keyNames.keyToValue(("Key_" + key).toLatin1().constData(), &known);
            if (!known) {
                std::fprintf(stderr, "skarbdlg-demo: no key %s\n", qPrintable(key));
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
            QApplication::sendEvent(receiver, &press);
            QApplication::sendEvent(receiver, &release);
        }
        QCoreApplication::processEvents();
    }
}

void saveShot(QWidget &dialog, const QString &file, bool wholeScreen)
{
    QPixmap picture;
    if (wholeScreen && dialog.screen())
        picture = dialog.screen()->grabWindow(0);
    // On a real X server the screen shows the window as it is, shape and all.
    if (picture.isNull() && QGuiApplication::platformName() == QLatin1String("xcb") && dialog.windowHandle())
        picture = dialog.windowHandle()->screen()->grabWindow(0, dialog.frameGeometry().x(), dialog.frameGeometry().y(),
                                                             dialog.frameGeometry().width(),
                                                             dialog.frameGeometry().height());
    if (picture.isNull())
        picture = dialog.grab();
    if (!picture.save(file, "PNG"))
        std::fprintf(stderr, "skarbdlg-demo: cannot write %s\n", qPrintable(file));
}

// The modal window on top now, else the call's own dialog.
QDialog *topDialog(QDialog *fallback)
{
    auto *top = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    return top ? top : fallback;
}

// Cancels every modal window that is still open, one after the other, until
// the call has returned.
void cancelTheRest()
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            open->reject();
    });
    poll->start();
}

// Waits for the call's modal dialog, then clicks, waits, takes the picture and answers.
void hook(const Options &options)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, options] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        QPointer<QDialog> shown(dialog);
        // Each click from the event loop, so one that opens a window of its
        // own does not hold up the rest.
        for (int i = 0; i < options.clicks.size(); ++i) {
            QTimer::singleShot(options.wait + i * options.after, qApp, [shown, name = options.clicks[i]] {
                if (QDialog *target = topDialog(shown))
                    clickChild(*target, name);
            });
        }
        const int last = options.wait + std::max(qsizetype(1), options.clicks.size()) * options.after;
        QTimer::singleShot(last, qApp, [shown, options] {
            QDialog *target = topDialog(shown);
            if (!target)
                return;
            if (!options.keys.isEmpty()) {
                pressKeys(*target, options.keys);
                // What the keys opened or moved is painted before the picture.
                QElapsedTimer painted;
                painted.start();
                while (painted.elapsed() < 300)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                target = topDialog(shown);
                if (!target)
                    return;
            }
            if (!options.shot.isEmpty())
                saveShot(*target, options.shot, options.screen);
            if (options.answer == QLatin1String("accept"))
                target->accept();
            else if (options.answer == QLatin1String("cancel"))
                target->reject();
            if (options.answer != QLatin1String("none"))
                cancelTheRest();
        });
    });
    poll->start();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), options))
        return usage();
    hook(options);

    if (options.call == QLatin1String("ShowHelp")) {
        const QByteArray text = options.arguments.value(0).toUtf8();
        ShowHelp(options.arguments.isEmpty() ? nullptr : text.constData());
        std::printf("ShowHelp\n");
    } else if (options.call == QLatin1String("ShowSkarbVersionsBox")) {
        ShowSkarbVersionsBox(options.sound);
        std::printf("ShowSkarbVersionsBox\n");
    } else if (options.call == QLatin1String("ProgEndeDlg")) {
        std::printf("ProgEndeDlg: %d\n", ProgEndeDlg(options.sound));
    } else if (options.call == QLatin1String("ShowStatistik") && options.arguments.size() == 4) {
        const auto in = [&](int i) { return skarbdlg::makeShortString(options.arguments[i]); };
        const skarbdlg::ShortString password = in(0), user = in(1), path = in(2), owner = in(3);
        std::printf("ShowStatistik: %d\n", ShowStatistik(password.data(), user.data(), path.data(), owner.data()));
    } else if (options.call == QLatin1String("ShowSkarbLookUpDialog") && options.arguments.size() == 1) {
        const skarbdlg::ShortString path = skarbdlg::makeShortString(options.arguments.first());
        ShowSkarbLookUpDialog(options.sound, path.data());
        std::printf("ShowSkarbLookUpDialog\n");
    } else if (options.call == QLatin1String("ShowProgOptionenFromDll")) {
        const QByteArray owner = options.arguments.value(0, QStringLiteral("0001")).toUtf8();
        ShowProgOptionenFromDll(owner.constData());
        std::printf("ShowProgOptionenFromDll\n");
    } else if (options.call == QLatin1String("ShowSkarbBackUpFromDLL")
               || options.call == QLatin1String("ShowSkarbRestoreFromDLL")) {
        if (options.arguments.isEmpty())
            return usage();
        SkarbShortString dbPath = {};
        SkarbShortString backupFile = {};
        const QByteArray path = options.arguments.first().toUtf8().left(255);
        dbPath[0] = static_cast<unsigned char>(path.size());
        std::memcpy(dbPath + 1, path.constData(), size_t(path.size()));
        const bool backup = options.call == QLatin1String("ShowSkarbBackUpFromDLL");
        const int32_t result = backup ? ShowSkarbBackUpFromDLL(255, backupFile, dbPath)
                                      : ShowSkarbRestoreFromDLL(255, backupFile, dbPath);
        std::printf("%s: %d %.*s\n", qPrintable(options.call), int(result), int(backupFile[0]),
                    reinterpret_cast<const char *>(backupFile + 1));
    } else if (options.call == QLatin1String("ShowAndGetExportGDBFileName") && !options.arguments.isEmpty()) {
        SkarbShortString file;
        const skarbdlg::ShortString password = skarbdlg::makeShortString(options.arguments.value(1));
        const skarbdlg::ShortString user = skarbdlg::makeShortString(QStringLiteral("SYSDBA"));
        const skarbdlg::ShortString database = skarbdlg::makeShortString(options.arguments.value(0));
        const int result = ShowAndGetExportGDBFileName(255, file, password.data(), user.data(), database.data());
        std::printf("ShowAndGetExportGDBFileName: %d %s\n", result, qPrintable(skarbdlg::fromShortString(file)));
    } else if (options.call == QLatin1String("ShowAndGetImportGDBFileName") && !options.arguments.isEmpty()) {
        SkarbShortString file;
        int32_t onlyNewer = -1;
        int32_t takeOwner = -1;
        const skarbdlg::ShortString database = skarbdlg::makeShortString(options.arguments.value(0));
        const int result = ShowAndGetImportGDBFileName(&onlyNewer, &takeOwner, 255, file, database.data());
        std::printf("ShowAndGetImportGDBFileName: %d %s onlyNewer %d takeOwner %d\n", result,
                    qPrintable(skarbdlg::fromShortString(file)), onlyNewer, takeOwner);
    } else if (options.call == QLatin1String("ExportKombinationen")) {
        std::printf("ExportKombinationen: %d\n", ExportKombinationen(options.sound));
    } else {
        return usage();
    }
    return 0;
}
