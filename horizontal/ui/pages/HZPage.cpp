// What every page of the horizontal window shares: its context, design and rows.
#include "horizontal/ui/pages/HZPage.h"

#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"

#include <QGridLayout>
#include <QLabel>

namespace cvn::hz {

using namespace pages;

HZPage::HZPage(HZPageContext& context, const char* objectName)
    : m_ctx(context), m_d(context.design()), m_settingUnits(context.settingUnits()) {
    setObjectName(QString::fromLatin1(objectName));
}

QLabel* HZPage::addRow(QGridLayout* grid, int& row, const char* captionName, int captionIndex, QWidget* input,
                       const char* unitName, int unitIndex) {
    auto* caption = named(new QLabel(this), captionName, captionIndex);
    grid->addWidget(caption, row, 0);
    grid->addWidget(input, row, 1);
    if (unitName) grid->addWidget(named(new QLabel(this), unitName, unitIndex), row, 2);
    ++row;
    return caption;
}

} // namespace cvn::hz
