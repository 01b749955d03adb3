// The builder window's system overview: counts, lengths and the module design review.
#include "builder/ui/BuilderOverviewPane.h"

#include "common/core/Format.h"
#include "common/core/Units.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cvn {

using namespace psb;
using namespace psbui;

// Labels are made blank here, apart from the mark faces and the three warnings. The other texts
// come from SetReportPaneVariables and setImportCaptions, so the pane reads properly only once
// both have run. hooks.model is dereferenced in the initialiser list and must be set before the
// pane is made.
BuilderOverviewPane::BuilderOverviewPane(BuilderPageHooks& hooks) : h(hooks), m_b(*hooks.model) {
    setObjectName(QStringLiteral("frmReportPane"));
    auto* v = new QVBoxLayout(this);
    auto* mode = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_optImport[size_t(i)] = named(new QRadioButton, arrayName("optImport", i));
        // Qt emits clicked for a user's click but not for setChecked, so checking an option from
        // code does not run importModeClicked.
        connect(m_optImport[size_t(i)], &QRadioButton::clicked, this, [this, i] { importModeClicked(i); });
    }
    m_lblImport = named(new QLabel, QStringLiteral("lblImport"));
    m_lblManual = named(new QLabel, QStringLiteral("lblManual"));
    // The captions choose their mode as the options do.
    onEvent(m_lblImport, QEvent::MouseButtonRelease, [this] {
        // The mode change is called directly because the setChecked that follows emits no clicked
        // signal. On this path importModeClicked runs before its option is checked, while a click
        // on the button itself checks it first.
        importModeClicked(0);
        m_optImport[0]->setChecked(true);
    });
    onEvent(m_lblManual, QEvent::MouseButtonRelease, [this] {
        importModeClicked(1);
        m_optImport[1]->setChecked(true);
    });
    mode->addWidget(m_optImport[0]);
    mode->addWidget(m_lblImport);
    mode->addWidget(m_optImport[1]);
    mode->addWidget(m_lblManual);
    mode->addStretch();
    // Adding the row to the pane's layout gives its buttons and labels the pane as parent. The two
    // radio buttons become siblings, and Qt then lets only one of them be checked.
    v->addLayout(mode);

    auto* g = new QGridLayout;
    g->addWidget((m_captions.circuits = named(new QLabel, QStringLiteral("lblCircuits"))), 0, 0);
    g->addWidget(
        (m_captions.totalCircuitNumberText = named(new QLabel, QStringLiteral("lblTotalCircuitNumberText"))),
        0, 1);
    g->addWidget((m_captions.designCircuits = named(new QLabel, QStringLiteral("lblDesignCircuits"))), 0, 2);
    m_lblTotalCircuitNumber = named(new QLabel, QStringLiteral("lblTotalCircuitNumber"));
    m_lblDesignCircuits = named(new QLabel, QStringLiteral("lblTotalDesignCircuitCount"));
    // Row 1 holds only numbers, under the headings that row 0 puts in columns 1 and 2.
    g->addWidget(m_lblTotalCircuitNumber, 1, 1);
    g->addWidget(m_lblDesignCircuits, 1, 2);
    g->addWidget((m_captions.manifoldNumberText = named(new QLabel, QStringLiteral("lblManifoldNumberText"))),
                 2, 0);
    m_lblManifoldNumber = named(new QLabel, QStringLiteral("lblManifoldNumber"));
    g->addWidget(m_lblManifoldNumber, 2, 1);
    g->addWidget(
        (m_captions.totalModuleNumberText = named(new QLabel, QStringLiteral("lblTotalModuleNumberText"))), 3,
        0);
    m_lblModuleNumber = named(new QLabel, QStringLiteral("lblTotalModuleNumber"));
    g->addWidget(m_lblModuleNumber, 3, 1);
    // The two long captions wrap, so that the pane leaves the pages their room.
    auto* singleText = named(new QLabel, arrayName("lblSingleCircuitPipeLengthText", 0));
    m_captions.singleCircuitPipeLengthText0 = singleText;
    auto* totalText = named(new QLabel, arrayName("lblTotalCircuitPipeLengthText", 0));
    m_captions.totalCircuitPipeLengthText0 = totalText;
    singleText->setWordWrap(true);
    totalText->setWordWrap(true);
    // The caption takes columns 0 and 1, so its number goes in column 2 and not in column 1 like
    // the manifold and module counts.
    g->addWidget(singleText, 4, 0, 1, 2);
    m_lblSingleLength = named(new QLabel, arrayName("lblSingleCircuitPipeLength", 0));
    g->addWidget(m_lblSingleLength, 4, 2);
    g->addWidget(totalText, 5, 0, 1, 2);
    m_lblTotalLength = named(new QLabel, arrayName("lblTotalCircuitPipeLength", 0));
    g->addWidget(m_lblTotalLength, 5, 2);
    v->addLayout(g);

    auto* review = named(new QGroupBox, QStringLiteral("frmModuleDesignReview"));
    m_captions.moduleDesignReview = review;
    auto* rg = new QGridLayout(review);
    // The order of these rows must match the marks array in showReview, which addresses them by
    // index alone.
    const char* rows[3] = {"lblReviewCircuitNumber", "lblReviewCircuitSize", "lblReviewHeaderSize"};
    const char* pics[3] = {"picCircuitNumber", "picCircuitSize", "picHeaderSize"};
    // A face's position is the ReviewMark value it stands for: 0 shows the tick, 1 the cross, 2
    // the dash. The colours follow the same order.
    const char* faces[3] = {"✔", "✘", "–"};
    const char* colours[3] = {"color: rgb(0,160,0);", "color: rgb(220,0,0);", "color: rgb(128,128,128);"};
    for (int r = 0; r < 3; ++r) {
        m_reviewCaptions[size_t(r)] = named(new QLabel, QLatin1String(rows[r]));
        rg->addWidget(m_reviewCaptions[size_t(r)], r, 0);
        // All three faces share one cell, and a hidden label takes no room in a layout, so
        // whichever is shown stands in the same place.
        auto* cell = new QHBoxLayout;
        for (int p = 0; p < 3; ++p) {
            auto* mark = named(new QLabel(QString::fromUtf8(faces[p])), arrayName(pics[r], p));
            mark->setStyleSheet(QLatin1String(colours[p]) + QStringLiteral(" font-weight: bold;"));
            mark->setVisible(p == 2);
            m_marks[size_t(r)][size_t(p)] = mark;
            cell->addWidget(mark);
        }
        rg->addLayout(cell, r, 1);
    }
    v->addWidget(review);
    // The warning texts are set only here; showReview just shows or hides the labels.
    m_warnDiameter = named(new QLabel(rt(16370)), QStringLiteral("lblCircuitDiameterWarning"));
    m_warnNumber = named(new QLabel(rt(16371)), QStringLiteral("lblCircuitNumberWarning"));
    m_warnPerModule = named(new QLabel(rt(16372)), QStringLiteral("lblCircuitsPerModuleWarning"));
    for (QLabel* w : {m_warnDiameter, m_warnNumber, m_warnPerModule}) {
        w->setWordWrap(true);
        w->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
        w->hide();
        v->addWidget(w);
    }
    v->addStretch();
}

// Redraws the whole review from m_review, so a caller changes that state first and then calls
// this.
void BuilderOverviewPane::showReview() {
    const ReviewMark marks[3] = {m_review.circuitNumber, m_review.circuitSize, m_review.headerSize};
    // Each row shows the one face whose index equals its mark. With circuitSize at value 1, row 1
    // shows the cross and hides the tick and the dash.
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 3; ++p)
            m_marks[size_t(r)][size_t(p)]->setVisible(static_cast<int>(marks[r]) == p);
    m_warnDiameter->setVisible(m_review.circuitDiameterWarning);
    m_warnNumber->setVisible(m_review.circuitNumberWarning);
    m_warnPerModule->setVisible(m_review.circuitsPerModuleWarning);
}

// The checks share m_review, so a field that this one does not write keeps the result of an
// earlier check until resetReview.
void BuilderOverviewPane::CheckCircuitLengthHeadLoss() {
    checkCircuitLengthHeadLoss(m_review, m_b.circuitPipeSize, m_b.singleCircuitPipeLength);
    showReview();
}

void BuilderOverviewPane::CheckModuleFlushing() {
    checkModuleFlushing(m_review, m_b.currentModuleRecord());
    showReview();
}

void BuilderOverviewPane::ReviewModuleDesign() {
    reviewModuleDesign(m_review, m_b.reviewRunoutPipeSize, m_b.circuitPipeSize, m_b.circuitsPerModule);
    showReview();
}

// Refreshes captions and counts from the model, then the lengths through
// SetReportPaneSwitchVariables. The review's marks and warnings are left as they are.
void BuilderOverviewPane::SetReportPaneVariables() {
    m_captions.moduleDesignReview->setTitle(rt(13028));
    m_reviewCaptions[0]->setText(rt(13029));
    m_reviewCaptions[1]->setText(rt(13030));
    m_reviewCaptions[2]->setText(rt(13031));
    m_captions.circuits->setText(rt(12013));
    m_captions.designCircuits->setText(rt(13062));
    m_captions.totalCircuitNumberText->setText(rt(12101));
    m_captions.manifoldNumberText->setText(rt(13061));
    m_captions.totalModuleNumberText->setText(rt(13060));
    m_lblTotalCircuitNumber->setText(Format(m_b.totalCircuitNumber, u"##0"));
    m_lblManifoldNumber->setText(Format(m_b.GetManifoldUBound(), u"##0"));
    m_lblModuleNumber->setText(Format(m_b.CalculateTotalModuleCount(), u"#0"));
    // The count from the modules is compared with the total circuit number. 12 against 12 turns
    // green at 10.5 points; 10 against 12, or 0 against 0, turns red at 10 points.
    const int design = m_b.CalculateModuleCircuits();
    m_lblDesignCircuits->setText(Format(design, u"#0"));
    QFont f = m_lblDesignCircuits->font();
    // No circuit is no design, however the counts agree.
    if (design == m_b.totalCircuitNumber && design > 0) {
        m_lblDesignCircuits->setStyleSheet(QStringLiteral("color: rgb(0,192,0);"));
        f.setPointSizeF(10.5);
    } else {
        m_lblDesignCircuits->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
        f.setPointSizeF(10);
    }
    // font() returned a copy, so the new size takes effect only here.
    m_lblDesignCircuits->setFont(f);
    // The single circuit caption keeps its unit (the unit procedure writes it).
    SetReportPaneSwitchVariables();
}

void BuilderOverviewPane::SetReportPaneSwitchVariables() {
    // The suffix brings its own leading space and closing colon, so the caption texts need
    // neither.
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    m_captions.singleCircuitPipeLengthText0->setText(rt(13063) + u);
    m_captions.totalCircuitPipeLengthText0->setText(rt(13064) + u);
    // This display method also writes to the model. The total must be renewed before its label is
    // filled: 250 per circuit with 12 circuits stores 3000. The product uses stored lengths, and
    // conversion to the display unit happens only in the label text.
    m_b.totalCircuitPipeLength = m_b.singleCircuitPipeLength * m_b.totalCircuitNumber;
    const UnitConversion length = UnitConversion::scale(units::MetrePerFoot);
    m_lblTotalLength->setText(Format(length.toDisplay(m_b.totalCircuitPipeLength, metric()), u"###0.0"));
    m_lblSingleLength->setText(Format(length.toDisplay(m_b.singleCircuitPipeLength, metric()), u"###0.0"));
}

void BuilderOverviewPane::resetReview() {
    // Replaces the results of all the checks at once with the defaults of ReviewState.
    m_review = ReviewState{};
    showReview();
}

// The text lasts until the next SetReportPaneVariables, which writes the model's own number over
// it.
void BuilderOverviewPane::setManifoldCount(const QString& text) {
    m_lblManifoldNumber->setText(text);
}

// Greys the caption of the mode not in use. It only recolours; the radio buttons keep their state.
void BuilderOverviewPane::showImportMode(bool manual) {
    m_lblImport->setStyleSheet(manual ? QStringLiteral("color: rgb(128,128,128);")
                                      : QStringLiteral("color: black;"));
    m_lblManual->setStyleSheet(manual ? QStringLiteral("color: black;")
                                      : QStringLiteral("color: rgb(128,128,128);"));
}

// Index 0 is the import option and 1 the manual one. The array access does not check the range.
bool BuilderOverviewPane::importOptionChecked(int index) const {
    return m_optImport[size_t(index)]->isChecked();
}

// Unchecks the other option too, but runs no mode change and does not recolour the captions;
// showImportMode does the latter.
void BuilderOverviewPane::checkImportOption(int index) {
    m_optImport[size_t(index)]->setChecked(true);
}

void BuilderOverviewPane::setImportCaptions(const QString& import, const QString& manual) {
    m_lblImport->setText(import);
    m_lblManual->setText(manual);
}

} // namespace cvn
