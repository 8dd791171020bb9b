// Screenshots of the picture control: a small form with a generated cover
// and the control's preview window with its navigator bar.
//   views_picture_shots <folder>     (under a real X server: xvfb-run -a)
#include "PictureRecords.h"

#include "bench/generator/CoverArt.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/picture/DBMImage.h"
#include "views/picture/PreviewForm.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    bench::CoverPlan first{QStringLiteral("Prinz Eisenherz Großband 3"), 30, QSize(1200, 1800), bench::CoverFormat::ExifJpeg, 11};
    bench::CoverPlan second{QStringLiteral("Sigurd Piccolo 7"), 70, QSize(600, 900), bench::CoverFormat::ProgressiveJpeg, 5};
    PictureRecords records({bench::MakeCover(first), bench::MakeCover(second)});

    QWidget form;
    form.setWindowTitle(QStringLiteral("Bildtest"));
    auto *layout = new QHBoxLayout(&form);
    auto *fields = new QFormLayout;
    auto *series = new QLineEdit(first.title, &form);
    auto *number = new QLineEdit(QString::number(first.number), &form);
    fields->addRow(QStringLiteral("Serie"), series);
    fields->addRow(QStringLiteral("Nr."), number);
    fields->addRow(QStringLiteral("Bild"), new QLabel(QStringLiteral("1200 × 1800, JPEG mit Exif"), &form));
    layout->addLayout(fields);
    auto *cover = new TDBMImage(&form);
    cover->setObjectName(QStringLiteral("DBMImageHefte"));
    cover->setStretch(true);
    cover->setFixedSize(300, 450);
    cover->setPreviewNavigator(true);
    cover->setDataSource(&records.source);
    cover->setDataField(QStringLiteral("BILD"));
    layout->addWidget(cover);
    form.show();
    cover->setFocus();
    QApplication::processEvents();
    const bool formSaved = form.grab().save(folder.filePath(QStringLiteral("picture-form.png")));

    // The preview of the second record, opened, unfolded and shot.
    records.dataSet.next();
    bool previewSaved = false;
    QTimer::singleShot(400, cover, [&] {
        if (TDBMPreviewForm *preview = cover->previewForm()) {
            QApplication::processEvents();
            previewSaved = preview->grab().save(folder.filePath(QStringLiteral("picture-preview.png")));
            std::printf("preview %dx%d: %s\n", preview->width(), preview->height(), qPrintable(preview->windowTitle()));
            preview->reject();
        }
    });
    cover->ShowPreview();
    std::printf("%s, %s\n", formSaved ? "picture-form.png" : "no form shot", previewSaved ? "picture-preview.png" : "no preview shot");
    return formSaved && previewSaved ? 0 : 1;
}
