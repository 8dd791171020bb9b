// The picture control's commands: the popup menu, files, printing,
// deleting, converting, the slide show and the preview window.
#include "PictureFixtures.h"
#include "PictureRecords.h"

#include "platform/system/RegistryStore.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "views/picture/DBMImage.h"
#include "views/picture/GifPlayer.h"
#include "views/picture/PreviewForm.h"
#include "views/picture/PreviewGlyphs.h"
#include "views/picture/QtCodecs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QMovie>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(TDBMImagePopupOptions)

namespace {

QStringList visibleCaptions(TDBMImage &control)
{
    QStringList captions;
    for (QAction *action : control.popupMenu()->actions())
        if (action->isVisible())
            captions.append(action->text());
    return captions;
}

// Runs check while the control's preview window is open, then closes it.
bool whilePreviewOpen(TDBMImage &control, const std::function<void(TDBMPreviewForm &)> &check)
{
    bool ran = false;
    QTimer::singleShot(0, &control, [&] {
        if (TDBMPreviewForm *form = control.previewForm()) {
            check(*form);
            ran = true;
        }
        if (control.previewForm())
            control.previewForm()->reject();
    });
    // However the check ends, the window closes.
    QTimer safety;
    safety.setInterval(20000);
    QObject::connect(&safety, &QTimer::timeout, &control, [&] {
        if (control.previewForm())
            control.previewForm()->reject();
    });
    safety.start();
    control.ShowPreview();
    return ran;
}

} // namespace

class TestDBMImageCommands : public QObject
{
    Q_OBJECT

    ui::ApplicationObject m_app{QStringLiteral("Heftarchiv")};
    testsupport::RecordingExceptionHandler m_errors;
    QTemporaryDir m_config;

    std::unique_ptr<TDBMImage> control(PictureRecords &records)
    {
        auto c = std::make_unique<TDBMImage>();
        c->setDataSource(&records.source);
        c->setDataField(QStringLiteral("BILD"));
        return c;
    }

private slots:
    void initTestCase()
    {
        m_app.installExceptionHandler(&m_errors);
        // The registry store lives in the configuration folder.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }
    void init()
    {
        m_errors.messages.clear();
        PreviewPosKey.clear();
    }

    void popupItems_data()
    {
        QTest::addColumn<TDBMImagePopupOptions>("options");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("default") << TDBMImage::defaultPopupOptions()
                                 << QStringList{"Vorschau", "Aus Datei &laden...", "&In Datei speichern...", "Drucken", "Entf",
                                                "Einfügen aus Clipboard", "Kopie zum Clipboard", "In JPG konvertieren"};
        QTest::newRow("story page")
            << TDBMImagePopupOptions(mipoPopupPreviewLabel | mipoPopupSaveToFile | mipoPopupToPrinter | mipoPopupCopyToClipBoard)
            << QStringList{"Vorschau", "&In Datei speichern...", "Drucken", "Kopie zum Clipboard", "In JPG konvertieren"};
        QTest::newRow("slide show") << TDBMImagePopupOptions(mipoRunSlideShow)
                                    << QStringList{"In JPG konvertieren", "SlideShow [Esc-Ende]"};
    }
    void popupItems()
    {
        QFETCH(TDBMImagePopupOptions, options);
        QFETCH(QStringList, captions);
        PictureRecords records({fixtures::bmp(QSize(4, 4))});
        auto c = control(records);
        QCOMPARE(int(TDBMImage::defaultPopupOptions()), 127);
        c->setPopupOptions(options);
        c->PopupMenuPopup();
        QCOMPARE(visibleCaptions(*c), captions);
        QVERIFY(c->popupItem(TDBMImage::ConvertToJpegItem)->isEnabled());
        c->setReadOnly(true);
        c->PopupMenuPopup();
        for (auto item : {TDBMImage::LoadFromFileItem, TDBMImage::DeleteItem, TDBMImage::PasteItem, TDBMImage::ConvertToJpegItem})
            QVERIFY(!c->popupItem(item)->isEnabled());
        QCOMPARE(visibleCaptions(*c), captions);
        // Visible again after the read-only popup, the items are enabled again.
        c->setReadOnly(false);
        c->setPopupOptions(TDBMImage::defaultPopupOptions());
        c->PopupMenuPopup();
        QVERIFY(c->popupItem(TDBMImage::LoadFromFileItem)->isEnabled());
        QVERIFY(c->popupItem(TDBMImage::DeleteItem)->isEnabled());
    }

    void convertToJpeg_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("BMP") << fixtures::bmp(QSize(20, 30)) << true;
        QTest::newRow("JPEG") << fixtures::jpeg(QSize(20, 30)) << false;
        QTest::newRow("GIF") << fixtures::gif(QSize(20, 30)) << false;
        QTest::newRow("WMF") << fixtures::wmf() << false;
    }
    void convertToJpeg()
    {
        QFETCH(QByteArray, blob);
        QFETCH(bool, enabled);
        PictureRecords records({blob});
        auto c = control(records);
        c->PopupMenuPopup();
        QCOMPARE(c->popupItem(TDBMImage::ConvertToJpegItem)->isEnabled(), enabled);
        if (!enabled)
            return;
        c->popupItem(TDBMImage::ConvertToJpegItem)->trigger();
        QCOMPARE(c->shownPicture().kind(), picture::PictureKind::Jpeg);
        records.dataSet.post();
        const QByteArray stored = records.storedBytes(1);
        QVERIFY(stored.startsWith("\xFF\xD8"));
        QVERIFY(stored.mid(6, 4) == "JFIF");
        QCOMPARE(c->shownPicture().size(), QSize(20, 30));
    }

    void deleteAsksFirst()
    {
        const QByteArray gif = fixtures::gif(QSize(8, 8));
        PictureRecords records({gif});
        auto c = control(records);
        QGuiApplication::clipboard()->clear();
        {
            ui::MessageScript script;
            script.answer(ui::MessageButton::No);
            c->DeletePicture();
            QCOMPARE(script.texts(), QStringList{QStringLiteral("Bild aus der Datenbank wirklich löschen?")});
            QCOMPARE(script.messages().first().buttons, ui::MessageButtons(ui::MessageButton::Yes | ui::MessageButton::No));
        }
        QCOMPARE(records.dataSet.fieldByName(QStringLiteral("BILD")).asBytes(), gif);
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(!mime || !mime->hasImage());
        {
            ui::MessageScript script;
            script.answer(ui::MessageButton::Yes);
            c->DeletePicture();
        }
        QVERIFY(records.dataSet.fieldByName(QStringLiteral("BILD")).isNull());
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("GIF Image")), gif);
        records.dataSet.post();
        QVERIFY(records.stored(1).isNull());
        // Nothing to delete: no question.
        ui::MessageScript script;
        c->DeletePicture();
        QVERIFY(script.messages().isEmpty());
    }

    void filesInAndOut()
    {
        QTemporaryDir dir;
        const QByteArray exif = fixtures::exifJpeg(QSize(30, 40));
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return file.fileName();
        };
        PictureRecords records({fixtures::gif(QSize(3, 3))});
        auto c = control(records);
        c->LoadPictureFromFile(write(QStringLiteral("cover.txt"), "text"));
        QCOMPARE(m_errors.messages, QStringList{QStringLiteral("Unbekannte Bilddateierweiterung (.txt)")});
        m_errors.messages.clear();
        c->LoadPictureFromFile(write(QStringLiteral("broken.jpg"), exif.left(200)));
        QCOMPARE(m_errors.messages, QStringList{QStringLiteral("JPEG-Fehler #120")});
        QCOMPARE(c->shownPicture().kind(), picture::PictureKind::Gif);
        m_errors.messages.clear();
        c->LoadPictureFromFile(write(QStringLiteral("scan.jpg"), exif));
        QCOMPARE(m_errors.messages, QStringList());
        QCOMPARE(c->shownPicture().kind(), picture::PictureKind::Jpeg);
        records.dataSet.post();
        QCOMPARE(records.storedBytes(1), exif);

        // Saving writes the stored bytes: the JPEG as it is, a bitmap as a BMP file.
        c->SavePictureToFile(dir.filePath(QStringLiteral("out.jpg")));
        QFile out(dir.filePath(QStringLiteral("out.jpg")));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), exif);
        c->setShownPicture(picture::Picture::fromBitmap(fixtures::patternImage(QSize(5, 5))));
        c->SavePictureToFile(dir.filePath(QStringLiteral("out.bmp")));
        QFile bmp(dir.filePath(QStringLiteral("out.bmp")));
        QVERIFY(bmp.open(QIODevice::ReadOnly));
        QVERIFY(bmp.readAll().startsWith("BM"));
        c->SavePictureToFile(dir.filePath(QStringLiteral("missing/folder/out.bmp")));
        QCOMPARE(m_errors.messages, QStringList{QStringLiteral("Datei out.bmp kann nicht erstellt werden")});
    }

    void printing()
    {
        QTemporaryDir dir;
        PictureRecords records({fixtures::jpeg(QSize(100, 300)), fixtures::wmf()});
        auto c = control(records);
        for (int i = 0; i < 2; ++i) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString pdf = dir.filePath(QStringLiteral("print%1.pdf").arg(i));
            printer.setOutputFileName(pdf);
            c->PrintPictureOn(printer);
            QCOMPARE(printer.docName(), QStringLiteral("Heftarchiv"));
            QVERIFY(QFileInfo(pdf).size() > 500);
            records.dataSet.next();
        }
        QCOMPARE(m_errors.messages, QStringList());
    }

    void slideShowPause_data()
    {
        QTest::addColumn<int>("intervall");
        QTest::addColumn<int>("raised");
        QTest::addColumn<int>("pause");
        QTest::newRow("40 is raised") << 40 << 80 << 20;
        QTest::newRow("80") << 80 << 80 << 20;
        QTest::newRow("100") << 100 << 100 << 25;
        QTest::newRow("default") << 1000 << 1000 << 250;
    }
    void slideShowPause()
    {
        QFETCH(int, intervall);
        QFETCH(int, raised);
        QFETCH(int, pause);
        PictureRecords records({QVariant()});
        auto c = control(records);
        QCOMPARE(c->slideShowIntervall(), 1000);
        c->setSlideShowIntervall(intervall);
        records.dataSet.last();
        c->ToggleSlideShow();
        QCOMPARE(c->slideShowIntervall(), raised);
        QCOMPARE(c->slideShowPause(), pause);
    }

    void slideShowSteps()
    {
        const QByteArray bmp = fixtures::bmp(QSize(3, 3));
        PictureRecords records({fixtures::gif(QSize(3, 3)), QVariant(), bmp, QVariant()});
        auto c = control(records);
        c->setSlideShowIntervall(40);
        // Started on the last record: one step that does not move, one pause, then it ends.
        records.dataSet.moveBy(3);
        QVERIFY(!records.dataSet.eof());
        c->ToggleSlideShow();
        QVERIFY(c->isSlideShowRunning());
        QCOMPARE(records.dataSet.recNo(), 4);
        QTRY_VERIFY(!c->isSlideShowRunning());
        QCOMPARE(records.dataSet.recNo(), 4);

        // From the first record it visits every record and stops at the end.
        records.dataSet.first();
        QList<int> visited;
        records.dataSet.afterScroll = [&](data::DataSet &ds) { visited.append(ds.recNo()); };
        QElapsedTimer clock;
        clock.start();
        c->ToggleSlideShow();
        QTRY_VERIFY(!c->isSlideShowRunning());
        // The step on the last record does not move any more.
        QCOMPARE(visited.mid(0, 3), (QList<int>{2, 3, 4}));
        QVERIFY(std::all_of(visited.begin() + 3, visited.end(), [](int n) { return n == 4; }));
        QVERIFY(clock.elapsed() >= 3 * 20);

        // A second toggle and Esc stop it.
        records.dataSet.first();
        c->setSlideShowIntervall(100000);
        c->ToggleSlideShow();
        QVERIFY(c->isSlideShowRunning());
        c->ToggleSlideShow();
        QVERIFY(!c->isSlideShowRunning());
        c->show();
        c->ToggleSlideShow();
        QVERIFY(c->isSlideShowRunning());
        QCOMPARE(records.dataSet.recNo(), 3);
        QTest::keyClick(c.get(), Qt::Key_Escape);
        QVERIFY(!c->isSlideShowRunning());
        QCOMPARE(records.dataSet.recNo(), 3);
        QCOMPARE(c->shownPicture().kind(), picture::PictureKind::Bitmap);
        QVERIFY(!c->dataLink().isModified());
        QCOMPARE(records.dataSet.fieldByName(QStringLiteral("BILD")).asBytes(), bmp);
        records.dataSet.afterScroll = nullptr;
    }

    void previewCaption()
    {
        PictureRecords records({fixtures::bmp(QSize(400, 300))});
        auto c = control(records);
        c->setPreviewNavigator(true);
        const bool ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) {
            QCOMPARE(form.objectName(), QStringLiteral("dbPreviewForm"));
            QTRY_COMPARE(form.size(), QSize(400, 300 + TDBMPreviewForm::kNavigatorHeight));
            QCOMPARE(form.previewPanel()->size(), QSize(400, 300));
            QCOMPARE(form.windowTitle(), QStringLiteral("Vorschau- (300x400) gewählt  (300x400)"));
            form.resize(350, 262 + TDBMPreviewForm::kNavigatorHeight);
            QCOMPARE(form.windowTitle(), QStringLiteral("Vorschau- (300x400) gewählt  (262x350)"));
            // Narrow, the long text does not fit.
            form.resize(120, 262 + TDBMPreviewForm::kNavigatorHeight);
            QCOMPARE(form.windowTitle(), QStringLiteral("Vorschau-gewählt  (262x120)"));
        });
        QVERIFY(ran);
    }

    void previewNavigatorBar()
    {
        PictureRecords records({fixtures::bmp(QSize(320, 200)), fixtures::bmp(QSize(200, 320)), QVariant()});
        auto c = control(records);
        c->setPreviewNavigator(true);
        QList<TNavigateBtn> before;
        c->onPrevNavBeforeAction = [&](TDBMImage &, TNavigateBtn b) { before.append(b); };
        const bool ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) {
            QStringList names, hints;
            for (QToolButton *b : form.buttons()) {
                names.append(b->objectName());
                hints.append(b->toolTip());
                QVERIFY(b->text().isEmpty());
                QVERIFY(!b->icon().isNull());
            }
            QCOMPARE(names, (QStringList{"PrvFirstButton", "PrvPriorButton", "PrvNextButton", "PrvLastButton", "PrvCloseButton",
                                         "PrvPrintButton", "PrvLandscapeButton", "PrvSlideShowButton"}));
            QCOMPARE(hints, (QStringList{"Erster Datensatz", "Vorheriger Datensatz", "Nächster Datensatz", "Letzter Datensatz",
                                         "Abbruch", "Drucken", "Drehen 90 Grad", "SlideShow an/aus"}));
            QCOMPARE(form.navigatorPanel()->objectName(), QStringLiteral("TopNavigatorPanel"));
            QCOMPARE(form.navigatorPanel()->height(), 41);
            // Left to right: First, Prior, Next, Last, Print, Landscape, SlideShow, Close.
            QTRY_COMPARE(form.width(), 320);
            const int w = 320 / 8;
            QCOMPARE(form.button("PrvPrintButton")->x(), 4 * w);
            QCOMPARE(form.button("PrvCloseButton")->x(), 7 * w);
            QVERIFY(!form.button("PrvFirstButton")->isEnabled());
            QVERIFY(form.button("PrvNextButton")->isEnabled());

            form.button("PrvNextButton")->click();
            QCOMPARE(records.dataSet.recNo(), 2);
            QTRY_COMPARE(form.image()->picture().size(), QSize(200, 320));
            QVERIFY(form.button("PrvFirstButton")->isEnabled());
            QTest::keyClick(&form, Qt::Key_PageDown); // keys move without the event
            QCOMPARE(records.dataSet.recNo(), 3);
            QVERIFY(form.image()->picture().isEmpty());
            form.button("PrvFirstButton")->click();
            QCOMPARE(records.dataSet.recNo(), 1);
        });
        QVERIFY(ran);
        QCOMPARE(before, (QList<TNavigateBtn>{TNavigateBtn::nbNext, TNavigateBtn::nbFirst}));
    }

    void pageDownWithoutNavigator()
    {
        PictureRecords records({fixtures::bmp(QSize(60, 40)), fixtures::bmp(QSize(40, 60))});
        auto c = control(records);
        const bool ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) {
            QVERIFY(!form.navigatorPanel());
            form.image()->setPicture({});
            QTest::keyClick(&form, Qt::Key_PageDown);
            QCOMPARE(records.dataSet.recNo(), 1);
            // Refreshed all the same.
            QCOMPARE(form.image()->picture().size(), QSize(60, 40));
        });
        QVERIFY(ran);
    }

    void previewTurnsOnlyThePreview()
    {
        const QByteArray jpeg = fixtures::jpeg(QSize(120, 80));
        PictureRecords records({jpeg});
        auto c = control(records);
        c->setPreviewNavigator(true);
        const bool ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) {
            QTRY_COMPARE(form.size(), QSize(120, 80 + 41));
            form.button("PrvLandscapeButton")->click();
            QVERIFY(c->isPreviewRotated());
            QCOMPARE(form.image()->picture().size(), QSize(80, 120));
            QCOMPARE(form.image()->picture().kind(), picture::PictureKind::Bitmap);
            QCOMPARE(form.size(), QSize(80, 120 + 41));
            // The red top left quarter is now at the top right.
            const QImage turned = form.image()->picture().toImage();
            QCOMPARE(QColor(turned.pixel(75, 3)).red() > 200, true);
            form.button("PrvLandscapeButton")->click();
            QVERIFY(!c->isPreviewRotated());
            QCOMPARE(form.size(), QSize(120, 80 + 41));
        });
        QVERIFY(ran);
        QCOMPARE(c->shownPicture().kind(), picture::PictureKind::Jpeg);
        QCOMPARE(records.dataSet.fieldByName(QStringLiteral("BILD")).asBytes(), jpeg);
        QVERIFY(!c->dataLink().isModified());
    }

    void previewPosition()
    {
        PictureRecords records({fixtures::bmp(QSize(100, 80))});
        auto c = control(records);
        const QString file = sys::RegistryStore::defaultFileName();
        QFile::remove(file);
        // Without a key the window opens at 10, 10 and nothing is stored.
        bool ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) { QCOMPARE(form.pos(), QPoint(10, 10)); });
        QVERIFY(ran);
        QVERIFY(!QFile::exists(file));

        PreviewPosKey = QStringLiteral("Software\\VarnekDrosta\\Skarb\\PreviewPos");
        {
            sys::RegistryStore registry;
            registry.openKey(PreviewPosKey + QStringLiteral("\\PREVLEFT"), true);
            registry.writeString(QStringLiteral("LEFT"), QStringLiteral("120"));
            registry.openKey(PreviewPosKey + QStringLiteral("\\PREVTOP"), true);
            registry.writeString(QStringLiteral("TOP"), QStringLiteral("kein Wert"));
        }
        ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) {
            QCOMPARE(form.pos(), QPoint(120, 10));
            form.move(200, 150);
        });
        QVERIFY(ran);
        sys::RegistryStore registry;
        QVERIFY(registry.openKey(PreviewPosKey + QStringLiteral("\\PREVLEFT"), false));
        QCOMPARE(registry.readString(QStringLiteral("LEFT")), QStringLiteral("200"));
        QVERIFY(registry.openKey(PreviewPosKey + QStringLiteral("\\PREVTOP"), false));
        QCOMPARE(registry.readString(QStringLiteral("TOP")), QStringLiteral("150"));

        // A position off the screen is moved back onto it.
        registry.openKey(PreviewPosKey + QStringLiteral("\\PREVLEFT"), true);
        registry.writeString(QStringLiteral("LEFT"), QStringLiteral("-5000"));
        registry.openKey(PreviewPosKey + QStringLiteral("\\PREVTOP"), true);
        registry.writeString(QStringLiteral("TOP"), QStringLiteral("90000"));
        ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) {
            const QRect screen = form.screen()->availableGeometry();
            QTRY_COMPARE(form.height(), 80);
            QVERIFY(screen.contains(form.frameGeometry()));
        });
        QVERIFY(ran);
    }

    void largePictureStaysOnTheScreen()
    {
        PictureRecords records({fixtures::jpeg(QSize(2400, 3600))});
        auto c = control(records);
        c->setPreviewNavigator(true);
        const bool ran = whilePreviewOpen(*c, [&](TDBMPreviewForm &form) {
            const QRect screen = form.screen()->availableGeometry();
            QTRY_VERIFY(form.height() > 50);
            QTest::qWait(50);
            QVERIFY(screen.contains(form.frameGeometry()));
            // In the picture's proportions.
            const QSize panel = form.previewPanel()->size();
            QVERIFY(std::abs(panel.width() * 3600 - panel.height() * 2400) < 3600 * 2);
        });
        QVERIFY(ran);
    }

    void animatedGifOpensThePlayer()
    {
        PreviewPosKey = QStringLiteral("Software\\VarnekDrosta\\Skarb\\PreviewPos2");
        PictureRecords records({fixtures::gif(QSize(30, 30), 3)});
        auto c = control(records);
        bool player = false;
        QTimer::singleShot(0, c.get(), [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = dynamic_cast<TGifPlayer *>(w); p && p->isVisible()) {
                    player = true;
                    QCOMPARE(p->movie()->frameCount(), 3);
                    p->reject();
                }
        });
        c->ShowPreview();
        QVERIFY(player);
        QVERIFY(!c->previewForm());
        QVERIFY(!sys::RegistryStore().keyExists(PreviewPosKey));
    }

    void glyphs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PREVFIRST") << "PREVFIRST" << QSize(28, 13);
        QTest::newRow("PREVLAST") << "PREVLAST" << QSize(28, 13);
        QTest::newRow("PREVPRIOR") << "PREVPRIOR" << QSize(20, 13);
        QTest::newRow("PREVNEXT") << "PREVNEXT" << QSize(20, 13);
        QTest::newRow("PREVABORT") << "PREVABORT" << QSize(32, 16);
        QTest::newRow("PREVPRINT") << "PREVPRINT" << QSize(32, 16);
        QTest::newRow("PREVSLIDESHOW") << "PREVSLIDESHOW" << QSize(32, 16);
        QTest::newRow("PREVLANDSCAPE") << "PREVLANDSCAPE" << QSize(20, 20);
    }
    void glyphs()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(picture::PreviewGlyphBitmap(name).size(), size);
    }
};

QTEST_MAIN(TestDBMImageCommands)
#include "tst_DBMImageCommands.moc"
