#pragma once
// The window tests' standard setting: a real Average Block Loads window with
// a cooling-dominated monthly table (or a year of hourly loads) and a
// catalogue heat pump, and a real borehole window linked to it as the main
// window's Link command links them. The windows of other folders (charts,
// the zone reports of the loads window) open through the program's openers.
#include "app/ui/WindowOpeners.h"
#include "borehole/tests/StandardDesign.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/frmAvgBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace cvn::test {

// A cooling-dominated building, month by month: cooling total (kBtu) and
// peak (kBtu/h), heating total and peak. July carries the year's cooling
// peak of 100 kBtu/h, January the heating peak of 60 kBtu/h.
inline const char* const kMonthlyTable[12] = {
    "3000\t30\t20000\t60", "3000\t30\t18000\t55", "8000\t50\t12000\t45", "15000\t70\t6000\t35",
    "20000\t80\t2000\t20", "28000\t95\t0\t0",     "30000\t100\t0\t0",    "29000\t98\t0\t0",
    "20000\t80\t1000\t15", "12000\t60\t6000\t35", "5000\t40\t12000\t45", "3000\t30\t18000\t55"};

class LinkedDesignFixture : public ::testing::Test {
public:
    void SetUp() override {
        // The English language library, as the other window tests of this program have it.
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        QDir(documentsPath()).removeRecursively();
        QDir().mkpath(documentsPath());
        QDir().mkpath(joinPath(documentsPath(), QStringLiteral("IDF Files")));
        setLoadsHost(&loadsHostState);
        setAvgBlockHost(&blockHost);
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return answer(c);
        });
        ASSERT_NO_FATAL_FAILURE(installSampleCatalogue());
        frmBHDesign::calculationSideFactory() = frmBHDesign::defaultCalculationSide();
        app::installWindowOpeners();
    }
    void TearDown() override {
        delete reopened;
        delete design;
        delete loads;
        setMsgBoxAnswerer({});
        setFileDialogAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
        app::removeWindowOpeners();
    }

    // How the test answers the windows' questions: No, unless a test says otherwise.
    virtual int answer(const MsgBoxCall&) { return int(vbNo); }

    template <typename T = QWidget> T* in(QWidget* window, const QString& name) const {
        T* t = window->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name.toStdString();
        return t;
    }
    void click(QWidget* window, const QString& name) { in<QAbstractButton>(window, name)->click(); }
    double shown(QWidget* window, const QString& label) const {
        return Val(in<QLabel>(window, label)->text().remove(QLatin1Char(',')));
    }
    // Typed into a box and left, as a user does it.
    void type(QWidget* window, const QString& box, const QString& text) {
        auto* e = in<QLineEdit>(window, box);
        ASSERT_NE(e, nullptr);
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }

    // The block's monthly table pasted and taken as its loads, with a year of
    // hourly loads instead when asked for; then a catalogue model chosen.
    void enterBlockLoads(bool hourly = false) {
        loads = frmAvgBlock::create();
        ASSERT_TRUE(loads->catalogueHasSeries());
        click(loads, QStringLiteral("LONewCommand"));
        if (hourly) {
            // Cooling by day in the warm half of the year, heating in the cold half.
            TextFileWriter f;
            for (const char* l : {"Hourly loads", "h2", "h3", "h4"})
                f.line(QString::fromLatin1(l));
            for (int h = 0; h < 8760; ++h) {
                const bool summer = h >= 3000 && h < 6600;
                const int hour = h % 24;
                const double cool = summer && hour >= 8 && hour < 20 ? 60.0 : 0.0;
                const double heat = !summer && (hour < 8 || hour >= 18) ? 30.0 : 0.0;
                f.line(QStringLiteral("%1,%2").arg(cool).arg(heat));
            }
            const QString csv = QDir(documentsPath()).filePath(QStringLiteral("year.csv"));
            ASSERT_TRUE(f.commit(csv));
            setFileDialogAnswerer([csv](const FileDialogCall&) { return csv; });
            click(loads, QStringLiteral("LOImportCommand"));
            setFileDialogAnswerer({});
            ASSERT_TRUE(loads->includesHourlyData());
        } else {
            click(loads, QStringLiteral("LOEqvHoursCommand_2")); // the monthly table
            QStringList rows;
            for (const char* r : kMonthlyTable)
                rows << QString::fromLatin1(r);
            QGuiApplication::clipboard()->setText(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            click(loads, QStringLiteral("cmdImport_3")); // paste the table
            click(loads, QStringLiteral("cmdImport_1")); // Update: the design day from the table
        }
        click(loads, QStringLiteral("LOSelectCommand"));
        auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        ASSERT_GT(models->count(), 1);
        models->setEditText(models->itemText(1));
        in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("4"));
        click(loads, QStringLiteral("LOSelectPumpCommand"));
    }

    // A new borehole window linked to the loads window as the main window's Link does it.
    void newLinkedDesign() {
        host.avgBlockWindow = loads;
        host.counter = 1;
        design = new frmBHDesign(&host);
        design->setTransferPauseMs(0);
        design->setMyID(1);
        design->setCounter(1);
        design->Form_Load();
        design->setCaption(QStringLiteral("Borehole Design Project #1"));
        LoadsModule& l = *loads;
        design->setLinkType(l.name());
        design->setLoadsHome(&l);
        l.setCaption(QStringLiteral("Average Block Loads - Borehole Design Project #1"));
        design->setImgLinkLight(8, true);
        design->setImgLinkLight(6, false);
        design->TransferLoadsVariablesIn();
        l.InitializeHeatPumpLists();
        design->Form_Activate();
    }

    StandaloneLoadsHost loadsHostState;
    StandaloneAvgBlockHost blockHost;
    StandaloneDesignHost host;
    frmAvgBlock* loads = nullptr;
    frmBHDesign* design = nullptr;
    frmBHDesign* reopened = nullptr;
    QStringList messages;
};

} // namespace cvn::test
