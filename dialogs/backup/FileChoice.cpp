#include "dialogs/backup/FileChoice.h"

#include <QFileDialog>

namespace dlg {

namespace {
FileChoiceScript *s_script = nullptr;
}

QStringList ChooseFiles(QWidget *parent, const FileRequest &request)
{
    if (s_script) {
        s_script->m_requests.append(request);
        return s_script->m_answers.isEmpty() ? QStringList() : s_script->m_answers.takeFirst();
    }
    QFileDialog dialog(parent, request.title, request.start);
    switch (request.kind) {
    case FileRequest::Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    case FileRequest::Kind::File:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileRequest::Kind::Files:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileRequest::Kind::AnyFile:
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    }
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.filters.isEmpty())
        dialog.setNameFilters(request.filters);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString ChooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    FileRequest request;
    request.kind = FileRequest::Kind::Folder;
    request.title = title;
    request.start = start;
    return ChooseFiles(parent, request).value(0);
}

FileChoiceScript::FileChoiceScript()
    : m_previous(s_script)
{
    s_script = this;
}

FileChoiceScript::~FileChoiceScript()
{
    s_script = m_previous;
}

FileChoiceScript &FileChoiceScript::answer(const QStringList &paths)
{
    m_answers.append(paths);
    return *this;
}

} // namespace dlg
