// The comparison report drawn by the report layer: the filled comparison
// layout over the report database, shown in a preview, written as a PDF.
#include "app/ui/CompareReportView.h"
#include "app/tests/AppTestSupport.h"
#include "charts/core/CompareReport.h"
#include "common/core/Folders.h"
#include "contracts/core/GraphSources.h"
#include "reports/core/ReportDocument.h"
#include "reports/ui/ReportPreviewWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <optional>

using namespace cvn;

namespace {

// Shows the comparison report in a preview, reads the laid-out controls back by name, and checks
// page counts, PDF export and behaviour over unusable databases. Setup loads the English texts
// that the expected captions depend on, and skips the test when that library is not built. Each
// test shows a report through the shared view, then inspects the last preview it opened, so a
// successful show must come before any lookup. Teardown destroys that preview before unloading the
// texts.
class CompareReportViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cvn::app::test::libraryBuilt(1033)) GTEST_SKIP() << "the English language library is not built";
        ASSERT_TRUE(loadResourceLibraryFile(cvn::app::test::libraryFile(1033)));
    }
    void TearDown() override {
        delete view.lastPreview();
        // No event loop runs between tests, so objects queued with deleteLater would outlive the
        // test unless their deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unloadResourceLibrary();
    }
    // Searches the finished document, so a control dropped by the layout is noticed. The marker
    // keeps a missing control distinct from one printed empty. The preview is dereferenced
    // unchecked: assert that it exists first.
    QString printed(const char* name) {
        int page = 0;
        QRect rect;
        QString text;
        if (!view.lastPreview()->document().findControl(QString::fromLatin1(name), &page, &rect, &text))
            return QStringLiteral("<not printed>");
        return text;
    }
    CompareReportView view;
};

} // namespace

TEST_F(CompareReportViewTest, ShowsTheFilledLayoutOverTheReportDatabase) {
    CompareTable table;
    // The second index picks the column: 0 ends up in the cooling DD label, 5 in the heating
    // hourly one, and 6 holds the row's caption.
    table.cells[RowTotalLength][0] = QStringLiteral("152.4");
    table.cells[RowTotalLength][5] = QStringLiteral("--");
    table.cells[RowTotalLength][6] = QStringLiteral("Total Bore Length (m):");
    const CompareReportLayout report = fillCompareReport(table, resourceTextSource());

    QString reason;
    ASSERT_TRUE(view.showCompareReport(report, compareReportDatabasePath(), &reason)) << reason.toStdString();
    ASSERT_NE(view.lastPreview(), nullptr);
    EXPECT_EQ(printed("lblCompareTitle"), QStringLiteral("Design Method Results Comparison"));
    EXPECT_EQ(printed("lblCoolingTitle"), QStringLiteral("COOLING"));
    EXPECT_EQ(printed("TotalLengthLabel"), QStringLiteral("Total Bore Length (m):"));
    EXPECT_EQ(printed("TotalLengthCoolingDDTextLabel"), QStringLiteral("152.4"));
    EXPECT_EQ(printed("TotalLengthHeatingHourlyTextLabel"), QStringLiteral("--"));
    // A new database holds one system row: the body prints once, on one page.
    EXPECT_EQ(view.lastPreview()->pageCount(), 1);

    const QString pdf = QDir(documentsPath()).filePath(QStringLiteral("compare.pdf"));
    ASSERT_TRUE(view.lastPreview()->exportPdf(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

// The layout reads no field of the database: a damaged file is built anew
// (kept aside, and the user told), and one that cannot be used at all still
// leaves the report to print from the parent row alone.
TEST_F(CompareReportViewTest, ADatabaseThatCannotBeReadStillGivesTheReport) {
    enum class Fault { Damaged, Folder, Locked };
    for (Fault fault : {Fault::Damaged, Fault::Folder, Fault::Locked}) {
        SCOPED_TRACE(int(fault));
        const QString path =
            QDir(documentsPath()).filePath(QStringLiteral("compare-%1.sqlite").arg(int(fault)));
        // Optional so the handle can be destroyed before its connection is removed; Qt warns when
        // a connection is removed while still in use.
        std::optional<QSqlDatabase> holder;
        const QString connection = QStringLiteral("compare-lock-%1").arg(int(fault));
        switch (fault) {
        case Fault::Damaged: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // These 4096 bytes lack the SQLite header, so the file exists but cannot be read as a
            // database.
            f.write(QByteArray(4096, 'x'));
            break;
        }
        case Fault::Folder:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Fault::Locked: {
            holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            holder->setDatabaseName(path);
            ASSERT_TRUE(holder->open());
            QSqlQuery q(*holder);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (x INTEGER)")));
            // The table is committed first, making a valid database; the open exclusive
            // transaction then keeps other connections out until the rollback below.
            ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
            break;
        }
        }
        QString reason;
        EXPECT_TRUE(view.showCompareReport(rptCompare2Layout(), path, &reason)) << reason.toStdString();
        ASSERT_NE(view.lastPreview(), nullptr);
        EXPECT_EQ(view.lastPreview()->pageCount(), 1);
        // Only the damaged file is moved aside, so only that case may produce a notice.
        if (fault == Fault::Damaged) {
            EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".damaged")));
            EXPECT_TRUE(view.lastNotice().contains(QStringLiteral(".damaged")))
                << view.lastNotice().toStdString();
        } else {
            EXPECT_TRUE(view.lastNotice().isEmpty()) << view.lastNotice().toStdString();
        }
        // The folder must survive, neither renamed nor replaced by a new database.
        if (fault == Fault::Folder) {
            EXPECT_TRUE(QFileInfo(path).isDir());
        }
        // Dropping the preview on each pass stops the next one from passing its checks on a stale
        // window.
        delete view.lastPreview();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (holder) {
            // The temporary query ends with this statement, leaving nothing active on the
            // connection when it closes.
            QSqlQuery(*holder).exec(QStringLiteral("ROLLBACK"));
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase(connection);
        }
    }
}

TEST_F(CompareReportViewTest, InstallingMakesItTheComparisonWindowsViewer) {
    // The viewer is global, so the previous one is put back for later tests. The check is an
    // EXPECT, which lets the restore run even when it fails.
    CompareReportViewer* before = compareReportViewer();
    installCompareReportViewer();
    EXPECT_NE(dynamic_cast<CompareReportView*>(compareReportViewer()), nullptr);
    setCompareReportViewer(before);
}
