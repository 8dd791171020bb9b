// skarbdlg-demo: a test host for the dialog library. It links the library by
// name, as the program does, and calls one export from the command line:
//
//   skarbdlg-demo ShowHelp [TEXT]            (no TEXT: the call gets no text)
//   skarbdlg-demo ShowSkarbVersionsBox
//   skarbdlg-demo ProgEndeDlg
//   skarbdlg-demo ShowSkarbLookUpDialog DATABASE
//   skarbdlg-demo ShowProgOptionenFromDll [OWNER]
//
// Options: --sound N (the sound switch, default 0); --click NAME (clicks the
// dialog's child of that object name once it is shown); --after MS (waits
// that long before the screenshot and the answer, default 500); --shot FILE
// (saves a PNG of the dialog, or of the one the click opened over it);
// --answer accept|cancel|none (how the dialogs are answered, default none:
// it waits for the user). The result is printed.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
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
    int after = 500;
    QString shot;
    QString answer = QStringLiteral("none");
};

int usage()
{
    std::fprintf(stderr, "usage: skarbdlg-demo ShowHelp [TEXT] | ShowSkarbVersionsBox | ProgEndeDlg\n"
                         "       | ShowSkarbLookUpDialog DATABASE | ShowProgOptionenFromDll [OWNER]\n"
                         "       [--sound N] [--click NAME] [--after MS] [--shot FILE.png] [--answer accept|cancel|none]\n");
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
        // The click may open a dialog of its own: it runs after the hook, not inside it.
        if (!options.click.isEmpty())
            QTimer::singleShot(0, qApp, [shown, options] {
                if (shown)
                    clickChild(*shown, options.click);
            });
        QTimer::singleShot(options.after, qApp, [shown, options] {
            if (!shown)
                return;
            QPointer<QDialog> top(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
            if (!top)
                top = shown;
            if (!options.shot.isEmpty())
                saveShot(*top, options.shot);
            for (const QPointer<QDialog> &answered : {top, shown}) {
                if (!answered)
                    continue;
                if (options.answer == QLatin1String("accept"))
                    answered->accept();
                else if (options.answer == QLatin1String("cancel"))
                    answered->reject();
            }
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
    } else if (options.call == QLatin1String("ShowSkarbLookUpDialog") && options.arguments.size() == 1) {
        const skarbdlg::ShortString path = skarbdlg::makeShortString(options.arguments.first());
        ShowSkarbLookUpDialog(options.sound, path.data());
        std::printf("ShowSkarbLookUpDialog\n");
    } else if (options.call == QLatin1String("ShowProgOptionenFromDll")) {
        const QByteArray owner = options.arguments.value(0, QStringLiteral("0001")).toUtf8();
        ShowProgOptionenFromDll(owner.constData());
        std::printf("ShowProgOptionenFromDll\n");
    } else {
        return usage();
    }
    return 0;
}
