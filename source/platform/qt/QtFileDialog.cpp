#include "platform/qt/QtFileDialog.h"

#include "platform/MessageBox.h"
#include "platform/qt/QtText.h"

#include <QDir>
#include <QFileDialog>

#include <cstdio>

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
    // Not the folder Qt itself remembers from an earlier dialog: the
    // folder the name offered was looked up in.
    dialog.setDirectory(settings.folder.empty() ? QDir::currentPath() : AnsiToQString(settings.folder));
    dialog.selectFile(AnsiToQString(settings.fileName));
}

std::string UnusablePathMessage(const QString& path)
{
    std::string characters;
    for (char32_t codePoint : CharactersOutsideWindows1252(path)) {
        char name[16];
        std::snprintf(name, sizeof name, "%sU+%04X", characters.empty() ? "" : ", ",
                      static_cast<unsigned>(codePoint));
        characters += name;
    }
    return "The file\n" + QStringToAnsi(path) +
           "\ncannot be used: its path holds a character that the Windows-1252 code page lacks (" + characters +
           ", shown as \"?\"). Rename the file or its folder, or choose another file.";
}

bool QtFileDialog::Execute(const FileDialogSettings& settings, std::string& path)
{
    QFileDialog dialog(m_parent);
    Configure(dialog, settings);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().front();
    // In 8 bits the path would name another file, or none.
    if (!CharactersOutsideWindows1252(chosen).empty()) {
        CurrentMessageBox().ShowError(UnusablePathMessage(chosen));
        return false;
    }
    path = QStringToAnsi(chosen);
    return true;
}
