// What the conductivity window's pages hand on: the texts the report prints
// of their boxes, captions and lists, and the box Enter moves to on the
// Project Information page.
#include "conductivity/ui/frmConductivity.h"

#include "ConductivityTestSupport.h"
#include "common/tests/InputChanges.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::conductivity::testing;

namespace {

class ConductivityPages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(englishTexts());
        setMsgBoxAnswerer([](const MsgBoxCall&) { return vbOK; });
        window = new frmConductivity;
        window->resize(520, 560);
        window->show();
    }
    void TearDown() override {
        setMsgBoxAnswerer([](const MsgBoxCall&) { return vbNo; });
        if (window) window->close();
        setMsgBoxAnswerer(nullptr);
    }
    template <typename T> T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QPointer<frmConductivity> window;
};

// Each text the report prints is the one its control shows: every box and
// caption is given a text of its own first, so that a text read from the
// wrong control is seen.
TEST_F(ConductivityPages, TheReportPrintsWhatEachControlShows) {
    using S = ConductivityShownTexts;
    const struct {
        QString S::*field;
        const char* control;
    } single[] = {
        {&S::intervalStart, "txtCalculationInterval_0"},
        {&S::intervalEnd, "txtCalculationInterval_1"},
        {&S::groundTemperature, "txtGroundTemp"},
        {&S::groundTemperatureUnits, "lblGroundTempUnits"},
        {&S::boreholeLength, "txtBoreholeLength"},
        {&S::boreholeLengthUnits, "lblBoreholeLengthUnits"},
        {&S::boreholeDiameter, "txtBoreholeDiameter"},
        {&S::boreholeDiameterUnits, "lblBoreholeDiameterUnits"},
        {&S::pipeSize, "cbxPipeDiameter"},
        {&S::groutConductivity, "txtGroutConductivity"},
        {&S::groutConductivityUnits, "lblGroutConductivityUnits"},
        {&S::drillingMethod, "txtDrillingMethod"},
        {&S::drillingTime, "txtDrillingTime"},
        {&S::modelName, "cbxModelName"},
    };
    const struct {
        std::array<QString, 3> S::*field;
        std::array<const char*, 3> controls;
    } soil[] = {
        {&S::soilValues, {"txtDiffCalc_2", "txtDiffCalc_3", "txtDiffCalc_4"}},
        {&S::soilUnits, {"lblDiffCalcUnits_2", "lblDiffCalcUnits_3", "lblDiffCalcUnits_4"}},
    };
    const std::array<const char*, 6> thresholds = {"txtQualityThreshold_0", "txtQualityThreshold1_0",
                                                   "txtQualityThreshold_1", "txtQualityThreshold_2",
                                                   "txtQualityThreshold_3", "txtQualityThreshold1_3"};

    // A text of its own in every box and caption; the lists show an item
    // each, told apart by the list they are in.
    int n = 0;
    auto give = [&](const char* name) {
        const QString own = QStringLiteral("shown %1").arg(++n);
        if (auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            const QSignalBlocker quiet(e);
            e->setText(own);
        } else if (auto* l = window->findChild<QLabel*>(QString::fromLatin1(name))) {
            l->setText(own);
        }
    };
    for (const auto& c : single)
        give(c.control);
    for (const auto& c : soil)
        for (const char* name : c.controls)
            give(name);
    for (const char* name : thresholds)
        give(name);
    auto* pipe = child<QComboBox>("cbxPipeDiameter");
    auto* model = child<QComboBox>("cbxModelName");
    ASSERT_NE(pipe->currentText(), model->currentText());

    auto shownBy = [&](const char* name) {
        const QString n = QString::fromLatin1(name);
        if (auto* e = window->findChild<QLineEdit*>(n)) return e->text();
        if (auto* l = window->findChild<QLabel*>(n)) return l->text();
        if (auto* c = window->findChild<QComboBox*>(n)) return c->currentText();
        ADD_FAILURE() << "no control " << name;
        return QString();
    };
    const ConductivityShownTexts shown = window->shownTexts();
    for (const auto& c : single) {
        SCOPED_TRACE(c.control);
        EXPECT_FALSE((shown.*c.field).isEmpty());
        EXPECT_EQ((shown.*c.field).toStdString(), shownBy(c.control).toStdString());
    }
    for (const auto& c : soil)
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            SCOPED_TRACE(c.controls[i]);
            EXPECT_EQ((shown.*c.field)[i].toStdString(), shownBy(c.controls[i]).toStdString());
        }
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        SCOPED_TRACE(thresholds[i]);
        EXPECT_EQ(shown.thresholds[i].toStdString(), shownBy(thresholds[i]).toStdString());
    }
}

// Enter in a box of the Project Information page moves to the next box of
// the page's order: from the designer's phone to the drill date, from the
// client's e-mail to the comments.
TEST_F(ConductivityPages, EnterMovesToTheNextBoxOfTheInformationPage) {
    const std::pair<const char*, const char*> order[] = {
        {"INProjectNameText", "INProjectAddressText"},
        {"INProjectAddressText", "INProjectCityText"},
        {"INProjectCityText", "INProjectStateText"},
        {"INProjectStateText", "INProjectZipText"},
        {"INProjectZipText", "INDesignerNameText"},
        {"INDesignerNameText", "INDesignerEmailText"},
        {"INDesignerEmailText", "INDesignerPhoneText"},
        {"INDesignerPhoneText", "INDateDTPicker"},
        {"INClientNameText", "INAddressLine1Text"},
        {"INAddressLine1Text", "INAddressLine2Text"},
        {"INAddressLine2Text", "INCityText"},
        {"INCityText", "INStateText"},
        {"INStateText", "INZipText"},
        {"INZipText", "INPhoneText"},
        {"INPhoneText", "INFaxText"},
        {"INFaxText", "INEmailText"},
        {"INEmailText", "INCommentsRichTextBox"},
    };
    child<QTabWidget>("TCTabs")->setCurrentIndex(4);
    // The control that holds the focus in the window, active or not.
    auto focusOf = [](QWidget* w) {
        while (w->focusProxy())
            w = w->focusProxy();
        return w;
    };
    int boxes = 0;
    for (auto* e : child<QWidget>("TCTabs_4")->findChildren<QLineEdit*>())
        boxes += e->objectName().startsWith(QLatin1String("IN"));
    EXPECT_EQ(boxes, int(std::size(order))) << "every box of the page moves on";
    for (const auto& [from, to] : order) {
        SCOPED_TRACE(from);
        auto* box = child<QLineEdit>(from);
        box->setFocus();
        ASSERT_EQ(window->focusWidget(), box);
        cvn::test::pressKey(box, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(window->focusWidget(), focusOf(child<QWidget>(to)));
    }
}

} // namespace
