#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace dlg {

// One question for a file or a folder, as the backup dialogs put it.
struct FileRequest
{
    // AnyFile: an existing file or the name of one still to come.
    enum class Kind { Folder, File, Files, AnyFile };
    Kind kind = Kind::File;
    QString title;
    QString start;
    // Qt's form: "Backup files (*.gbk)", the first one selected.
    QStringList filters;
    QString defaultSuffix;
};

// Shows the platform's folder or file selection; the chosen paths, nothing
// when it was cancelled. While a FileChoiceScript lives, nothing is shown:
// the script records the request and answers it.
QStringList ChooseFiles(QWidget *parent, const FileRequest &request);
// The chosen folder; empty when cancelled.
QString ChooseFolder(QWidget *parent, const QString &title, const QString &start);

// For tests: answers the file and folder selections while it lives, each
// with the next queued answer (none left: cancelled).
class FileChoiceScript
{
public:
    FileChoiceScript();
    ~FileChoiceScript();
    FileChoiceScript(const FileChoiceScript &) = delete;
    FileChoiceScript &operator=(const FileChoiceScript &) = delete;

    FileChoiceScript &answer(const QStringList &paths);
    const QList<FileRequest> &requests() const { return m_requests; }

private:
    friend QStringList ChooseFiles(QWidget *, const FileRequest &);
    QList<QStringList> m_answers;
    QList<FileRequest> m_requests;
    FileChoiceScript *m_previous = nullptr;
};

} // namespace dlg
