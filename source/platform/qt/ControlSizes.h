#pragma once
// Widths of the device lists and of the edits of their detail panes, taken
// from the font they show their texts in, so that a device's electronic
// address with a geographic address of 12 characters fits whole, with no
// scroll bar across, whatever the font.

class QLineEdit;
class QListWidget;

// A fixed width: the lists of the list pages line up from page to page.
// Room is kept for the scroll bar that a long list shows down its side.
void FitDeviceList(QListWidget* list);
// A minimum width that holds an electronic, geographic or IP address or a
// sign mnemonic.
void FitDetailEdit(QLineEdit* edit);
