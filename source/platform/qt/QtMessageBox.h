#pragma once
// The real message boxes: modal Qt boxes over the active window.

#include "platform/MessageBox.h"

class QtMessageBox : public MessageBox {
public:
    void ShowError(const std::string& text) override;
    void ShowException(const std::string& caption, const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text, MessageButton defaultButton) override;
};
