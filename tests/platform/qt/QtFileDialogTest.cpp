#include "platform/qt/QtFileDialog.h"

#include "platform/MessageBox.h"
#include "support/FileContent.h"
#include "support/FileDialogKeys.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileDialog>

#include <filesystem>

#include <gtest/gtest.h>

TEST(QtFileDialog, FiltersBecomeQtNameFilters)
{
    struct Case { const char* filter; QStringList expected; } cases[] = {
        {"Sign File (*.sig)|*.sig", {"Sign File (*.sig)"}},
        {"Sign File|*.sig", {"Sign File (*.sig)"}},
        {"Sign File (*.sig)|*.sig|All files|*", {"Sign File (*.sig)", "All files (*)"}},
        {"", {}},
        {"Sign File (*.sig)", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
}

TEST(QtFileDialog, OpenAndSaveDialogsAreSetUpFromTheirSettings)
{
    const FileDialogSettings settings{"ip", "Vetra IP Configuration File (*.ip)|*.ip", "*.ip",
                                      "Save Vetra IP Config File"};
    struct Case { QtFileDialog::Mode mode; QFileDialog::AcceptMode accept; QFileDialog::FileMode files; } cases[] = {
        {QtFileDialog::Mode::Open, QFileDialog::AcceptOpen, QFileDialog::ExistingFile},
        {QtFileDialog::Mode::Save, QFileDialog::AcceptSave, QFileDialog::AnyFile},
    };
    for (const Case& c : cases) {
        QFileDialog dialog;
        QtFileDialog(c.mode, nullptr).Configure(dialog, settings);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Save Vetra IP Config File");
        EXPECT_EQ(dialog.acceptMode(), c.accept);
        EXPECT_EQ(dialog.fileMode(), c.files);
        EXPECT_EQ(dialog.defaultSuffix().toStdString(), "ip");
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Vetra IP Configuration File (*.ip)"});
        // Replacing an existing file is confirmed by the user.
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    }

    // The folder the dialog opens in, in the 8-bit texts; without one, the
    // working folder.
    {
        QFileDialog dialog;
        dialog.setDirectory(QDir::rootPath());
        QtFileDialog(QtFileDialog::Mode::Open, nullptr).Configure(dialog, settings);
        EXPECT_EQ(dialog.directory().absolutePath(), QDir::currentPath());
    }
    TempDir folder;
    std::filesystem::create_directory(folder.Path() / "Donn\xC3\xA9" "es");
    FileDialogSettings inFolder = settings;
    inFolder.folder = folder.Path().string() + "/Donn\xE9" "es";
    QFileDialog dialog;
    QtFileDialog(QtFileDialog::Mode::Open, nullptr).Configure(dialog, inFolder);
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.Path().string() + "/Donn\xC3\xA9" "es");
}

// A path that the 8-bit texts can hold comes back in them; one that they
// cannot is refused with a message that names it, and the caller's path
// stays as it was.
TEST(QtFileDialog, APathOutsideWindows1252IsRefusedWithAMessage)
{
    TempDir folder;
    RecordingMessageBox boxes;
    MessageBoxScope scope(boxes);
    struct Case {
        const char* utf8Name;
        bool accepted;
        std::string path; // what the caller gets, in Windows-1252
    } cases[] = {
        {"caf\u00e9.mdb", true, folder.File("caf\xe9.mdb")},
        {"\u0100dam.mdb", false, "before"},
        {"\u2603 snow \u00e9.mdb", false, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8Name);
        boxes.Clear();
        const QString full = QString::fromStdString(folder.File(c.utf8Name));
        WriteFile(full.toStdString(), "site");
        TypeIntoNextFileDialog(QString::fromStdString(folder.Path().string()), QString::fromUtf8(c.utf8Name));
        std::string path = "before";
        QtFileDialog dialog(QtFileDialog::Mode::Open, nullptr);
        EXPECT_EQ(dialog.Execute({"mdb", "Microsoft Access Database (*.mdb)|*.mdb", "*.mdb", "Open"}, path),
                  c.accepted);
        EXPECT_EQ(path, c.path);
        if (c.accepted) {
            EXPECT_TRUE(boxes.AllShown().empty());
        } else {
            EXPECT_EQ(boxes.Errors(), std::vector<std::string>{UnusablePathMessage(full)});
        }
    }
    EXPECT_EQ(UnusablePathMessage(QString::fromStdString(folder.File("caf\u00e9 \u2603\u0100.mdb"))),
              "The file\n" + folder.File("caf\xe9 ??.mdb") +
                  "\ncannot be used: its path holds a character that the Windows-1252 code page lacks (U+2603, "
                  "U+0100, shown as \"?\"). Rename the file or its folder, or choose another file.");
}
