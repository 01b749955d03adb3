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

HZPage::Row HZPage::addRow(QGridLayout* grid, int& row, const char* captionName, int captionIndex,
                           QWidget* input, const char* unitName, int unitIndex) {
    Row made{named(new QLabel(this), captionName, captionIndex)};
    grid->addWidget(made.caption, row, 0);
    grid->addWidget(input, row, 1);
    if (unitName) {
        made.unit = named(new QLabel(this), unitName, unitIndex);
        grid->addWidget(made.unit, row, 2);
    }
    ++row;
    return made;
}

} // namespace cvn::hz
