// The dialog library as the program sees it: the names it exports, read from
// the built file, and the start picture it carries.

#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The calls built so far; every dialog that comes adds its own.
const QStringList kBuiltExports = {
    QStringLiteral("ShowHelp"),
    QStringLiteral("ShowSkarbVersionsBox"),
    QStringLiteral("ProgEndeDlg"),
    QStringLiteral("ShowStatistik"),
    QStringLiteral("ShowSkarbBackUpFromDLL"),
    QStringLiteral("ShowSkarbRestoreFromDLL"),
    QStringLiteral("ShowAndGetImportGDBFileName"),
    QStringLiteral("ShowAndGetExportGDBFileName"),
    QStringLiteral("ExportKombinationen"),
    QStringLiteral("ShowSkarbLookUpDialog"),
    QStringLiteral("ShowProgOptionenFromDll"),
};
// Declared in the library's header but not built yet: not exported.
const QStringList kNotBuiltYet = {
};

QString libraryFile()
{
    return QStringLiteral(SKARBDLG_FILE);
}

} // namespace

class TestExports : public QObject
{
    Q_OBJECT

private slots:
    void exportsExactlyTheBuiltCalls()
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
        QStringList expected = kBuiltExports;
        expected.sort();
        QCOMPARE(names, expected);
    }

    void resolvedByNameAfterLoading()
    {
        QLibrary library(libraryFile());
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        for (const QString &name : kBuiltExports)
            QVERIFY2(library.resolve(name.toLatin1().constData()), qPrintable(name));
        for (const QString &name : kNotBuiltYet)
            QVERIFY2(!library.resolve(name.toLatin1().constData()), qPrintable(name));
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
