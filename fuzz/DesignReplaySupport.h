#pragma once
// The design-window replays: each design file of a target's corpus and
// regression folders opened with File > Open in the real main window with a
// zone file of loads beside it, then Calculate, the graph commands, File >
// Print and File > Save pressed, as a user works with a design.
//
// A file its reader takes is written again (by the design's own writer)
// naming the zone file beside it and linked to the Zone Manager, as a design
// saved with its loads is; a file its reader refuses is opened as it is.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "fuzz/WindowReplaySupport.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace cvn::fuzz {

// What the replay needs of one kind of design.
struct DesignKindReplay {
    const char* target;   // the fuzz target whose files are replayed
    const char* formName; // the design window's name ("frmHZDesign")
    // Reads the file; when the reader takes it, writes it again naming the
    // zone file zoneFile in the file's folder. False when the reader refuses it.
    std::function<bool(const QString& path, const QString& zoneFile)> linkLoads;
    // The saved file opens again.
    std::function<bool(const QString& path)> readsBack;
    // Set up the window just opened (no pauses in its link animation).
    std::function<void(QWidget* window)> prepareWindow;
};

// Two zones of loads with heat pumps typed by hand.
inline QStringList replayZoneFileLines() {
    std::vector<std::shared_ptr<Zone>> zones;
    const double cool[2][4] = {{30, 40, 35, 10}, {12, 18, 24, 6}};
    const double heat[2][4] = {{20, 15, 18, 25}, {10, 8, 9, 14}};
    for (int z = 0; z < 2; ++z) {
        auto zone = newZoneWithPump();
        zone->setName(QStringLiteral("Zone %1").arg(z + 1));
        for (int b = 0; b < 4; ++b) {
            zone->setGains(b, 0, cool[z][b]);
            zone->setGains(b, 1, heat[z][b]);
        }
        zone->setDays(z == 0 ? 5 : 7);
        MiniPump& p = *zone->pump();
        p.customPump = 1;
        p.number = 1;
        p.nominalFlow = 1200;
        p.name = QStringLiteral("Typed unit");
        for (int m = 0; m < 2; ++m) {
            zone->setHours(m, m == 0 ? 1000 : 800);
            p.capacity[m] = m == 0 ? 48 : 36;
            p.watts[m] = m == 0 ? 3.5 : 3.0;
            p.efficiency[m] = p.capacity[m] / (p.watts[m] * units::KbtuhPerKw);
            p.flowRate[m] = 9;
            p.plf[m] = 0.8;
            p.elt[m] = m == 0 ? 80 : 70;
            p.elf[m] = 1200;
        }
        zones.push_back(zone);
    }
    // Loop water entering at 90 F in cooling and 35 F in heating, as the
    // designs of the corpus are sized for (a lake's winter water is warmer).
    ZoneFileConditions conditions;
    conditions.inletTemp[0] = 90;
    conditions.inletTemp[1] = 35;
    return zoneFileLines(zones, conditions, false, noHourlyFileText());
}

class DesignWindowReplay {
public:
    explicit DesignWindowReplay(DesignKindReplay kind) : m_kind(std::move(kind)) {}

    struct Counts {
        int files = 0;
        int opened = 0;
        int calculated = 0; // runs that left current results
    };

    Counts run() {
        Counts counts;
        const QStringList files = replayFiles(m_kind.target);
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            m_messages << c.text;
            return (c.style & 7) == vbOKOnly ? int(vbOK) : int(vbNo);
        });
        std::unique_ptr<Corvane> main = startEnglishMainWindow();
        // File > Print's report options: the concise report.
        if (auto* manager = dynamic_cast<CorvaneWindowManager*>(&main->windowManager()))
            manager->setReportOptionsDialog([manager](QWidget*) { manager->registry().PrintOption = 0; });
        const QString folder = joinPath(documentsPath(), QStringLiteral("replay"));
        for (const QString& source : files) {
            SCOPED_TRACE(source.toStdString());
            ++counts.files;
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            const QString path = QDir(folder).filePath(QStringLiteral("Replay.cvn"));
            EXPECT_TRUE(QFile::copy(source, path));
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            const bool readable = m_kind.linkLoads(path, QStringLiteral("Replay.zon"));
            if (readable) {
                EXPECT_TRUE(writeZoneFile(QDir(folder).filePath(QStringLiteral("Replay.zon")),
                                          replayZoneFileLines()));
            }

            m_messages.clear();
            setFileDialogAnswerer([path](const FileDialogCall&) { return path; });
            main->menuItem(QStringLiteral("mnuFileOpen"))->trigger();
            setFileDialogAnswerer(nullptr);
            QApplication::processEvents();
            // The design window (its Zone Manager may have opened after it).
            QWidget* form = nullptr;
            DesignModule* design = nullptr;
            for (QMdiSubWindow* sub : main->mdiArea()->subWindowList()) {
                auto* d = dynamic_cast<DesignModule*>(sub->widget());
                if (d && d->name() == QLatin1String(m_kind.formName)) {
                    form = sub->widget();
                    design = d;
                }
            }
            const bool isDesign = design != nullptr;
            if (!readable) {
                EXPECT_FALSE(isDesign) << "a refused file opens no window";
                EXPECT_FALSE(m_messages.isEmpty());
                if (!m_messages.isEmpty()) {
                    EXPECT_TRUE(m_messages.first().contains(QStringLiteral("Replay.cvn")) ||
                                m_messages.first().contains(QStringLiteral("53")))
                        << m_messages.first().toStdString();
                }
            } else if (!isDesign) {
                ADD_FAILURE() << "the file did not open: "
                              << m_messages.join(QStringLiteral(" | ")).toStdString();
            } else {
                ++counts.opened;
                if (m_kind.prepareWindow) m_kind.prepareWindow(form);
                EXPECT_EQ(design->linkType(), QStringLiteral("frmZoneManage"))
                    << "the zone file beside it is found: "
                    << m_messages.join(QStringLiteral(" | ")).toStdString();
                // An error out of a command would end the program at its last handler.
                try {
                    if (exercise(*main, form, *design)) ++counts.calculated;
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "an error escaped a command: " << e.what();
                }
            }
            closeAll(*main);
        }
        main->close();
        main.reset();
        QApplication::processEvents();
        setMsgBoxAnswerer(nullptr);
        return counts;
    }

private:
    // Calculate, the graph commands, Print and Save; true when Calculate left results.
    bool exercise(Corvane& main, QWidget* form, DesignModule& design) {
        QPointer<QWidget> window(form);
        m_messages.clear();
        auto* calculate = form->findChild<QAbstractButton*>(QStringLiteral("CACalculateCommand_0"));
        EXPECT_NE(calculate, nullptr);
        if (!calculate) return false;
        calculate->click();
        QApplication::processEvents();
        if (!window) {
            ADD_FAILURE() << "Calculate closed the window";
            return false;
        }
        // With loads attached the run is never refused for want of them.
        const QString noLoads =
            ResourceTextOr(2814, QStringLiteral("Not linked or no load information entered."));
        for (const QString& m : m_messages)
            EXPECT_FALSE(m.contains(noLoads)) << "the loads beside the design were not used";
        // Lengths shown are finite and not negative; a run sized something.
        bool sized = false;
        for (int mode = 0; mode < 2; ++mode) {
            const double l = design.GetL(mode);
            EXPECT_TRUE(std::isfinite(l) && l >= 0) << "a length shown: " << l;
            sized = sized || (std::isfinite(l) && l > 0);
        }
        const bool calculated = sized;
        if (!calculated && qEnvironmentVariableIsSet("CORVANE_REPLAY_DEBUG"))
            std::fprintf(stderr, "not calculated: L %g %g | %s\n", design.GetL(0), design.GetL(1),
                         qPrintable(m_messages.join(QStringLiteral(" | "))));

        // The graph commands on show.
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (!window) break;
            if (b->objectName().contains(QStringLiteral("GraphCommand")) && b->isVisible() &&
                b->isEnabled()) {
                b->click();
                QApplication::processEvents();
            }
        }
        if (!window) {
            ADD_FAILURE() << "a graph command closed the window";
            return calculated;
        }
        activate(main, form);
        main.menuItem(QStringLiteral("mnuFilePrint"))->trigger();
        QApplication::processEvents();
        closeTopLevels(main);
        if (!window) {
            ADD_FAILURE() << "Print closed the window";
            return calculated;
        }

        // Save writes the file it came from; that file opens again.
        activate(main, form);
        const QString path = QDir(design.directoryName()).filePath(design.FileName());
        m_messages.clear();
        main.menuItem(QStringLiteral("mnuFileSave"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(m_kind.readsBack(path))
            << "the saved file does not open again: " << m_messages.join(QStringLiteral(" | ")).toStdString();
        return calculated;
    }

    static void activate(Corvane& main, QWidget* form) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            main.mdiArea()->setActiveSubWindow(sub);
        QApplication::processEvents();
    }

    // Report previews and other windows of their own.
    static void closeTopLevels(Corvane& main) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main && w->isVisible() && !w->inherits("QMenu")) w->close();
        QApplication::processEvents();
    }

    static void closeAll(Corvane& main) {
        closeTopLevels(main);
        main.mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }

    DesignKindReplay m_kind;
    QStringList m_messages;
};

} // namespace cvn::fuzz
