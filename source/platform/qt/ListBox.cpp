#include "platform/qt/ListBox.h"

#include "platform/qt/QtText.h"

#include <QSignalBlocker>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::CurrentRowChanged);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::Click);
}

void ListBox::SetMultiSelect(bool multiSelect)
{
    const QSignalBlocker blocker(this);
    m_multiSelect = multiSelect;
    clearSelection();
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListBox::Clear()
{
    const QSignalBlocker blocker(this);
    clear();
}

int ListBox::AddItem(const std::string& text)
{
    const QSignalBlocker blocker(this);
    addItem(AnsiToQString(text));
    return count() - 1;
}

std::string ListBox::ItemText(int index) const
{
    const QListWidgetItem* listItem = item(index);
    return listItem ? QStringToAnsi(listItem->text()) : std::string();
}

bool ListBox::Selected(int index) const
{
    if (index < 0 || index >= count())
        return false;
    if (!m_multiSelect)
        return index == currentRow();
    return item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool selected)
{
    if (index < 0 || index >= count())
        return;
    if (!m_multiSelect) {
        if (selected)
            SetItemIndex(index);
        else if (index == currentRow())
            SetItemIndex(-1);
        return;
    }
    const QSignalBlocker blocker(this);
    item(index)->setSelected(selected);
}

int ListBox::SelCount() const
{
    int selected = 0;
    for (int i = 0; i < count(); ++i)
        if (Selected(i))
            ++selected;
    return selected;
}

void ListBox::SetItemIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    const QSignalBlocker blocker(this);
    if (index < 0) {
        setCurrentRow(-1);
        if (!m_multiSelect)
            clearSelection();
        return;
    }
    setCurrentRow(index, m_multiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (m_multiSelect)
        return command;
    // A single-selection list keeps its current item selected: Ctrl does not
    // deselect it, and a click beside the items leaves it as it is.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect;
    return command;
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first item current when a list without one takes the
    // focus (by Tab, or when the focused button is disabled); a
    // single-selection list would take that for the user's choice.
    const bool hadCurrent = currentRow() >= 0;
    const QSignalBlocker blocker(this);
    QListWidget::focusInEvent(event);
    if (!m_multiSelect && !hadCurrent && currentRow() >= 0) {
        setCurrentRow(-1);
        clearSelection();
    }
}

void ListBox::CurrentRowChanged(int row)
{
    // A key that moves the current item without selecting it still moves the
    // selection of a single-selection list.
    if (m_multiSelect || row < 0 || item(row)->isSelected())
        return;
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}
