// The dialog library as the program sees it: the names it exports, read from
// the built file, and the start picture it carries.

#include "dialogs/api/SkarbDlg.h"

#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QProcess>
#include <QTest>

namespace {

// The eleven calls of the library's header; a name it does not declare does not compile.
#define HEADER_CALL(name) (static_cast<void>(sizeof(&name)), QStringLiteral(#name))
const QStringList kHeaderCalls = {
    HEADER_CALL(ShowHelp),
    HEADER_CALL(ShowSkarbVersionsBox),
    HEADER_CALL(ProgEndeDlg),
    HEADER_CALL(ShowStatistik),
    HEADER_CALL(ShowSkarbBackUpFromDLL),
    HEADER_CALL(ShowSkarbRestoreFromDLL),
    HEADER_CALL(ShowAndGetImportGDBFileName),
    HEADER_CALL(ShowAndGetExportGDBFileName),
    HEADER_CALL(ExportKombinationen),
    HEADER_CALL(ShowSkarbLookUpDialog),
    HEADER_CALL(ShowProgOptionenFromDll),
};
#undef HEADER_CALL

QString libraryFile()
{
    return QStringLiteral(SKARBDLG_FILE);
}

} // namespace

class TestExports : public QObject
{
    Q_OBJECT

private slots:
    // The library exports the header's calls and nothing else.
    void exportsExactlyTheHeaderCalls()
    {
        QProcess nm;
        nm.start(QStringLiteral(HEFT_NM), {QStringLiteral("-D"), QStringLiteral("--defined-only"), libraryFile()});
        QVERIFY(nm.waitForFinished(30000));
        QCOMPARE(nm.exitCode(), 0);
        QStringList names;
        const QStringList lines = QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines)
            names.append(line.section(u' ', -1));
        names.sort();
        QStringList expected = kHeaderCalls;
        expected.sort();
        QCOMPARE(names, expected);
    }

    void resolvedByNameAfterLoading()
    {
        QLibrary library(libraryFile());
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        for (const QString &name : kHeaderCalls)
            QVERIFY2(library.resolve(name.toLatin1().constData()), qPrintable(name));
    }

    void carriesTheStartPicture()
    {
        QLibrary library(libraryFile());
        QVERIFY(library.load());
        QFile file(QStringLiteral(":/skarbdlg/SKARBSPLASH.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // 521 x 550 pixels, 8 bits per pixel, a palette of 256 colours, uncompressed.
        QCOMPARE(bytes.size(), 289278);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QImage picture;
        QVERIFY(picture.loadFromData(bytes, "BMP"));
        QCOMPARE(picture.size(), QSize(521, 550));
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        // The corners are the colour the splash window cuts out of its shape.
        QCOMPARE(picture.pixel(0, 0), qRgb(0, 255, 0));
        QCOMPARE(picture.pixel(520, 549), qRgb(0, 255, 0));
        QVERIFY(picture.pixel(260, 300) != qRgb(0, 255, 0));
    }
};

QTEST_GUILESS_MAIN(TestExports)
#include "tst_Exports.moc"
