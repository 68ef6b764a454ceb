#pragma once
// A captioned group of radio buttons chosen by index. No item is chosen until
// the user or the program chooses one; every change of the choice, whether by
// a click, a key or SetItemIndex, emits Click.
//
// The group is one stop of the Tab key: the focus enters on the chosen item
// (the first while none is), and the arrow keys choose the next or previous
// item, round from the last to the first, taking the focus with them.

#include <QGroupBox>

#include <string>
#include <vector>

class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const std::string& caption, const std::vector<std::string>& items, QWidget* parent = nullptr);

    // -1 while nothing is chosen.
    int ItemIndex() const { return m_itemIndex; }
    // -1 clears the choice; an index past the last item changes nothing.
    void SetItemIndex(int index);
    int ItemCount() const { return static_cast<int>(m_buttons.size()); }
    std::string ItemText(int index) const;
    std::string Caption() const;
    void SetCaption(const std::string& caption);

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonToggled(int index, bool checked);
    // Only the item the focus enters on takes it from the Tab key.
    void UpdateTabStop();
    int ButtonIndex(const QObject* button) const;

    std::vector<QRadioButton*> m_buttons;
    int m_itemIndex = -1;
};
