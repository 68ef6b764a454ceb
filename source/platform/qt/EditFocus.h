#pragma once
// Edits that take the keyboard as the platform's own edits do. They select
// their whole text when they take the focus from the keyboard or the program
// (Tab, a shortcut, a page that opens), so that typing replaces the text; a
// mouse click places the cursor as usual.

class QLineEdit;

void SelectWholeTextOnFocus(QLineEdit* edit);

// Alt with a letter or digit is a mnemonic, never text: when no enabled
// control answers to it, the edit with the focus types nothing either.
void KeepMnemonicsOutOfText(QLineEdit* edit);
