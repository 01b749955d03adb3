// What the conductivity window's pages hand on: the box Enter moves to on
// the Project Information page.
#include "conductivity/ui/frmConductivity.h"

#include "ConductivityTestSupport.h"
#include "common/tests/InputChanges.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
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
