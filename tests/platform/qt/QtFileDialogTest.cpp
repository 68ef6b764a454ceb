#include "platform/qt/QtFileDialog.h"

#include <QFileDialog>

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
}
