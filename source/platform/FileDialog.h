#pragma once
// The open and save dialogs behind a small interface, so that the page flow
// stays testable without a display: the wizard owns one of each, the real
// ones on Qt, and a test puts scripted ones in their place.

#include <deque>
#include <optional>
#include <string>
#include <vector>

// What a dialog is opened with. The filter lists pairs of a description and
// a file-name pattern, every part followed by "|" except the last:
// "Sign File (*.sig)|*.sig".
struct FileDialogSettings {
    std::string defaultExt; // added to a typed name that has no extension
    std::string filter;
    std::string fileName; // the name the dialog starts with
    std::string title;
    std::string folder = {}; // where the dialog opens; empty: the working folder
    bool operator==(const FileDialogSettings&) const = default;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // Shows the dialog modally. True when the user confirmed a file; its full
    // path is then in `path`, which Cancel leaves as it was.
    virtual bool Execute(const FileDialogSettings& settings, std::string& path) = 0;
};

// Shows nothing: keeps the settings of every call and answers from a script,
// with Cancel once the script is used up.
class ScriptedFileDialog : public FileDialog {
public:
    bool Execute(const FileDialogSettings& settings, std::string& path) override;

    // The next answer: a chosen path, or no value for Cancel.
    void ScriptAnswer(std::optional<std::string> path);
    const std::vector<FileDialogSettings>& Opened() const { return m_opened; }

private:
    std::vector<FileDialogSettings> m_opened;
    std::deque<std::optional<std::string>> m_script;
};
