// The GHX module and manifold builder dialog: the dimensions of one module before its units are generated.
#include "piping/ui/frmGHXModuleOptions.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RuleGuard.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipeAndFittingWork.h"
#include "piping/core/PipingInputRules.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace cvn::piping {

namespace {

// Twips to pixels at 96 dpi.
int px(int twips) {
    return twips / 15;
}

QString colon(int id) {
    return GetResourceText(id) + QStringLiteral(":");
}

} // namespace

frmGHXModuleOptions::frmGHXModuleOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGHXModuleOptions"));
    setModal(true);
    auto makeLabel = [this](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    auto makeEdit = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    auto makeCombo = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(true); // typed text changes nothing; only a choice does
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    for (int i = 0; i < 4; ++i) {
        lblGHXTitle[static_cast<size_t>(i)] = makeLabel(QStringLiteral("lblGHXTitle_%1").arg(i));
        lblGHXTitle[static_cast<size_t>(i)]->setStyleSheet(
            QStringLiteral("background-color: rgb(0, 160, 160); color: white; font-weight: bold;"));
    }
    for (int i = 0; i < 2; ++i)
        lblExtra[static_cast<size_t>(i)] = makeLabel(QStringLiteral("lblExtra_%1").arg(i));
    lblGroupName = makeLabel(QStringLiteral("lblGroupName"));
    lblReturnType = makeLabel(QStringLiteral("lblReturnType"));
    lblCircuitNumber = makeLabel(QStringLiteral("lblCircuitNumber"));
    lblSectionOutletSeparation = makeLabel(QStringLiteral("lblSectionOutletSeparation"));
    lblCircuitLength = makeLabel(QStringLiteral("lblCircuitLength"));
    lblCircuitPipeSize = makeLabel(QStringLiteral("lblCircuitPipeSize"));
    lblSectionOutletPipeSize = makeLabel(QStringLiteral("lblSectionOutletPipeSize"));
    lblCircuitsPerParallelLoop = makeLabel(QStringLiteral("lblCircuitsPerParallelLoop"));
    lblTotalCircuitsPerOneWayLength = makeLabel(QStringLiteral("lblTotalCircuitsPerOneWayLength"));
    lblLeadDistance = makeLabel(QStringLiteral("lblLeadDistance"));
    lblLeadPipeSize = makeLabel(QStringLiteral("lblLeadPipeSize"));
    txtGroupName = makeEdit(QStringLiteral("txtGroupName"));
    txtCircuitNumber = makeEdit(QStringLiteral("txtCircuitNumber"));
    txtSectionOutletSeparation = makeEdit(QStringLiteral("txtSectionOutletSeparation"));
    txtSectionOutletExtraSeparation = makeEdit(QStringLiteral("txtSectionOutletExtraSeparation"));
    txtCircuitLength = makeEdit(QStringLiteral("txtCircuitLength"));
    txtCircuitExtraLength = makeEdit(QStringLiteral("txtCircuitExtraLength"));
    txtCircuitsPerParallelLoop = makeEdit(QStringLiteral("txtCircuitsPerParallelLoop"));
    txtCircuitsPerOneWayLength = makeEdit(QStringLiteral("txtCircuitsPerOneWayLength"));
    txtLeadPipeDistance = makeEdit(QStringLiteral("txtLeadPipeDistance"));
    txtLeadPipeExtraDistance = makeEdit(QStringLiteral("txtLeadPipeExtraDistance"));
    cbxReturnType = makeCombo(QStringLiteral("cbxReturnType"));
    cbxCircuitPipeType = makeCombo(QStringLiteral("cbxCircuitPipeType"));
    cbxCircuitPipeSize = makeCombo(QStringLiteral("cbxCircuitPipeSize"));
    cbxSectionOutletPipeType = makeCombo(QStringLiteral("cbxSectionOutletPipeType"));
    cbxSectionOutletPipeSize = makeCombo(QStringLiteral("cbxSectionOutletPipeSize"));
    cbxLeadPipeType = makeCombo(QStringLiteral("cbxLeadPipeType"));
    cbxLeadPipeSize = makeCombo(QStringLiteral("cbxLeadPipeSize"));
    OKButton = new QPushButton(ResourceTextOr(9310, QStringLiteral("OK")), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(ResourceTextOr(2861, QStringLiteral("Cancel")), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    m_lengths = {{
        {txtCircuitLength, &GHXModuleOptions::oneWayCircuitLength, 200, true},
        {txtCircuitExtraLength, &GHXModuleOptions::oneWayCircuitExtraLength, 0, false},
        {txtSectionOutletSeparation, &GHXModuleOptions::sectionOutletSeparation, 300, true},
        {txtSectionOutletExtraSeparation, &GHXModuleOptions::sectionOutletExtraSeparation, 0, true},
        {txtLeadPipeDistance, &GHXModuleOptions::leadPipeDistance, 100, true},
        {txtLeadPipeExtraDistance, &GHXModuleOptions::leadPipeExtraDistance, 0, true},
    }};
    for (const LengthBox& box : m_lengths) {
        connect(box.edit, &QLineEdit::textEdited, this,
                [this, box](const QString& t) { lengthChanged(box, t); });
        connect(box.edit, &QLineEdit::editingFinished, this, [this, box] { lengthLeft(box); });
    }
    const std::pair<QLineEdit*, int16_t GHXModuleOptions::*> counts[] = {
        {txtCircuitNumber, &GHXModuleOptions::sectionOutletNumber},
        {txtCircuitsPerParallelLoop, &GHXModuleOptions::circuitsPerParallelLoop},
        {txtCircuitsPerOneWayLength, &GHXModuleOptions::circuitsPerOneWayLength},
    };
    for (const auto& [e, member] : counts) {
        connect(e, &QLineEdit::textChanged, this,
                [this, e = e, member = member](const QString& t) { countChanged(e, member, t); });
        connect(e, &QLineEdit::editingFinished, this,
                [this, e = e, member = member] { countLeft(e, member); });
    }
    // The lengths and counts keep the dialog's own steps; their rules (the
    // piping file's, within the builder's longest length) say why a typed
    // value is refused, naming the input.
    const PipingInputRules rules = pipingInputRules();
    const auto guard = [this](QLineEdit* e, InputRule rule, int captionId, bool length) {
        RuleGuard::Binding b;
        if (captionId) rule.name = inputNameOfCaption(captionId);
        if (length) {
            rule.max = kGHXBuilderMaxLength * (1 + 1e-12); // 3048 m is 10000 ft within the conversion
            rule.unit = UnitConversion::scale(units::MetrePerFoot);
            b.read = [](const QString& text) { return parseLocaleNumber(text); };
        } else {
            rule.integer = false; // a typed fraction is rounded, half to even
            b.read = [](const QString& text) -> std::optional<double> { return Val(text); };
        }
        b.rule = std::move(rule);
        b.metric = [this] { return metric(); };
        // A refused entry puts back the value the dialog held before it
        // (the lengths store each key as it is typed).
        for (const LengthBox& box : m_lengths)
            if (box.edit == e) {
                b.get = [this, m = box.member] { return options.*m; };
                b.set = [this, m = box.member](double v) { options.*m = v; };
            }
        new RuleGuard(e, std::move(b), this);
    };
    guard(txtCircuitLength, rules.pipeLength, 12457, true);
    guard(txtCircuitExtraLength, rules.extraLength, 0, true);
    guard(txtSectionOutletSeparation, rules.separation, 12456, true);
    guard(txtSectionOutletExtraSeparation, rules.extraLength, 0, true);
    guard(txtLeadPipeDistance, rules.separation, 12458, true);
    guard(txtLeadPipeExtraDistance, rules.extraLength, 0, true);
    guard(txtCircuitNumber, rules.outletCount, 3104, false);
    guard(txtCircuitsPerParallelLoop, rules.circuitCount, 12474, false);
    guard(txtCircuitsPerOneWayLength, rules.circuitCount, 12475, false);
    connect(txtGroupName, &QLineEdit::textChanged, this, [this](const QString& t) { options.groupName = t; });
    connect(txtGroupName, &QLineEdit::returnPressed, this, [this] { txtCircuitNumber->setFocus(); });
    connect(cbxCircuitPipeType, &QComboBox::activated, this,
            [this] { typeChosen(cbxCircuitPipeType, &GHXModuleOptions::circuitPipeType); });
    connect(cbxSectionOutletPipeType, &QComboBox::activated, this,
            [this] { typeChosen(cbxSectionOutletPipeType, &GHXModuleOptions::sectionOutletPipeType); });
    connect(cbxLeadPipeType, &QComboBox::activated, this,
            [this] { typeChosen(cbxLeadPipeType, &GHXModuleOptions::leadPipeType); });
    connect(cbxCircuitPipeSize, &QComboBox::activated, this,
            [this] { sizeChosen(cbxCircuitPipeSize, &GHXModuleOptions::circuitPipeSize); });
    connect(cbxLeadPipeSize, &QComboBox::activated, this,
            [this] { sizeChosen(cbxLeadPipeSize, &GHXModuleOptions::leadPipeSize); });
    connect(cbxSectionOutletPipeSize, &QComboBox::activated, this, [this] {
        if (m_loading) return;
        options.sectionOutletPipeSize = static_cast<int16_t>(
            modPipeDiameterList::GetPipeSizeIndex(cbxSectionOutletPipeSize->currentText()));
        // The runout takes the header's size.
        options.leadPipeSize = options.sectionOutletPipeSize;
        m_loading = true;
        SetGHXBuilderVariables();
        m_loading = false;
    });
    connect(cbxReturnType, &QComboBox::activated, this, [this](int index) { returnTypeChosen(index); });
    connect(OKButton, &QPushButton::clicked, this, &frmGHXModuleOptions::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmGHXModuleOptions::CancelButton_Click);
}

bool frmGHXModuleOptions::metric() const {
    return mainWindowHost().metricMenuChecked();
}

void frmGHXModuleOptions::showEvent(QShowEvent* event) {
    if (!m_loaded) Form_Load();
    QDialog::showEvent(event);
}

void frmGHXModuleOptions::Form_Load() {
    m_loaded = true;
    applyLanguageFonts(this);
    setFixedSize(px(6675), px(options.moduleType == GHXModuleType ? 7400 : 6000));
    if (QWidget* main = parentWidget()) {
        const QSize inner = main->size();
        move(main->mapToGlobal(QPoint(inner.width() / 2 - width() / 2,
                                      inner.height() / 2 - height() / 2 - inner.height() / 10)));
    }
    setWindowTitle(GetResourceText(12465));
    m_loading = true;
    SetGHXBuilderVariables();
    SetGHXBuilderSwitchVariables();
    m_loading = false;
    m_cancelPressed = true;
}

void frmGHXModuleOptions::fillPipeLists() {
    const QStringList sizes = pipeSizeListNames();
    const QStringList types = pipeTypeListNames();
    const std::pair<QComboBox*, int16_t> sizeLists[] = {
        {cbxCircuitPipeSize, options.circuitPipeSize},
        {cbxSectionOutletPipeSize, options.sectionOutletPipeSize},
        {cbxLeadPipeSize, options.leadPipeSize}};
    for (const auto& [combo, index] : sizeLists) {
        combo->clear();
        combo->addItems(sizes);
        combo->setCurrentIndex(index);
    }
    const std::pair<QComboBox*, int16_t> typeLists[] = {
        {cbxCircuitPipeType, options.circuitPipeType},
        {cbxSectionOutletPipeType, options.sectionOutletPipeType},
        {cbxLeadPipeType, options.leadPipeType}};
    for (const auto& [combo, index] : typeLists) {
        combo->clear();
        combo->addItems(types);
        combo->setCurrentText(modPipeDiameterList::GetPipeTypeName(index));
    }
}

void frmGHXModuleOptions::SetGHXBuilderVariables() {
    if (!m_loading) return;
    const bool module = options.moduleType == GHXModuleType;
    // Layout by module type (twips from the client area's top left).
    auto place = [](QWidget* w, int x, int y, int width, int height = 375) {
        w->setGeometry(px(x), px(y), px(width), px(height));
    };
    const int captionWidth = 2640;
    for (int i = 0; i < 4; ++i)
        lblGHXTitle[static_cast<size_t>(i)]->resize(px(6105), px(255));
    place(lblGHXTitle[3], 240, 120, 6105, 255);
    place(lblGroupName, 360, 480, captionWidth);
    place(txtGroupName, 3000, 480, 3240);
    place(lblGHXTitle[2], 240, 960, 6105, 255);
    place(lblReturnType, 360, 1320, captionWidth);
    place(cbxReturnType, 3000, 1320, 3255);
    place(lblGHXTitle[1], 240, 1800, 6105, 255);
    place(lblCircuitNumber, 360, 2160, captionWidth);
    place(txtCircuitNumber, 3000, 2160, 1280);
    place(lblExtra[0], 4320, 2160, 1100, 255);
    place(lblSectionOutletSeparation, 360, 2520, captionWidth);
    place(txtSectionOutletSeparation, 3000, 2520, 1280);
    place(txtSectionOutletExtraSeparation, 4320, 2520, 1100);
    place(lblCircuitLength, 360, 2880, captionWidth);
    place(txtCircuitLength, 3000, 2880, 1280);
    place(txtCircuitExtraLength, 4320, 2880, 1100);
    place(lblCircuitPipeSize, 360, 3240, captionWidth);
    place(cbxCircuitPipeType, 3000, 3240, 1280);
    place(cbxCircuitPipeSize, 4320, 3240, 1935);
    const int headerY = module ? 3240 + 375 + 40 : 2880;
    place(lblSectionOutletPipeSize, 360, headerY, captionWidth);
    place(cbxSectionOutletPipeType, 3000, headerY, 1280);
    place(cbxSectionOutletPipeSize, 4320, headerY, 1935);
    place(lblCircuitsPerParallelLoop, 360, 4005, captionWidth);
    place(txtCircuitsPerParallelLoop, 3000, 4005, 1280);
    place(lblTotalCircuitsPerOneWayLength, 360, 4395, captionWidth);
    place(txtCircuitsPerOneWayLength, 3000, 4395, 1280);
    const int runout = module ? 4840 : 3400;
    place(lblGHXTitle[0], 240, runout, 6105, 255);
    place(lblExtra[1], 4320, runout + 320, 1100, 255);
    place(lblLeadDistance, 360, runout + 560, captionWidth);
    place(txtLeadPipeDistance, 3000, runout + 560, 1280);
    place(txtLeadPipeExtraDistance, 4320, runout + 560, 1100);
    place(lblLeadPipeSize, 360, runout + 965, captionWidth);
    place(cbxLeadPipeType, 3000, runout + 965, 1280);
    place(cbxLeadPipeSize, 4320, runout + 965, 1935);
    place(CancelButton, 3720, runout + 1580, 1215);
    place(OKButton, 5040, runout + 1580, 1215);
    for (QWidget* w :
         {static_cast<QWidget*>(lblCircuitLength), static_cast<QWidget*>(txtCircuitLength),
          static_cast<QWidget*>(txtCircuitExtraLength), static_cast<QWidget*>(lblCircuitPipeSize),
          static_cast<QWidget*>(cbxCircuitPipeType), static_cast<QWidget*>(cbxCircuitPipeSize),
          static_cast<QWidget*>(lblCircuitsPerParallelLoop),
          static_cast<QWidget*>(txtCircuitsPerParallelLoop),
          static_cast<QWidget*>(lblTotalCircuitsPerOneWayLength),
          static_cast<QWidget*>(txtCircuitsPerOneWayLength)})
        w->setVisible(module);
    cbxReturnType->setEnabled(module);

    // Captions without a unit word.
    lblGHXTitle[1]->setText(QStringLiteral(" ") + GetResourceText(module ? 12453 : 12461));
    lblCircuitNumber->setText(module ? GetResourceText(3104) : colon(12462));
    lblCircuitPipeSize->setText(GetResourceText(3403));
    lblSectionOutletPipeSize->setText(colon(module ? 12505 : 12464));
    lblCircuitsPerParallelLoop->setText(colon(12474));
    lblTotalCircuitsPerOneWayLength->setText(colon(12475));
    lblGHXTitle[0]->setText(QStringLiteral(" ") + GetResourceText(12454));
    lblGHXTitle[2]->setText(QStringLiteral(" ") + GetResourceText(12455));
    lblGHXTitle[3]->setText(QStringLiteral(" ") + GetResourceText(12434));
    lblGroupName->setText(colon(12434));
    lblLeadPipeSize->setText(colon(12459));
    lblReturnType->setText(colon(12460));
    lblExtra[0]->setText(GetResourceText(12004));
    lblExtra[1]->setText(GetResourceText(12004));

    txtGroupName->setText(options.groupName);
    fillPipeLists();
    cbxReturnType->clear();
    cbxReturnType->addItems({GetResourceText(12467), GetResourceText(12468)});
    cbxReturnType->setCurrentIndex(options.returnType);
    if (options.returnType != kReverseReturn) {
        txtCircuitsPerParallelLoop->setEnabled(true);
        txtCircuitsPerOneWayLength->setEnabled(true);
    } else {
        txtCircuitsPerParallelLoop->setEnabled(false);
    }
    const std::pair<QLineEdit*, int16_t> counts[] = {
        {txtCircuitNumber, options.sectionOutletNumber},
        {txtCircuitsPerParallelLoop, options.circuitsPerParallelLoop},
        {txtCircuitsPerOneWayLength, options.circuitsPerOneWayLength}};
    for (const auto& [e, value] : counts) {
        QSignalBlocker block(e);
        e->setText(Format(value, u"###0"));
    }
}

void frmGHXModuleOptions::SetGHXBuilderSwitchVariables() {
    if (!m_loading) return;
    const bool m = metric();
    const QString unit = GetResourceText(m ? 3306 : 3307);
    auto withUnit = [&](int id) {
        return GetResourceText(id) + QStringLiteral(" (") + unit + QStringLiteral("):");
    };
    const bool module = options.moduleType == GHXModuleType;
    lblSectionOutletSeparation->setText(withUnit(module ? 12456 : 12463));
    lblCircuitLength->setText(withUnit(12457));
    lblLeadDistance->setText(withUnit(12458));
    const double factor = m ? units::MetrePerFoot : 1.0;
    for (const LengthBox& box : m_lengths) {
        QSignalBlocker block(box.edit);
        box.edit->setText(Format(options.*box.member * factor, u"###0.0"));
    }
}

void frmGHXModuleOptions::lengthChanged(const LengthBox& box, const QString& text) {
    if (m_loading) return;
    const bool m = metric();
    const GHXLengthEntry entry = readGHXLength(text, m, box.fallback);
    options.*box.member = entry.value;
    if (entry.rewrite) {
        // The value shown is the fallback itself; it is not read back rounded.
        QSignalBlocker block(box.edit);
        box.edit->setText(Format(entry.value * (m ? units::MetrePerFoot : 1.0), u"###0.0"));
    }
}

void frmGHXModuleOptions::lengthLeft(const LengthBox& box) {
    if (!box.leaveRule || options.*box.member != 0) return;
    options.*box.member = leaveGHXLength(box.edit->text(), 0, box.fallback);
    QSignalBlocker block(box.edit);
    box.edit->setText(Format(options.*box.member * (metric() ? units::MetrePerFoot : 1.0), u"###0.0"));
}

void frmGHXModuleOptions::countChanged(QLineEdit* e, int16_t GHXModuleOptions::*member, const QString& text) {
    const std::optional<int16_t> v = readGHXCount(text);
    if (!v) return;
    options.*member = *v;
    if (Val(text) < 0) {
        QSignalBlocker block(e);
        e->setText(QStringLiteral("1"));
    }
}

void frmGHXModuleOptions::countLeft(QLineEdit* e, int16_t GHXModuleOptions::*member) {
    if (options.*member != 0) return;
    options.*member = 1;
    QSignalBlocker block(e);
    e->setText(QStringLiteral("1"));
}

void frmGHXModuleOptions::typeChosen(QComboBox* combo, int16_t GHXModuleOptions::*member) {
    if (m_loading) return;
    options.*member = static_cast<int16_t>(modPipeDiameterList::GetPipeTypeIndex(combo->currentText()));
}

void frmGHXModuleOptions::sizeChosen(QComboBox* combo, int16_t GHXModuleOptions::*member) {
    if (m_loading) return;
    options.*member = static_cast<int16_t>(modPipeDiameterList::GetPipeSizeIndex(combo->currentText()));
}

void frmGHXModuleOptions::returnTypeChosen(int index) {
    if (m_loading) return;
    options.returnType = static_cast<int16_t>(index);
    if (index == kDirectReturn) {
        txtCircuitsPerParallelLoop->setEnabled(true);
        txtCircuitsPerOneWayLength->setEnabled(true);
    } else {
        txtCircuitsPerParallelLoop->setEnabled(false);
        options.circuitsPerParallelLoop = 1;
        QSignalBlocker block(txtCircuitsPerParallelLoop);
        txtCircuitsPerParallelLoop->setText(QStringLiteral("1"));
    }
}

void frmGHXModuleOptions::OKButton_Click() {
    m_cancelPressed = false;
    accept();
}

void frmGHXModuleOptions::CancelButton_Click() {
    m_cancelPressed = true;
    reject();
}

} // namespace cvn::piping
