#pragma once
// A list of text items selected by index. In single-selection mode the current
// item is the selection: at most one item is selected, and it is the current
// one; only a click on an item or a key chooses one, never the focus alone.
// In multiple-selection mode a click selects one item, Ctrl adds or removes
// one and Shift a range.
//
// Only the user's clicks and keys emit Click; changes made through the
// operations below emit nothing, so a list can be emptied and refilled while
// the code that describes its items is out of step with it.

#include <QListWidget>

#include <string>

class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    bool MultiSelect() const { return m_multiSelect; }
    // Changing the mode clears the selection.
    void SetMultiSelect(bool multiSelect);

    void Clear();
    // Appends an item and returns its index.
    int AddItem(const std::string& text);
    int Count() const { return count(); }
    std::string ItemText(int index) const;

    // False for an index outside the list.
    bool Selected(int index) const;
    // In single-selection mode selecting an item makes it the current item,
    // and deselecting the current item leaves the list with none.
    void SetSelected(int index, bool selected);
    int SelCount() const;

    // The current item, -1 for none.
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);

signals:
    void Click();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void CurrentRowChanged(int row);

    bool m_multiSelect = false;
};
