#pragma once
// Edits that select their whole text when they take the focus from the
// keyboard or the program (Tab, a shortcut, a page that opens), so that
// typing replaces the text, as the platform's own edits do. A mouse click
// places the cursor as usual.

class QLineEdit;

void SelectWholeTextOnFocus(QLineEdit* edit);
