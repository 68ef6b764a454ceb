#include "platform/qt/ControlSizes.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// An electronic address of the widest digits with a geographic address of
// 12 characters, joined as the lists join them, and an LCC's role suffix.
const QString ListItemSample = QStringLiteral("000/0/000/000  M25/1234ABCD M");
const QString EditSamples[] = {QStringLiteral("000/0/000/000"), QStringLiteral("M25/1234ABCD"),
                               QStringLiteral("255.255.255.255"), QStringLiteral("EMS2X16 (MS3)")};

// Qt's line edits keep this many pixels free on either side of their text.
constexpr int LineEditTextMargin = 2;

} // namespace

void FitDeviceList(QListWidget* list)
{
    const QStyle* style = list->style();
    // An item's text is inset from the viewport by the focus frame's margin
    // and one pixel, on either side.
    const int itemMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int text = list->fontMetrics().horizontalAdvance(ListItemSample);
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setFixedWidth(text + itemMargins + scrollBar + 2 * list->frameWidth());
}

void FitDetailEdit(QLineEdit* edit)
{
    int text = 0;
    for (const QString& sample : EditSamples)
        text = std::max(text, edit->fontMetrics().horizontalAdvance(sample));
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QSize contents(text + 2 * LineEditTextMargin + margins.left() + margins.right(), edit->sizeHint().height());
    edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width());
}
