#include "core/datamodule/KeyChangeWatch.h"

#include "core/util/DataFiles.h"
#include "platform/data/DataSet.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kHeader = QStringLiteral("- ACHTUNG Hauptschlüssel Änderung -");
const QString kCrLf = QStringLiteral("\r\n");

struct KeyLine
{
    QString name;
    QString value;
};

KeyLine splitLine(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {line, QString()};
    return {line.left(equals), line.mid(equals + 1)};
}

QString currentText(const data::DataSet &dataSet, const QString &fieldName)
{
    return dataSet.fieldByName(fieldName).asString();
}

} // namespace

QString KeyChangeWatch::logFileName()
{
    return QStringLiteral("skarbprimidx.Log");
}

QString KeyChangeWatch::logFilePath()
{
    const QString programDir = GetProgramDir();
    if (QFileInfo(programDir).isWritable())
        return QDir(programDir).filePath(logFileName());
    return QDir(GetCommonAppDataDir()).filePath(logFileName());
}

void KeyChangeWatch::remember(const data::DataSet &dataSet, const QString &keyFields)
{
    m_keyList.clear();
    if (!m_on || keyFields.trimmed().isEmpty())
        return;
    for (const QString &name : keyFields.split(u';', Qt::SkipEmptyParts))
        m_keyList.append(QStringLiteral("%1=%2").arg(name, currentText(dataSet, name)));
}

bool KeyChangeWatch::keyChanged(const data::DataSet &dataSet) const
{
    for (const QString &line : m_keyList) {
        const KeyLine key = splitLine(line);
        if (currentText(dataSet, key.name) != key.value)
            return true;
    }
    return false;
}

QString KeyChangeWatch::valuesText(const data::DataSet &dataSet) const
{
    QString text = kCrLf + QStringLiteral("----- Alte Werte -----") + kCrLf;
    for (const QString &line : m_keyList) {
        const KeyLine key = splitLine(line);
        text += key.name + QStringLiteral("= ") + u'[' + key.value + QStringLiteral("] ") + kCrLf;
    }
    text += kCrLf + QStringLiteral("----- Neue Werte -----") + kCrLf;
    for (const QString &line : m_keyList) {
        const KeyLine key = splitLine(line);
        text += key.name + QStringLiteral("= ") + u'[' + currentText(dataSet, key.name) + QStringLiteral("] ") + kCrLf;
    }
    return text;
}

QString KeyChangeWatch::logText(const data::DataSet &dataSet) const
{
    return kHeader + valuesText(dataSet);
}

QString KeyChangeWatch::warningText(const data::DataSet &dataSet) const
{
    const QStringList hint = {
        QStringLiteral("Sollten Sie keinen Datenaustauschpartner haben"),
        QStringLiteral("hat diese Änderung keine Auswirkung."),
        QString(),
        QStringLiteral("Wenn Sie Ihre Daten mit einem Partner austauschen,"),
        QStringLiteral("müssen die Feldänderungen \"vor\" einem Import der Daten"),
        QStringLiteral("auch dort durchgeführt werden."),
        QString(),
        QStringLiteral("----- Hinweis -----"),
        QStringLiteral("In einer der nächsten Versionen wird diese Prüfung automatisiert."),
        QStringLiteral("Zur Zeit müssen Sie die Werte aus der Datei [") + logFileName()
            + QStringLiteral("] Ihrem Partner übermtteln."),
    };
    QString text = kHeader + kCrLf + kCrLf;
    for (const QString &line : hint)
        text += line + kCrLf;
    return text + valuesText(dataSet);
}
