// The two report option dialogs: which options they offer, what OK, Cancel,
// Esc and the close box leave, where they stand.
#include "common/ui/MainWindowHost.h"
#include "reports/core/ReportOptionsAnswer.h"
#include "reports/tests/ReportFixtures.h"
#include "reports/ui/frmPROptions.h"
#include "reports/ui/frmZNOptions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace cvn;
using namespace cvn::test;

namespace {

// The kind is worked out from the form name given, so one fake can stand for the borehole,
// horizontal or surface water form. The tests set link and loadsHome directly, as neither is a
// constructor argument.
class DesignWindow : public FakeBoreholeWindow {
public:
    explicit DesignWindow(QString form) : m_form(std::move(form)) {}
    WindowKind kind() const override { return windowKindOfFormName(m_form); }

private:
    QString m_form;
};

// True only when all six commands are in the state asked for. With some on and some off, both
// allFileCommands(true) and allFileCommands(false) are false, so one is not the negation of the
// other.
bool allFileCommands(bool enabled) {
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        if (host.commandEnabled(c) != enabled) return false;
    return true;
}

// The command states live in the one host that mainWindowHost() returns, so they outlast a dialog.
// Turning all six on first means that finding them off later is the dialog's doing.
void enableFileCommands() {
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        mainWindowHost().setCommandEnabled(c, true);
}

} // namespace

// The answer both report options dialogs give: a run of presses, and the
// options the window is given, in order.
TEST(ReportOptionsAnswer, GivesTheCheckedReportOnOkAndNoneOnEveryOtherWayOut) {
    struct Case {
        const char* what;
        bool windowPrintsThem;
        std::string presses; // o<n>: OK with option n checked (o- none), c Cancel, d Esc or the close box
        // Holds each call of the callback in order, so an empty list means it was never called,
        // which differs from {0}, a call that reports 0.
        std::vector<int> given;
    };
    const Case cases[] = {
        {"OK gives the option checked, counted from 1", true, "o2", {3}},
        {"the first option is report 1", true, "o0", {1}},
        {"the last of five is report 5", true, "o4", {5}},
        {"OK with nothing checked gives nothing", true, "o-", {}},
        {"a window that prints none of them is given nothing", false, "o1", {}},
        {"Cancel gives 0", true, "c", {0}},
        {"Cancel gives 0 to any window", false, "c", {0}},
        {"Esc or the close box gives 0", true, "d", {0}},
        {"closing after OK keeps the report chosen", true, "o3d", {4}},
        {"closing after Cancel gives nothing more", true, "cd", {0}},
        {"Esc, then the close box: one answer", true, "dd", {0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<int> given;
        // A fresh answer for each case, since it settles once. The callback writes to given by
        // reference, so given is declared first and outlives it.
        ReportOptionsAnswer answer([&given](int option) { given.push_back(option); }, k.windowPrintsThem);
        EXPECT_FALSE(answer.answered());
        // One press may take two characters. For "o3d" the first turn reads 'o', steps on to '3'
        // and calls ok(3), which gives 4; the next turn reads 'd', and the list stays {4}.
        for (std::size_t i = 0; i < k.presses.size(); ++i) {
            switch (k.presses[i]) {
            case 'o': {
                const char n = k.presses[++i];
                // One character holds the option, so only 0 to 9 can be written in a case. A dash
                // becomes -1, the index that stands for nothing checked.
                answer.ok(n == '-' ? -1 : n - '0');
                break;
            }
            case 'c':
                answer.cancel();
                break;
            default:
                answer.dismissed();
            }
        }
        EXPECT_EQ(given, k.given);
        // Holds even where given stays empty: OK with nothing checked, or with a window that
        // prints none of them, still settles the answer.
        EXPECT_TRUE(answer.answered());
    }
}

TEST(ReportOptionsAnswer, TheCheckedIndexIsTheFirstButtonChecked) {
    // checkedIndex needs no more than pointers to something with isChecked(), so this plain struct
    // takes the place of real radio buttons and no widgets are built.
    struct Button {
        bool on;
        bool isChecked() const { return on; }
    };
    const Button off{false}, on{true};
    EXPECT_EQ(ReportOptionsAnswer::checkedIndex(std::vector<const Button*>{&off, &off, &on, &off}), 2);
    EXPECT_EQ(ReportOptionsAnswer::checkedIndex(std::vector<const Button*>{&on, &off}), 0);
    // No button checked and no buttons at all both give -1, which cannot be mistaken for an index.
    EXPECT_EQ(ReportOptionsAnswer::checkedIndex(std::vector<const Button*>{&off, &off, &off}), -1);
    EXPECT_EQ(ReportOptionsAnswer::checkedIndex(std::vector<const Button*>{}), -1);
}

TEST(frmPROptions, CaptionsAndNoPreselection) {
    DesignWindow window(QStringLiteral("frmBHDesign"));
    frmPROptions dialog(&window, false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Project Report Options Dialog"));
    const char* texts[6] = {"Concise Form",
                            "Detailed Form",
                            "Input Data with Loads Form",
                            "Input Data With Loads and Temps Form",
                            "Detailed Temperatures Form",
                            "Temperatures only Form"};
    for (int i = 0; i < 6; ++i) {
        auto* b = dialog.findChild<QRadioButton*>(QStringLiteral("PrintOption_%1").arg(i));
        // An assertion that ends the test, because the pointer is dereferenced straight after.
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), QLatin1String(texts[i]));
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }
    // 100 is what PrintOption() returns while nothing is chosen; it lies outside the option
    // indexes 0 to 5.
    EXPECT_EQ(dialog.PrintOption(), 100);
    // In pixels. At 15 twips to the pixel this is 4950 x 4095 twips, the size used in the
    // placement sums below.
    EXPECT_EQ(dialog.size(), QSize(330, 273));
}

TEST(frmPROptions, OptionsTwoToFiveFollowTheWindowAndItsLink) {
    FakeZoneManager zm;
    FakeAvgBlock avg;
    struct Case {
        const char* form;
        const char* link;
        ZoneReportSource* home;
        bool enabled;
    };
    // For the borehole form the link decides: no link or an average block leaves the later options
    // on, a zone manager turns them off. The other two forms have them off even without a link.
    const Case cases[] = {
        {"frmBHDesign", "", nullptr, true},           {"frmBHDesign", "frmAvgBlock", &avg, true},
        {"frmBHDesign", "frmZoneManage", &zm, false}, {"frmHZDesign", "", nullptr, false},
        {"frmSWDesign", "", nullptr, false},
    };
    for (const Case& c : cases) {
        DesignWindow window(QLatin1String(c.form));
        window.link = QLatin1String(c.link);
        window.loadsHome = c.home;
        frmPROptions dialog(&window, false);
        // Options 0 and 1 are expected to be enabled in every case; only 2 to 5 follow the case's
        // flag.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dialog.PrintOptionButton[i]->isEnabled(), i < 2 || c.enabled)
                << c.form << " " << c.link << " " << i;
    }
}

TEST(frmPROptions, ResidentialViewOffersOnlyTheConciseForm) {
    DesignWindow window(QStringLiteral("frmBHDesign"));
    // This handler checks no button before clicking OK, which works only because the residential
    // view has already checked the concise form.
    setReportDialogHandler([](QDialog& d) { static_cast<frmPROptions&>(d).cmdOK->click(); });
    frmPROptions dialog(&window, true);
    EXPECT_TRUE(dialog.PrintOptionButton[0]->isChecked());
    // isHidden() reports a button that was hidden explicitly. isVisible() would be false for all
    // of them here, as this dialog is never shown.
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(dialog.PrintOptionButton[i]->isHidden());
    // The 4 passed in is the option held before the dialog; OK replaces it with 0.
    const ProjectReportChoice choice = chooseProjectReport(&window, true, 4);
    EXPECT_TRUE(choice.print);
    EXPECT_EQ(choice.printOption, 0);
    // The handler stays set until replaced, so it is cleared to keep it from acting on dialogs
    // opened by later tests.
    setReportDialogHandler({});
}

TEST(frmPROptions, OkCancelAndTheCloseBox) {
    DesignWindow window(QStringLiteral("frmBHDesign"));
    enableFileCommands();
    // OK with option 3.
    setReportDialogHandler([](QDialog& d) {
        EXPECT_TRUE(allFileCommands(false)) << "the dialog takes the save and print commands away";
        auto& dialog = static_cast<frmPROptions&>(d);
        dialog.PrintOptionButton[3]->setChecked(true);
        dialog.cmdOK->click();
    });
    ProjectReportChoice choice = chooseProjectReport(&window, false, 1);
    EXPECT_TRUE(choice.print);
    EXPECT_EQ(choice.printOption, 3);
    EXPECT_TRUE(allFileCommands(false)) << "OK leaves them off until the design window is activated";

    // Nothing chosen: OK waits for a form (it used to close the dialog and
    // print nothing); choosing one enables it.
    setReportDialogHandler([](QDialog& d) {
        auto& dialog = static_cast<frmPROptions&>(d);
        EXPECT_FALSE(dialog.cmdOK->isEnabled());
        dialog.cmdOK->click();
        EXPECT_EQ(dialog.PrintOption(), 100) << "a disabled OK chooses nothing";
        dialog.PrintOptionButton[4]->setChecked(true);
        EXPECT_TRUE(dialog.cmdOK->isEnabled());
        dialog.cmdOK->click();
    });
    choice = chooseProjectReport(&window, false, 3);
    EXPECT_TRUE(choice.print);
    EXPECT_EQ(choice.printOption, 4);

    // Cancel: no report, the commands come back.
    setReportDialogHandler([](QDialog& d) {
        auto& dialog = static_cast<frmPROptions&>(d);
        dialog.PrintOptionButton[1]->setChecked(true);
        dialog.cmdCancel->click();
    });
    // The commands are still off from the OK before, so finding them on afterwards shows that
    // Cancel restores them.
    choice = chooseProjectReport(&window, false, 2);
    EXPECT_FALSE(choice.print);
    // The option passed in comes back unchanged, although button 1 was checked before Cancel.
    EXPECT_EQ(choice.printOption, 2);
    EXPECT_TRUE(allFileCommands(true));

    // The close box: no report either.
    setReportDialogHandler([](QDialog& d) {
        static_cast<frmPROptions&>(d).PrintOptionButton[1]->setChecked(true);
        d.close();
    });
    choice = chooseProjectReport(&window, false, 5);
    EXPECT_FALSE(choice.print);
    EXPECT_EQ(choice.printOption, 5);

    // With no design window active, OK chooses nothing.
    setReportDialogHandler([](QDialog& d) {
        auto& dialog = static_cast<frmPROptions&>(d);
        // Checking a form enables OK, so the null window is what keeps the report from printing.
        dialog.PrintOptionButton[0]->setChecked(true);
        dialog.cmdOK->click();
    });
    EXPECT_FALSE(chooseProjectReport(nullptr, false, 1).print);
    setReportDialogHandler({});
}

TEST(ReportDialogs, PlacementCentresAndRaisesByATenth) {
    // Main window at (1500, 900) twips with an inner area of 15000 x 10000:
    // left 1500 + (15000 - 4950) / 2 = 6525; top 900 + (10000 - 4095) / 2 -
    // 1000 = 2852.5.
    const QPointF pr = frmPROptions::placement(1500, 900, 15000, 10000);
    EXPECT_DOUBLE_EQ(pr.x(), 6525.0);
    EXPECT_DOUBLE_EQ(pr.y(), 2852.5);
    // The zone dialog: 15000 / 2 + 1500 - 2422.5 = 6577.5; 10000 / 2 + 900 -
    // 1335 - 1000 = 3565.
    const QPointF zn = frmZNOptions::placement(1500, 900, 15000, 10000);
    EXPECT_DOUBLE_EQ(zn.x(), 6577.5);
    EXPECT_DOUBLE_EQ(zn.y(), 3565.0);
}

TEST(frmZNOptions, ConciseIsPreselectedAndOkWritesTheCode) {
    FakeZoneManager zm;
    frmZNOptions dialog(zm);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zone Report Options Dialog"));
    EXPECT_TRUE(dialog.LOPrintOption[0]->isChecked());
    const char* texts[5] = {"Concise Form", "Detailed Form", "Equipment", "Loads", "Names"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialog.LOPrintOption[i]->text(), QLatin1String(texts[i]));
        EXPECT_FALSE(dialog.LOPrintOption[i]->isHidden());
    }
    for (int option = 0; option < 5; ++option) {
        // Each option gets its own dialog, as OK ends one. The code written is the index plus 1,
        // so Names, index 4, writes 5, and 0 is left to mean no report.
        frmZNOptions d(zm);
        d.LOPrintOption[option]->setChecked(true);
        d.cmdOK->click();
        EXPECT_EQ(zm.printOption, option + 1);
    }
}

TEST(frmZNOptions, TheAverageBlockWindowHasNoEquipmentOrNamesReport) {
    FakeAvgBlock avg;
    frmZNOptions dialog(avg);
    // Equipment and Names are hidden in place and not removed, so Loads keeps index 3.
    EXPECT_TRUE(dialog.LOPrintOption[2]->isHidden());
    EXPECT_TRUE(dialog.LOPrintOption[4]->isHidden());
    EXPECT_FALSE(dialog.LOPrintOption[3]->isHidden());
}

TEST(frmZNOptions, CancelEscAndTheCloseBoxAllLeaveZero) {
    FakeZoneManager zm;
    {
        // Starts from a code other than 0, so the 0 found later must have been written by the
        // dialog.
        zm.printOption = 3;
        frmZNOptions d(zm);
        d.cmdCancel->click();
        EXPECT_EQ(zm.printOption, 0);
    }
    {
        zm.printOption = 4;
        frmZNOptions d(zm);
        d.show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the result can be read on the next line
        // without running an event loop.
        QApplication::sendEvent(&d, &escape);
        EXPECT_EQ(zm.printOption, 0);
    }
    {
        zm.printOption = 2;
        frmZNOptions d(zm);
        // By default QDialog turns a close into a reject only while it is visible, so the dialog
        // is shown first.
        d.show();
        d.close();
        EXPECT_EQ(zm.printOption, 0);
    }
}
