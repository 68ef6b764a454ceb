#pragma once
// The real open and save dialogs: modal Qt file dialogs over the form. A
// file whose path holds a character that the system's 8-bit texts cannot
// hold is refused with a message, as if the dialog had been cancelled.

#include "platform/FileDialog.h"

#include <QStringList>

class QFileDialog;
class QWidget;

class QtFileDialog : public FileDialog {
public:
    enum class Mode { Open, Save };

    QtFileDialog(Mode mode, QWidget* parent) : m_mode(mode), m_parent(parent) {}

    bool Execute(const FileDialogSettings& settings, std::string& path) override;
    // Sets `dialog` up as Execute shows it.
    void Configure(QFileDialog& dialog, const FileDialogSettings& settings) const;

private:
    Mode m_mode;
    QWidget* m_parent;
};

// The message that refuses such a path.
std::string UnusablePathMessage(const QString& path);

// Qt's name filters for a filter of description and pattern pairs: each
// description, with its pattern in parentheses unless it already ends so.
QStringList QtNameFilters(const std::string& filter);
