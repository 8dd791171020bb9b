#pragma once

#include "platform/report/Document.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

// Looking into the page models of a report run.
namespace reporttest {

// The bands of one type, over all pages, in printing order.
inline std::vector<std::pair<const report::Page *, const report::BandRun *>> bandsOf(const report::Document &document,
                                                                                     report::BandType type)
{
    std::vector<std::pair<const report::Page *, const report::BandRun *>> bands;
    for (const report::Page &page : document.pages)
        for (const report::BandRun &band : page.bands)
            if (band.type == type)
                bands.emplace_back(&page, &band);
    return bands;
}

// The non-empty texts of a band.
inline QStringList textsOf(const report::Page &page, const report::BandRun &band)
{
    QStringList texts;
    for (quint32 i = band.firstText; i < band.endText; ++i)
        if (!page.texts[i].text.isEmpty())
            texts.append(page.texts[i].text);
    return texts;
}

// The first text run of the band that reads exactly so; none when there is none.
inline const report::TextRun *findText(const report::Page &page, const report::BandRun &band, const QString &text)
{
    for (quint32 i = band.firstText; i < band.endText; ++i)
        if (page.texts[i].text == text)
            return &page.texts[i];
    return nullptr;
}

inline const report::TextRun *findText(const report::Document &document, const QString &text)
{
    for (const report::Page &page : document.pages)
        for (const report::TextRun &run : page.texts)
            if (run.text == text)
                return &run;
    return nullptr;
}

// The text of a PDF file as pdftotext reads it.
inline QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace reporttest
