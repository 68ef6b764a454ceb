#pragma once
// A wizard form on a catalogue of the test's own, with every message box
// recorded instead of shown.

#include "configuration/SignInfo.h"
#include "platform/MessageBox.h"
#include "platform/qt/ListBox.h"
#include "support/FileContent.h"
#include "support/TempDir.h"
#include "wizard/mainform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Type 48 is there so that a tunnel device of type 48H, shown as "48", is
// seen to be looked up under 72.
inline constexpr const char* TestCatalogue =
    "EMS, 10, EMS2X16, 2X16, 2, 16, TRUE, 9, 219\n"
    "EMS, 48, EMS3X18, 3X18, 3, 18, FALSE, 9, 220\n"
    "MS3, 30, EMS2X12, 2X12, 2, 12, 10, TRUE\n"
    "MS4, 40, EMS2X18, 2X18, 2, 18, TRUE\n"
    "EMI, 420, EMI420, 420, 3, 1\n"
    "VMS, 60, VMS_MME, VMS_MME, 30, 7, 1\n"
    "CIE, 70, VMS_CIE, TRANS, 5, 1, 2\n"
    "TUN, 72, LIGHTING, ,\n";

inline std::vector<std::string> ListItems(const ListBox* list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->Count(); ++i)
        items.push_back(list->ItemText(i));
    return items;
}

inline std::vector<int> SelectedIndices(const ListBox* list)
{
    std::vector<int> selected;
    for (int i = 0; i < list->Count(); ++i)
        if (list->Selected(i))
            selected.push_back(i);
    return selected;
}

class WizardTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(m_folder.File("SignInfo.csv"), TestCatalogue);
        m_form = std::make_unique<TFormMain>(nullptr, &m_signInfo, m_folder.Path().string());
        ASSERT_FALSE(m_form->TerminateRequested());
        ASSERT_TRUE(m_boxes.AllShown().empty());
    }

    static std::vector<std::string> Items(const ListBox* list) { return ListItems(list); }
    static std::vector<int> SelectedItems(const ListBox* list) { return SelectedIndices(list); }

    RecordingMessageBox m_boxes;
    MessageBoxScope m_scope{m_boxes};
    TempDir m_folder;
    SignInfo m_signInfo;
    std::unique_ptr<TFormMain> m_form;
};
