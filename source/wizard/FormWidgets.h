#pragma once
// Small steps on the form's Qt controls in the system's 8-bit texts, shared by
// the form's sources.

#include "platform/qt/QtText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <string>

inline void SetText(QLabel* label, const std::string& text)
{
    label->setText(AnsiToQString(text));
}

inline void SetText(QLineEdit* edit, const std::string& text)
{
    edit->setText(AnsiToQString(text));
}

inline std::string EditText(const QLineEdit* edit)
{
    return QStringToAnsi(edit->text());
}

inline void SetBoxCaption(QGroupBox* group, const std::string& caption)
{
    group->setTitle(AnsiToQString(caption));
}

inline void SetHint(QWidget* widget, const std::string& hint)
{
    widget->setToolTip(AnsiToQString(hint));
}

// A row of a detail pane: its label and its edit.
inline void SetRowVisible(QLabel* label, QLineEdit* edit, bool visible)
{
    label->setVisible(visible);
    edit->setVisible(visible);
}
