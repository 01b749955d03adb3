#include "app/Corvane.h"

#include <QMdiArea>
#include <gtest/gtest.h>

TEST(MainWindowTest, IsAMultipleDocumentFrameTitledCorvane) {
    Corvane w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Corvane");
    EXPECT_EQ(w.objectName(), "Corvane");
    ASSERT_NE(w.findChild<QMdiArea*>("MDIArea"), nullptr);
}
