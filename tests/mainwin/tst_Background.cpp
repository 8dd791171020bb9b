#include "mainwin/Sbground.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/StarField.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(BackgroundKind)

class TestBackground : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString picture() const { return m_folder.filePath(QStringLiteral("bild.png")); }

private slots:
    void initTestCase()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture()));
    }

    void decision_data()
    {
        QTest::addColumn<bool>("noBackground");
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("starfield");
        QTest::addColumn<BackgroundKind>("kind");
        for (int bits = 0; bits < 16; ++bits) {
            const bool no = bits & 8, black = bits & 4, pic = bits & 2, stars = bits & 1;
            BackgroundKind kind = BackgroundKind::Black;
            if (no)
                kind = BackgroundKind::None;
            else if (!black && pic)
                kind = BackgroundKind::Picture;
            else if (!black && stars)
                kind = BackgroundKind::Starfield;
            QTest::addRow("no=%d black=%d picture=%d stars=%d", no, black, pic, stars) << no << black << pic << stars << kind;
        }
    }

    void decision()
    {
        QFETCH(bool, noBackground);
        QFETCH(bool, black);
        QFETCH(bool, picture);
        QFETCH(bool, starfield);
        QFETCH(BackgroundKind, kind);
        QCOMPARE(ChooseBackground(noBackground, black, picture ? this->picture() : QString(), starfield), kind);
    }

    void mouseThreshold_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("counts");
        QTest::newRow("2 and 10") << QPoint(2, 10) << false;
        QTest::newRow("10 and 2") << QPoint(10, -2) << false;
        QTest::newRow("3 and 3") << QPoint(3, 3) << true;
        QTest::newRow("-3 and -4") << QPoint(-3, -4) << true;
        QTest::newRow("0 and 50") << QPoint(0, 50) << false;
    }

    void mouseThreshold()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, counts);
        QCOMPARE(IsBackgroundMouseMove(QPoint(100, 100), QPoint(100, 100) + move), counts);
        TScrn form;
        QSignalSpy brought(&form, &TScrn::minimizedFormsBroughtToFront);
        form.FormMouseMove(Qt::NoModifier, 100, 100); // the first move only records
        QCOMPARE(brought.size(), 0);
        form.FormMouseMove(Qt::NoModifier, 100 + move.x(), 100 + move.y());
        QCOMPARE(brought.size(), counts ? 1 : 0);
    }

    void starfieldWarpsFirst()
    {
        TScrn form;
        form.StartStarfield();
        QVERIFY(form.starfield()->isRunning());
        QCOMPARE(form.starfield()->warpInterval(), 5);
        QSignalSpy brought(&form, &TScrn::minimizedFormsBroughtToFront);
        form.FormMouseMove(Qt::NoModifier, 10, 10);
        form.FormMouseMove(Qt::NoModifier, 20, 20);
        QVERIFY(form.starfield()->warp());
        // Moves during the warp are ignored.
        form.FormMouseMove(Qt::NoModifier, 40, 40);
        QCOMPARE(brought.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(brought.size(), 1, 3000);
        QVERIFY(!form.starfield()->warp());
        form.StopStarfield();
        QVERIFY(!form.starfield());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("blue");
        QTest::newRow("a picture") << "bild.png" << 0 << true;
        QTest::newRow("no such file: black, silently") << "fehlt.png" << 0 << false;
        QTest::newRow("empty name: black") << "" << 0 << false;
        QTest::newRow("unreadable: one message, black") << "kaputt.png" << 1 << false;
    }

    void pictures()
    {
        QFETCH(QString, file);
        QFETCH(int, messages);
        QFETCH(bool, blue);
        QFile broken(m_folder.filePath(QStringLiteral("kaputt.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("kein Bild");
        broken.close();
        ui::MessageScript script;
        TScrn form;
        form.LoadBackgroundImage(file.isEmpty() ? QString() : m_folder.filePath(file));
        QVERIFY(form.picture());
        QCOMPARE(script.texts().size(), messages);
        const QImage shown = form.picture()->picture().toImage();
        QCOMPARE(shown.pixelColor(1, 1) == QColor(Qt::blue), blue);
        if (!blue)
            QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::black));
        form.ClearBackgroundImage();
        QVERIFY(!form.picture());
    }

    void staysBehindWithoutFocus()
    {
        TScrn form;
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnBottomHint);
        QVERIFY(form.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(form.focusPolicy(), Qt::NoFocus);
        QVERIFY(form.testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(form.size(), QGuiApplication::primaryScreen()->size());
    }
};

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    TestBackground test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Background.moc"
