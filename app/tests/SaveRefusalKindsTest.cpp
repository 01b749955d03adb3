// A design its files would not read back is not saved, in one message for
// every kind (borehole, horizontal, surface water): "The design was not
// saved: " and the input at fault. The file on disk stays as it was.

#include "DesignWindowsFixture.h"

#include "designframe/core/DesignCommon.h"
#include "designframe/core/DesignFrameTexts.h"

#include <QFile>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct SaveRefusalKinds : DesignKinds {};

// What every kind's design holds alike, whatever window shows it.
DesignCommon& commonOf(QWidget* x) {
    if (auto* bh = dynamic_cast<frmBHDesign*>(x)) return bh->design();
    if (auto* hz = dynamic_cast<hz::frmHZDesign*>(x)) return hz->design();
    return dynamic_cast<frmSWDesign&>(*x).design();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, SaveRefusalKinds, ::testing::ValuesIn(kDesignKindItems), kindName);

TEST_P(SaveRefusalKinds, ADesignItsFileWouldNotReadBackIsRefusedInOneMessage) {
    QWidget* design = newDesign();
    const QString path = documentsFolder() + QStringLiteral("/refused %1.cvn").arg(kind().newItem);
    saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path)) << messages.join('|').toStdString();
    const QByteArray before = bytes(path);
    // A flow rate no box lets through (a zone file or an import could give it).
    commonOf(design).flowRate = -3;
    messages.clear();
    EXPECT_FALSE(D(design)->saveCVNFile(path));
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    const QString prefix = designNotSavedText(QString());
    EXPECT_TRUE(messages[0].startsWith(prefix)) << messages[0].toStdString();
    EXPECT_GT(messages[0].size(), prefix.size() + 10) << "it says why";
    EXPECT_FALSE(messages[0].contains(QStringLiteral(" - "))) << messages[0].toStdString();
    EXPECT_EQ(bytes(path), before);
    closeAll();
}
