#include "dialogs/backup/ServiceOptions.h"

#include "core/util/AppError.h"

namespace dlg {

namespace {

const QStringList kTrueFalse = {QStringLiteral("True"), QStringLiteral("False")};
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kIgnore = QStringLiteral("Ignore");
const QString kToScreen = QStringLiteral("To Screen");

enum BackupRow { Format, MetadataOnly, GarbageCollection, Limbo, Checksums, ConvertTables, BackupVerbose };
enum RestoreRow { PageSize, Overwrite, CommitEachTable, ShadowFiles, DeactivateIndices, Validity, RestoreVerbose, UseAllSpace };

} // namespace

const QList<ServiceOptionRow> &BackupOptionRows()
{
    static const QList<ServiceOptionRow> rows = {
        {QStringLiteral("Format"), QStringLiteral("Transportable"),
         {QStringLiteral("Transportable"), QStringLiteral("Non-Transportable")}},
        {QStringLiteral("Metadata Only"), kFalse, kTrueFalse},
        {QStringLiteral("Garbage Collection"), kTrue, kTrueFalse},
        {QStringLiteral("Transactions in Limbo"), QStringLiteral("Process"), {QStringLiteral("Process"), kIgnore}},
        {QStringLiteral("Checksums"), QStringLiteral("Process"), {QStringLiteral("Process"), kIgnore}},
        {QStringLiteral("Convert to Tables"), kFalse, kTrueFalse},
        {QStringLiteral("Verbose Output"), kToScreen, {QStringLiteral("None"), kToScreen}},
    };
    return rows;
}

const QList<ServiceOptionRow> &RestoreOptionRows()
{
    static const QList<ServiceOptionRow> rows = {
        {QStringLiteral("Page Size (Bytes)"), QStringLiteral("4096"),
         {QStringLiteral("1024"), QStringLiteral("2048"), QStringLiteral("4096"), QStringLiteral("8192")}},
        {QStringLiteral("Overwrite"), kFalse, kTrueFalse},
        {QStringLiteral("Commit After Each Table"), kFalse, kTrueFalse},
        {QStringLiteral("Create Shadow Files"), kTrue, kTrueFalse},
        {QStringLiteral("Deactivate Indices"), kFalse, kTrueFalse},
        {QStringLiteral("Validity Conditions"), QStringLiteral("Restore"), {QStringLiteral("Restore"), kIgnore}},
        {QStringLiteral("Verbose Output"), kToScreen, {QStringLiteral("None"), kToScreen}},
        {QStringLiteral("Use All Space"), kFalse, kTrueFalse},
    };
    return rows;
}

fb::BackupOptions BackupOptionsFromValues(const QStringList &values)
{
    fb::BackupOptions options;
    options.nonTransportable = values.value(Format) == QLatin1String("Non-Transportable");
    options.metadataOnly = values.value(MetadataOnly) == kTrue;
    options.noGarbageCollect = values.value(GarbageCollection) == kFalse;
    options.ignoreLimbo = values.value(Limbo) == kIgnore;
    options.ignoreChecksums = values.value(Checksums) == kIgnore;
    options.convertExternalTables = values.value(ConvertTables) == kTrue;
    options.verbose = values.value(BackupVerbose) == kToScreen;
    return options;
}

fb::RestoreOptions RestoreOptionsFromValues(const QStringList &values)
{
    fb::RestoreOptions options;
    options.replace = values.value(Overwrite) == kTrue;
    options.oneAtATime = values.value(CommitEachTable) == kTrue;
    options.noShadow = values.value(ShadowFiles) == kFalse;
    options.deactivateIndexes = values.value(DeactivateIndices) == kTrue;
    options.noValidity = values.value(Validity) == kIgnore;
    options.useAllSpace = values.value(UseAllSpace) == kTrue;
    options.verbose = values.value(RestoreVerbose) == kToScreen;
    bool number = false;
    options.pageSize = values.value(PageSize).trimmed().toInt(&number);
    if (!number)
        throw AppError(QStringLiteral("\"%1\" ist keine gültige Seitengröße.").arg(values.value(PageSize)));
    return options;
}

} // namespace dlg
