// The Designer Information window and its file cvndes.ini.

#include "app/core/DesignerFile.h"
#include "app/ui/frmDesignerDetails.h"
#include "common/core/TextFile.h"

#include "ManagerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace cvn;

using namespace cvn::app::test;
using namespace cvn::app::test;
using namespace cvn::app;

namespace {

struct DesignerFixture : ManagerFixture {
    frmDesignerDetails* open() {
        w.mnuDesignerInformation_Click();
        return qobject_cast<frmDesignerDetails*>(w.ActiveForm());
    }
    void closeWindow(frmDesignerDetails* d) {
        d->cmdOK_Click();
        QApplication::processEvents();
    }
    QString file() const { return docs + "/cvndes.ini"; }
    void writeDesignerFile(const QString& version, const QString& logo = QString()) {
        cvn::TextFileWriter f;
        f.line("Corvane Initialization File Version " + version).line("Company and Designer Information");
        for (const char* v : {"Acme Geo", "Ann Lee", "1 Main St", "", "USA", "Stillwater", "OK", "74074",
                              "555-0100", "555-0101", "ann@acme.example"})
            f.line(v);
        f.line(logo);
        ASSERT_TRUE(f.commit(file()));
    }
    void writeLogo(const QString& relative) {
        QDir().mkpath(QFileInfo(docs + "/Logos/" + relative).absolutePath());
        QImage logo(16, 8, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        ASSERT_TRUE(logo.save(docs + "/Logos/" + relative, "BMP"));
    }
};

} // namespace

TEST_F(DesignerFixture, WithoutAFileTheWindowOpensEmptyAndWritesNothingUnlessNamed) {
    // The file an earlier test of the process wrote is gone.
    QFile::remove(file());
    frmDesignerDetails* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(r().frmDesignerDetailsExists);
    EXPECT_EQ(r().windowCounter, 1);
    for (QLineEdit* box : d->text)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(d->INUseExternalLogoFileCheck->isChecked());
    EXPECT_FALSE(d->INLogoBrowseCommand[0]->isEnabled());
    EXPECT_TRUE(d->INLogoFileNameText->text().isEmpty());
    // A fax number alone is no reason to keep a file.
    d->findChild<QLineEdit*>("INDesignerFaxText")->setText("555-0199");
    closeWindow(d);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_FALSE(r().frmDesignerDetailsExists);
    EXPECT_EQ(r().windowCounter, 0);
    EXPECT_TRUE(messages.isEmpty());

    d = open();
    QTest::keyClicks(d->findChild<QLineEdit*>("INDesignerNameText"), "Ann Lee");
    d->findChild<QLineEdit*>("INDesignerFaxText")->setText("555-0199");
    closeWindow(d);
    const QStringList lines = cvn::readTextLines(file());
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "Corvane Initialization File Version 10.0");
    EXPECT_EQ(lines[3], "Ann Lee");
    EXPECT_EQ(lines[11], "555-0199");
    EXPECT_TRUE(lines[13].isEmpty());
}

TEST_F(DesignerFixture, TheFileFillsTheBoxesAndEnterMovesOn) {
    writeLogo("logo.bmp");
    writeDesignerFile("10.0", "logo.bmp");
    frmDesignerDetails* d = open();
    EXPECT_EQ(d->findChild<QLineEdit*>("INDesignerCompanyNameText")->text(), "Acme Geo");
    EXPECT_EQ(d->findChild<QLineEdit*>("INDesignerEmailText")->text(), "ann@acme.example");
    EXPECT_TRUE(d->INUseExternalLogoFileCheck->isChecked());
    EXPECT_EQ(d->INLogoFileNameText->text(), "logo.bmp");
    EXPECT_TRUE(d->INLogoBrowseCommand[1]->isEnabled());
    EXPECT_FALSE(d->Picture1->pixmap().isNull());
    EXPECT_TRUE(messages.isEmpty());

    QLineEdit* name = d->findChild<QLineEdit*>("INDesignerNameText");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->findChild<QLineEdit*>("INDesignerCompanyNameText"));
    QTest::keyClick(d->findChild<QLineEdit*>("INDesignerEmailText"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), name);

    // Closing with the logo makes it the report logo.
    closeWindow(d);
    EXPECT_TRUE(r().LogoImageExists);
    EXPECT_EQ(r().logoFileName, "logo.bmp");
    EXPECT_EQ(r().logoImagePath, QDir(docs).filePath("Logos/logo.bmp"));
    EXPECT_EQ(r().logoImage.width(), 16);
}

TEST_F(DesignerFixture, AnOldFileOpensEmptyAndStaysAsItWas) {
    writeDesignerFile("6.5");
    const QByteArray before = [&] {
        QFile f(file());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    frmDesignerDetails* d = open();
    for (QLineEdit* box : d->text)
        EXPECT_TRUE(box->text().isEmpty());
    closeWindow(d);
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(DesignerFixture, AMissingLogoIsReportedAndDroppedOnClosing) {
    writeDesignerFile("10.0", "gone.bmp");
    frmDesignerDetails* d = open();
    ASSERT_EQ(messages.size(), 1);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages[0], "Logo file verification error.");
        EXPECT_EQ(d->INLogoFileNameText->text(), "No File");
    }
    EXPECT_FALSE(d->INUseExternalLogoFileCheck->isChecked());
    closeWindow(d);
    const QStringList lines = cvn::readTextLines(file());
    ASSERT_EQ(lines.size(), 14);
    EXPECT_TRUE(lines[13].isEmpty());
    EXPECT_FALSE(r().LogoImageExists);
}

TEST_F(DesignerFixture, ALogoMustComeFromTheLogosFolder) {
    writeLogo("sub/firm.bmp");
    frmDesignerDetails* d = open();
    d->INUseExternalLogoFileCheck->setChecked(true);
    dialogAnswer = docs + "/Logos/sub/firm.bmp";
    d->INLogoBrowseCommand[0]->click();
    EXPECT_EQ(d->values().logoFileName, "sub\\firm.bmp");
    EXPECT_EQ(dialogs.last().filter, "Bitmap Files (*.bmp)|*.bmp");
    EXPECT_EQ(dialogs.last().initialPath, QDir(docs).filePath("Logos"));

    writeFile(docs + "/elsewhere.bmp", "BM");
    dialogAnswer = docs + "/elsewhere.bmp";
    d->INLogoBrowseCommand[0]->click();
    ASSERT_EQ(messages.size(), 1);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages[0], "Must select from the 'Logos' directory.");
    }
    EXPECT_TRUE(d->values().logoFileName.isEmpty());
    EXPECT_FALSE(d->INLogoBrowseCommand[1]->isEnabled());
}

TEST_F(DesignerFixture, ClearFormDeletesTheFileAndClosingWritesNoneAgain) {
    writeDesignerFile("10.0");
    frmDesignerDetails* d = open();
    d->cmdClearForm->click();
    EXPECT_FALSE(QFile::exists(file()));
    for (QLineEdit* box : d->text)
        EXPECT_TRUE(box->text().isEmpty());
    closeWindow(d);
    EXPECT_FALSE(QFile::exists(file()));
}

TEST(DesignerPlacementTest, CentredThenMovedLeftAndUp) {
    // Client area 15000 x 9000 twips.
    const QPointF p = frmDesignerDetails::placement(15000, 9000);
    EXPECT_DOUBLE_EQ(p.x(), 7500 - 3975 - 1500);
    EXPECT_DOUBLE_EQ(p.y(), 4500 - 2827.5 - 1800);
}
