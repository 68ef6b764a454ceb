#include "platform/qt/QtFileDialog.h"

#include "platform/qt/QtText.h"

#include <QFileDialog>

QStringList QtNameFilters(const std::string& filter)
{
    QStringList parts = AnsiToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString pattern = parts[i + 1].trimmed();
        const QString ending = QLatin1Char('(') + pattern + QLatin1Char(')');
        filters.append(description.endsWith(ending) ? description : description + QLatin1Char(' ') + ending);
    }
    return filters;
}

void QtFileDialog::Configure(QFileDialog& dialog, const FileDialogSettings& settings) const
{
    dialog.setWindowTitle(AnsiToQString(settings.title));
    if (m_mode == Mode::Save) {
        // Qt asks before a confirmed name replaces an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(AnsiToQString(settings.defaultExt));
    dialog.setNameFilters(QtNameFilters(settings.filter));
    dialog.selectFile(AnsiToQString(settings.fileName));
}

bool QtFileDialog::Execute(const FileDialogSettings& settings, std::string& path)
{
    QFileDialog dialog(m_parent);
    Configure(dialog, settings);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = QStringToAnsi(dialog.selectedFiles().front());
    return true;
}
