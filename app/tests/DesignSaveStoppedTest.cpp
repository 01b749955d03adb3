// A design window's save stopped at each of its steps, over every kind
// (borehole, horizontal, surface water): a design is kept in two files, its
// zone file and the design file that names it, and a crash at any point of
// the save leaves a folder that opens as the old design or the new one,
// whole, or as the old design marked stale because the loads in its zone
// file changed under it. It never opens with current results of other loads,
// it is never refused, and nothing of it is lost.

#include "DesignWindowsFixture.h"

#include "common/core/Resources.h"
#include "designframe/core/DesignSaveSteps.h"
#include "designframe/core/LinkedLoads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <map>
#include <optional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

using DesignSaveStopped = DesignKinds;

// The files of a folder (not of its subfolders) with their bytes.
using Folder = std::map<QString, QByteArray>;

Folder filesIn(const QString& root) {
    Folder files;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly)) files[name] = f.readAll();
    }
    return files;
}

// The folder as it was when `files` was taken: what a crash then left.
void leaveAsIn(const QString& root, const Folder& files) {
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!files.count(name)) {
            ASSERT_TRUE(QFile::remove(dir.filePath(name))) << name.toStdString();
        }
    }
    for (const auto& [name, bytes] : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
}

// The folder at each step of every save until the scope ends.
struct FolderAtEachStep {
    explicit FolderAtEachStep(const QString& root) {
        setDesignSaveStepHook([this, root](DesignSaveStep step) {
            ++reached[step];
            at[step] = filesIn(root);
        });
    }
    ~FolderAtEachStep() { setDesignSaveStepHook(nullptr); }
    std::map<DesignSaveStep, int> reached;
    std::map<DesignSaveStep, Folder> at;
};

// What tells two designs apart: an input, the loads and the results worked
// out on them.
struct Seen {
    double flow = 0;
    double peak = 0; // the first zone's cooling peak block
    double length[2] = {0, 0};
};

bool near(double a, double b) {
    return std::abs(a - b) <= 1e-9 * (1 + std::abs(b));
}

bool sameLengths(const Seen& a, const Seen& b) {
    return near(a.length[0], b.length[0]) && near(a.length[1], b.length[1]);
}

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "flow " << s.flow << ", peak " << s.peak << ", lengths " << s.length[0] << " / "
              << s.length[1];
}

// What a stopped save is to leave.
enum class Left {
    Old,          // the old design, as saved
    OldLoadsGone, // the old design, its results stale: the loads of its zone file changed
    New,          // the new design, as saved
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, DesignSaveStopped, ::testing::ValuesIn(kDesignKindItems), kindName);

// Two saves of each kind: a linked design whose loads were changed and saved
// over its zone file (Yes to saving the modified zone file first), and a
// design that keeps its own zones, whose loop flow (which its zone file
// records) was changed. Each save of a new design over the old one is seen
// before it starts and at every step, and what each leaves is opened.
TEST_P(DesignSaveStopped, WhatASaveLeavesAtEveryStepOpensAsTheOldOrTheNewDesign) {
    const QString docs = documentsFolder();
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept zones" : "linked");
        const QString name =
            QStringLiteral("stopped %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(kept);
        QWidget* design = nullptr;
        QWidget* block = nullptr;
        if (kept) {
            std::tie(design, block) = calculatedLinkedDesign();
            ASSERT_TRUE(closeWindow(block)); // No to its zones: the design keeps them
            ASSERT_TRUE(D(design)->linkType().isEmpty());
        } else {
            std::tie(design, block) = designLinkedToSavedZones(name);
            calculate(design);
        }
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        const auto seen = [&](QWidget* x) {
            return Seen{D(x)->flowRate(), coolingPeak(x), {D(x)->GetL(0), D(x)->GetL(1)}};
        };
        designFile = docs + QLatin1Char('/') + name + QStringLiteral(".cvn");
        activate(design);
        trigger("mnuFileSaveAs");
        ASSERT_TRUE(QFile::exists(designFile));
        const Seen old = seen(design);
        const QString oldZones = D(design)->workingZoneFile();

        // The new design, calculated.
        if (kept) {
            type(design, "FLFlowRateText", QString::number(D(design)->flowRate() + 0.5));
        } else {
            // Every block load half as large again, cooling (0 to 3) and heating (4 to 7).
            activate(block);
            for (int k = 0; k < 8; ++k) {
                const double held = zone(block, 0).gains(k % 4, k / 4);
                type(block, QStringLiteral("LOGainsText_%1").arg(k).toLatin1().constData(),
                     QString::number(held * 1.5));
            }
            activate(design);
        }
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Stale);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        const Seen fresh = seen(design);
        ASSERT_FALSE(sameLengths(fresh, old))
            << "the change changes no result: " << old << " against " << fresh;

        std::map<int, Folder> left;
        left[-1] = filesIn(docs); // before the save starts
        {
            const FolderAtEachStep steps(docs);
            yesTo = {GetResourceText(1206)}; // save the modified zone file first
            activate(design);
            trigger("mnuFileSave");
            yesTo.clear();
            for (DesignSaveStep step : kDesignSaveSteps) {
                EXPECT_EQ(steps.reached.count(step) ? steps.reached.at(step) : 0, 1)
                    << "step " << int(step) << " reached";
                if (steps.at.count(step)) left[int(step)] = steps.at.at(step);
            }
        }
        const QString designName = QFileInfo(designFile).fileName();
        ASSERT_NE(left[int(DesignSaveStep::DesignWritten)][designName], left[-1][designName])
            << "the new design was not saved: " << messages.join('|').toStdString();
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);

        const std::map<int, Left> expected = {
            {-1, Left::Old},
            {int(DesignSaveStep::ZonesKept), kept ? Left::Old : Left::OldLoadsGone},
            {int(DesignSaveStep::DesignWritten), Left::New},
        };
        for (const auto& [step, files] : left) {
            SCOPED_TRACE(step < 0 ? std::string("before the save") : "at step " + std::to_string(step));
            leaveAsIn(docs, files);
            messages.clear();
            w->LoadDesignerFile(designFile);
            QApplication::processEvents();
            QWidget* reopened = w->ActiveForm();
            ASSERT_NE(D(reopened), nullptr) << "not opened: " << messages.join('|').toStdString();
            ASSERT_EQ(D(reopened)->name(), QLatin1String(kind().windowName))
                << messages.join('|').toStdString();
            const Seen now = seen(reopened);
            const Left want = expected.at(step);
            const Seen& design = want == Left::New ? fresh : old;
            // The design file of that save, with its zone file's loads.
            EXPECT_TRUE(near(now.flow, design.flow) && sameLengths(now, design)) << now;
            EXPECT_TRUE(near(now.peak, want == Left::Old ? old.peak : fresh.peak)) << now;
            const QString why = loadsChangedSinceSaveText(D(reopened)->workingZoneFile());
            if (want == Left::OldLoadsGone) {
                EXPECT_EQ(D(reopened)->workingZoneFile(), oldZones);
                EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Stale);
                EXPECT_TRUE(messages.contains(why)) << messages.join('|').toStdString();
            } else {
                EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current)
                    << messages.join('|').toStdString();
                EXPECT_FALSE(messages.contains(why)) << messages.join('|').toStdString();
            }
            closeAll();
            ASSERT_EQ(w->registry().windowCounter, 0);
        }
    }
}
