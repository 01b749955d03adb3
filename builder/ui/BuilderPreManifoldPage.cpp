// The builder window's Pre Manifold page: its controls and boxes.
#include "builder/ui/BuilderPreManifoldPage.h"

#include "common/ui/NumericBox.h"
#include "engineering/core/PipeDiameterList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace psb;
using namespace psbui;
using modPipeDiameterList::GetPipeSizeIndex;
using modPipeDiameterList::GetPipeSizeName;
using modPipeDiameterList::GetPipeTypeIndex;
using modPipeDiameterList::GetPipeTypeName;

BuilderPreManifoldPage::BuilderPreManifoldPage(BuilderPageHooks& hooks) : h(hooks), m_b(*hooks.model) {
    auto* v = new QVBoxLayout(this);
    v->addWidget(
        (m_captions.preManifoldInformation = named(new QLabel, QStringLiteral("lblPreManifoldInformation"))));
    m_usePreManifold = named(new QCheckBox, QStringLiteral("chkUsePreManifold"));
    v->addWidget(m_usePreManifold);
    auto* primary = named(new QGroupBox, QStringLiteral("frmPreManifoldPrimaryPipeParameters"));
    m_captions.preManifoldPrimaryPipeParameters = primary;
    auto* pg = new QGridLayout(primary);
    m_preSize = pipeList(QStringLiteral("cbxPreManifoldPipeSize"));
    m_preType = pipeList(QStringLiteral("cbxPreManifoldPipeType"));
    auto* section = named(new QLineEdit, QStringLiteral("txtPreManifoldSectionLength"));
    auto* sectionExtra = named(new QLineEdit, QStringLiteral("txtPreManifoldSectionExtraLength"));
    pg->addWidget(
        (m_captions.preManifoldPipeSize = named(new QLabel, QStringLiteral("lblPreManifoldPipeSize"))), 0, 0);
    pg->addWidget(m_preSize, 0, 1);
    pg->addWidget(m_preType, 0, 2, 1, 2);
    pg->addWidget((m_captions.preManifoldSectionLength =
                       named(new QLabel, QStringLiteral("lblPreManifoldSectionLength"))),
                  1, 0);
    pg->addWidget(section, 1, 1);
    pg->addWidget(extraCaption(h, 7), 1, 2);
    pg->addWidget(sectionExtra, 1, 3);
    v->addWidget(primary);
    auto* runout = named(new QGroupBox, QStringLiteral("frmPreManifoldRunoutParameters"));
    m_captions.preManifoldRunoutParameters = runout;
    auto* rg = new QGridLayout(runout);
    m_preRunoutSize = pipeList(QStringLiteral("cbxPreManifoldRunoutPipeSize"));
    m_preRunoutType = pipeList(QStringLiteral("cbxPreManifoldRunoutPipeType"));
    auto* supply = named(new QLineEdit, QStringLiteral("txtPreManifoldSupplyLength"));
    auto* supplyExtra = named(new QLineEdit, QStringLiteral("txtPreManifoldSupplyExtraLength"));
    auto* ret = named(new QLineEdit, QStringLiteral("txtPreManifoldReturnLength"));
    auto* retExtra = named(new QLineEdit, QStringLiteral("txtPreManifoldReturnExtraLength"));
    rg->addWidget((m_captions.preManifoldRunoutPipeSize =
                       named(new QLabel, QStringLiteral("lblPreManifoldRunoutPipeSize"))),
                  0, 0);
    rg->addWidget(m_preRunoutSize, 0, 1);
    rg->addWidget(m_preRunoutType, 0, 2, 1, 2);
    rg->addWidget((m_captions.preManifoldRunoutSupplyLength =
                       named(new QLabel, QStringLiteral("lblPreManifoldRunoutSupplyLength"))),
                  1, 0);
    rg->addWidget(supply, 1, 1);
    rg->addWidget(extraCaption(h, 8), 1, 2);
    rg->addWidget(supplyExtra, 1, 3);
    rg->addWidget((m_captions.preManifoldRunoutReturnLength =
                       named(new QLabel, QStringLiteral("lblPreManifoldRunoutReturnLength"))),
                  2, 0);
    rg->addWidget(ret, 2, 1);
    rg->addWidget(extraCaption(h, 9), 2, 2);
    rg->addWidget(retExtra, 2, 3);
    v->addWidget(runout);
    v->addStretch();

    connect(m_usePreManifold, &QCheckBox::toggled, this,
            [this](bool on) { m_b.usePreManifold = on ? 1 : 0; });
    connect(m_preSize, &QComboBox::currentIndexChanged, this,
            [this] { m_b.preManifold()->pipeSize = GetPipeSizeIndex(m_preSize->currentText()); });
    connect(m_preType, &QComboBox::currentIndexChanged, this,
            [this] { m_b.preManifold()->pipeType = GetPipeTypeIndex(m_preType->currentText()); });
    connect(m_preRunoutSize, &QComboBox::currentIndexChanged, this, [this] {
        m_b.preManifold()->runouts()->pipeSize = GetPipeSizeIndex(m_preRunoutSize->currentText());
    });
    connect(m_preRunoutType, &QComboBox::currentIndexChanged, this, [this] {
        m_b.preManifold()->runouts()->pipeType = GetPipeTypeIndex(m_preRunoutType->currentText());
    });
    m_preBoxes << lengthBox(h, this, section, 10000, 0.0, true,
                            [this] { return &m_b.preManifold()->sectionLength; });
    m_preBoxes << lengthBox(h, this, sectionExtra, 10000, 0.0, true,
                            [this] { return &m_b.preManifold()->sectionExtraLength; });
    m_preBoxes << lengthBox(h, this, supply, 10000, 0.0, false,
                            [this] { return &m_b.preManifold()->runouts()->supplyLength; });
    m_preBoxes << lengthBox(h, this, supplyExtra, 1000, 0.0, false,
                            [this] { return &m_b.preManifold()->runouts()->supplyExtraLength; });
    m_preBoxes << lengthBox(h, this, ret, 10000, 0.0, false,
                            [this] { return &m_b.preManifold()->runouts()->returnLength; });
    m_preBoxes << lengthBox(h, this, retExtra, 10000, 0.0, false,
                            [this] { return &m_b.preManifold()->runouts()->returnExtraLength; });
}

void BuilderPreManifoldPage::SetPreManifoldTabbedPaneVariables() {
    m_captions.preManifoldInformation->setText(QStringLiteral(" ") + rt(13098));
    m_usePreManifold->setText(rt(13097));
    m_captions.preManifoldPrimaryPipeParameters->setTitle(rt(13094));
    m_captions.preManifoldPipeSize->setText(rt(12459));
    m_captions.preManifoldRunoutParameters->setTitle(rt(13083));
    m_captions.preManifoldRunoutPipeSize->setText(rt(12459));
    const ManifoldConstructor& p = *m_b.preManifold();
    fillList(m_preSize, pipeSizeNames(), GetPipeSizeName(p.pipeSize));
    fillList(m_preType, pipeTypeNames(), GetPipeTypeName(p.pipeType));
    fillList(m_preRunoutSize, pipeSizeNames(), GetPipeSizeName(p.runouts()->pipeSize));
    fillList(m_preRunoutType, pipeTypeNames(), GetPipeTypeName(p.runouts()->pipeType));
    const QSignalBlocker block(m_usePreManifold);
    m_usePreManifold->setChecked(m_b.usePreManifold == 1);
}

void BuilderPreManifoldPage::SetPreManifoldTabbedPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    m_captions.preManifoldSectionLength->setText(rt(13096) + u);
    m_captions.preManifoldRunoutSupplyLength->setText(rt(13084) + u);
    m_captions.preManifoldRunoutReturnLength->setText(rt(13085) + u);
    for (NumericBox* b : m_preBoxes)
        b->show();
}

} // namespace cvn
