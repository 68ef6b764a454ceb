#pragma once
// The import half of the wizard form without a window: records the captions
// and status texts it is given and keeps the navigation state, so tests can
// run the importers and drivers and check what the user would have seen.

#include "configuration/SignInfo.h"
#include "import/FormImport.h"
#include "platform/MessageBox.h"

#include <string>
#include <vector>

class ImportTestForm : public FormImport {
public:
    explicit ImportTestForm(SignInfo* signInfo = nullptr) : FormImport(signInfo), m_messages(m_box) {}

    void SetCaption(const std::string& caption) override { m_captions.push_back(caption); }
    void SetStatusText(const std::string& text) override { m_statusTexts.push_back(text); }
    NavigationState GetNavigationState() const override { return m_navigation; }
    void SetNavigationState(const NavigationState& state) override { m_navigation = state; }

    // The error boxes shown so far, in order.
    std::vector<std::string> Errors() const { return m_box.Errors(); }

    RecordingMessageBox m_box;
    std::vector<std::string> m_captions;
    std::vector<std::string> m_statusTexts;
    NavigationState m_navigation{true, true, true};

private:
    MessageBoxScope m_messages;
};
