// skarbdlg-demo: a test host for the dialog library. It links the library by
// name, as the program does, and calls one export from the command line:
//
//   skarbdlg-demo ShowHelp [TEXT]            (no TEXT: the call gets no text)
//   skarbdlg-demo ShowSkarbVersionsBox
//   skarbdlg-demo ProgEndeDlg
//   skarbdlg-demo ShowAndGetExportGDBFileName DATABASE [PASSWORD]
//   skarbdlg-demo ShowAndGetImportGDBFileName DATABASE
//   skarbdlg-demo ExportKombinationen
//
// Options: --sound N (the sound switch, default 0); --click NAME (clicks the
// dialog's child of that object name once it is shown); --wait MS (waits that
// long before the click, default 0); --after MS (waits that long after the
// click before the screenshot and the answer, default 500); --shot FILE
// (saves a PNG of the dialog); --top (the screenshot and the answer go to the
// dialog the click opened over it, and the answer then closes both);
// --keys NAME:KEY,KEY,... (before the screenshot, presses the keys on the
// child of that name, or on the open popup menu; "Menu" asks the child for its
// popup menu as the menu key does; other keys by their Qt names: Down, Right, Return);
// --answer accept|cancel|none (how the dialog is answered, default none: it
// waits for the user). The result is printed.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

struct Options
{
    QString call;
    QStringList arguments;
    int sound = 0;
    QString click;
    int wait = 0;
    int after = 500;
    bool top = false;
    QString keys;
    QString shot;
    QString answer = QStringLiteral("none");
};

int usage()
{
    std::fprintf(stderr, "usage: skarbdlg-demo ShowHelp [TEXT] | ShowSkarbVersionsBox | ProgEndeDlg\n"
                         "       | ShowAndGetExportGDBFileName DATABASE [PASSWORD] | ShowAndGetImportGDBFileName DATABASE\n"
                         "       | ExportKombinationen\n"
                         "       [--sound N] [--click NAME] [--wait MS] [--after MS] [--top] [--keys NAME:KEY,...]\n"
                         "       [--shot FILE.png]\n"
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
        } else if (arg == QLatin1String("--top")) {
            options.top = true;
        } else if (arg == QLatin1String("--after")) {
            if (!value(text))
                return false;
            options.after = text.toInt();
        } else if (arg == QLatin1String("--click")) {
            if (!value(options.click))
                return false;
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

void saveShot(QWidget &dialog, const QString &file)
{
    QPixmap picture;
    // On a real X server the screen shows the window as it is, shape and all.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && dialog.windowHandle())
        picture = dialog.windowHandle()->screen()->grabWindow(0, dialog.frameGeometry().x(), dialog.frameGeometry().y(),
                                                             dialog.frameGeometry().width(),
                                                             dialog.frameGeometry().height());
    if (picture.isNull())
        picture = dialog.grab();
    if (!picture.save(file, "PNG"))
        std::fprintf(stderr, "skarbdlg-demo: cannot write %s\n", qPrintable(file));
}

void answer(QDialog &dialog, const QString &how)
{
    if (how == QLatin1String("accept"))
        dialog.accept();
    else if (how == QLatin1String("cancel"))
        dialog.reject();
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
        // The click may open a dialog of its own, whose modal loop runs inside the click.
        QTimer::singleShot(options.wait, qApp, [shown, options] {
            QTimer::singleShot(options.after, qApp, [shown, options] {
                QPointer<QDialog> target = shown;
                if (options.top)
                    target = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!target)
                    return;
                if (!options.keys.isEmpty())
                    pressKeys(*target, options.keys);
                QTimer::singleShot(options.keys.isEmpty() ? 0 : 300, qApp, [shown, target, options] {
                    if (!target)
                        return;
                    if (!options.shot.isEmpty())
                        saveShot(*target, options.shot);
                    answer(*target, options.answer);
                    if (target != shown && shown)
                        QTimer::singleShot(0, qApp, [shown, options] {
                            if (shown)
                                answer(*shown, options.answer);
                        });
                });
            });
            if (shown && !options.click.isEmpty())
                clickChild(*shown, options.click);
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
