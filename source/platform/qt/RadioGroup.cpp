#include "platform/qt/RadioGroup.h"

#include "platform/qt/QtText.h"

#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const std::string& caption, const std::vector<std::string>& items, QWidget* parent)
    : QGroupBox(AnsiToQString(caption), parent)
{
    auto* layout = new QVBoxLayout(this);
    for (const std::string& item : items) {
        auto* button = new QRadioButton(AnsiToQString(item), this);
        const int index = static_cast<int>(m_buttons.size());
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) { ButtonToggled(index, checked); });
        layout->addWidget(button);
        m_buttons.push_back(button);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void RadioGroup::SetItemIndex(int index)
{
    if (index < -1)
        index = -1;
    if (index >= ItemCount() || index == m_itemIndex)
        return;
    if (index >= 0) {
        m_buttons[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // Auto-exclusive buttons refuse to uncheck the last checked one.
    QRadioButton* checked = m_buttons[static_cast<std::size_t>(m_itemIndex)];
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    checked->setAutoExclusive(true);
}

std::string RadioGroup::ItemText(int index) const
{
    if (index < 0 || index >= ItemCount())
        return {};
    return QStringToAnsi(m_buttons[static_cast<std::size_t>(index)]->text());
}

std::string RadioGroup::Caption() const
{
    return QStringToAnsi(title());
}

void RadioGroup::SetCaption(const std::string& caption)
{
    setTitle(AnsiToQString(caption));
}

void RadioGroup::ButtonToggled(int index, bool checked)
{
    if (checked) {
        m_itemIndex = index;
        emit Click();
    } else if (index == m_itemIndex) {
        // Unchecked without another taking its place: the choice is cleared.
        // When another button takes over, its toggle comes after this one.
        m_itemIndex = -1;
        if (!m_buttons[static_cast<std::size_t>(index)]->autoExclusive())
            emit Click();
    }
}
