#include "engineering/ui/frmGridFileData.h"

#include "TestTexts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cvn;

TEST(frmGridFileData, CaptionsControlsAndOk) {
    cvn::test::loadEngineeringTestTexts();
    frmGridFileData w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  Grid Data List"));
    auto* title = w.findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* list = w.findChild<QListWidget*>(QStringLiteral("List1"));
    auto* ok = w.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_TRUE(title && list && ok);
    EXPECT_EQ(title->text(), QStringLiteral("Grid Data List"));
    EXPECT_TRUE(w.isModal());

    // The opener fills the list and shows the window modally; OK closes it.
    list->addItem(QStringLiteral("Point\tX\tY"));
    list->addItem(QStringLiteral("1:\t0.00,\t0.00"));
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(list->count(), 2);
}

TEST(frmGridFileData, FontsFollowTheLanguage) {
    cvn::test::loadEngineeringTestTexts();
    const QString systemFace = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Corvane Test Face")));
    ASSERT_NE(systemFace, QStringLiteral("Corvane Test Face"));

    qputenv("ENGINEERING_TEST_MARKER", "_JP.");
    {
        frmGridFileData w;
        for (QWidget* c : {static_cast<QWidget*>(w.lblTitle), static_cast<QWidget*>(w.List1),
                           static_cast<QWidget*>(w.cmdOK)})
            EXPECT_EQ(c->font().family(), systemFace) << c->objectName().toStdString();
    }
    qunsetenv("ENGINEERING_TEST_MARKER");
    {
        // English keeps the window's own fonts.
        frmGridFileData w;
        EXPECT_EQ(w.List1->font().family(), QStringLiteral("Corvane Test Face"));
        EXPECT_TRUE(w.lblTitle->font().bold());
    }
    QApplication::setFont(before);
}
