#include "platform/qt/RadioGroup.h"

#include "platform/qt/QtText.h"

#include <QKeyEvent>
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
        button->installEventFilter(this);
        layout->addWidget(button);
        m_buttons.push_back(button);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    UpdateTabStop();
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
        UpdateTabStop();
        emit Click();
    } else if (index == m_itemIndex) {
        // Unchecked without another taking its place: the choice is cleared.
        // When another button takes over, its toggle comes after this one.
        m_itemIndex = -1;
        if (!m_buttons[static_cast<std::size_t>(index)]->autoExclusive()) {
            UpdateTabStop();
            emit Click();
        }
    }
}

void RadioGroup::UpdateTabStop()
{
    const int stop = m_itemIndex < 0 ? 0 : m_itemIndex;
    bool groupHasFocus = false;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        groupHasFocus = groupHasFocus || m_buttons[i]->hasFocus();
        m_buttons[i]->setFocusPolicy(static_cast<int>(i) == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // A choice made while the focus is in the group takes the focus along.
    if (groupHasFocus && !m_buttons.empty())
        m_buttons[static_cast<std::size_t>(stop)]->setFocus(Qt::OtherFocusReason);
}

int RadioGroup::ButtonIndex(const QObject* button) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == button)
            return static_cast<int>(i);
    return -1;
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    const int index = ButtonIndex(watched);
    if (index < 0 || event->type() != QEvent::KeyPress || ItemCount() == 0)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QGroupBox::eventFilter(watched, event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
    const int next = (index + step + ItemCount()) % ItemCount();
    SetItemIndex(next);
    m_buttons[static_cast<std::size_t>(next)]->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}
