// The about window of Help > About.
#include "app/ui/frmAbout.h"

#include "app/core/ProgramConstants.h"
#include "app/core/StartupRules.h"
#include "app/core/SystemInformation.h"
#include "app/ui/LanguageFonts.h"
#include "app/ui/Pictures.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace cvn {

using namespace cvn::app;

namespace {
// Builds a dialog of fixed size from positions given in twips and fills it with resource texts.
// The constructor creates the pictures, labels and buttons and then calls Form_Load, which writes
// to the labels, so they must all exist by that point. Each activation of the window runs the
// callback given to the constructor. The system information button starts the first suitable
// program it finds, or shows a text put together by the program itself.
int px(int twips) {
    return twipsToPixels(twips);
}

// The size goes through setPointSizeF because sizes such as 8.25 are not whole numbers.
QFont fontOf(const char* family, double points) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    return f;
}

QString text(int id) {
    return ResourceTextOr(id);
}

// The image is shown at its own size from the top left corner, since the label is not told to
// scale it; a larger one would be cut off.
QLabel* picture(QWidget* parent, const char* name, int left, int top, int width, int height,
                const QImage& img) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(px(left), px(top), px(width), px(height));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setPixmap(QPixmap::fromImage(img));
    return l;
}

QFrame* line(QWidget* parent, int index, int left, int top, int right, int thickness, const QColor& colour) {
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("Line1_%1").arg(index));
    f->setGeometry(px(left), px(top), px(right) - px(left), thickness);
    f->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    return f;
}
} // namespace

frmAbout::frmAbout(QWidget* parent, std::function<void()> onActivate)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_onActivate(std::move(onActivate)) {
    setObjectName(QStringLiteral("frmAbout"));
    setFont(fontOf("Tahoma", 8.25));
    if (parent) setWindowIcon(parent->windowIcon());

    // The frame in twips and the image in pixels have to agree: at 15 twips to the pixel, 1635 x
    // 1140 gives the 109 x 76 asked for. Change both together.
    AboutImage = picture(this, "AboutImage", 240, 120, 1635, 1140, pictures::productPicture(109, 76));
    Image1 = picture(this, "Image1", 240, 1320, 1650, 945, pictures::makerLogo(110, 63));
    distributorImage =
        picture(this, "distributorImage", 415, 2340, 1365, 717, pictures::distributorLogo(91, 48));
    const QFont tahoma9 = fontOf("Tahoma", 9);
    lblTitle = label("lblTitle", 2100, 210, 4470, 240, tahoma9);
    lblTitle2 = label("lblTitle2", 2100, 480, 4470, 240, tahoma9);
    lblVersion = label("lblVersion", 2100, 720, 4470, 240, tahoma9);
    lblCopyright = label("lblCopyright", 2100, 1652, 4470, 240, tahoma9);
    lblDeveloper = label("lblDeveloper", 2100, 1890, 4470, 315, tahoma9);
    const int companyTops[5] = {2160, 2400, 2640, 2880, 3120};
    for (int i = 0; i < 5; ++i) {
        // The temporary byte array lives until the whole statement ends, and label copies the name
        // into a QString, so the pointer doesn't dangle.
        lblCompany[i] = label(QStringLiteral("lblCompany_%1").arg(i).toLatin1().constData(), 2100,
                              companyTops[i], 4470, 240, tahoma9);
        // These stay hidden unless Form_Load finds the matching resource texts.
        lblCompany[i]->hide();
    }
    line(this, 1, 180, 3480, 6405, 1, QColor(128, 128, 128));
    // Starts 15 twips, one pixel at that scale, below the grey line, so the white strip lies
    // directly under it.
    line(this, 0, 180, 3480 + 15, 6390, 2, Qt::white);
    const QFont sans = fontOf("MS Sans Serif", 8.25);
    lblDisclaimer = label("lblDisclaimer", 180, 3660, 4830, 945, sans);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(ResourceTextOr(9310, QStringLiteral("OK")), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(5160), px(3660), px(1260), px(345));
    cmdOK->setFont(sans);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(ProgramText(19191, QStringLiteral("&System Info...")), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(px(5160), px(4080), px(1245), px(345));
    cmdSysInfo->setFont(sans);
    setTabOrder(cmdOK, cmdSysInfo);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    // Inner area 6630 x 4770 twips, its top-left corner 2340 and 1935 twips
    // from the screen's left and top edges.
    setFixedSize(px(6630), px(4770));
    setGeometry(px(2340), px(1935), px(6630), px(4770));
    Form_Load();
    cmdOK->setFocus();
}

// The dialog is the parent and deletes the label, so the stored pointers need no clean-up.
QLabel* frmAbout::label(const char* name, int left, int top, int width, int height, const QFont& f) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(px(left), px(top), px(width), px(height));
    l->setFont(f);
    return l;
}

void frmAbout::Form_Load() {
    // Fonts come first and texts next, so that shrinkToFit works on what will really be shown.
    applyLanguageFonts(this);
    setWindowTitle(text(1401));
    lblTitle->setText(text(1001));
    lblTitle2->setText(text(1402));
    lblVersion->setText(versionText(text(1302), programVersion()));
    lblCopyright->setText(copyrightNotice());
    lblDisclaimer->setText(text(1403));
    lblDeveloper->setText(text(1317));
    for (QLabel* l : {lblTitle, lblTitle2, lblVersion, lblCopyright, lblDeveloper})
        shrinkToFit(l);
    // The company lines appear only when the resource library is loaded and its text 108 equals
    // the product's web address; otherwise the five labels stay empty and hidden.
    if (resourceLibraryLoaded() && text(108) == productWebAddress()) {
        lblCompany[0]->setText(text(100) + u' ' + text(102));
        lblCompany[1]->setText(text(104) + u' ' + text(105));
        lblCompany[2]->setText(text(152));
        lblCompany[3]->setText(text(108));
        lblCompany[4]->setText(text(110));
        for (QLabel* l : lblCompany) {
            shrinkToFit(l);
            l->show();
        }
    }
}

bool frmAbout::event(QEvent* e) {
    // Runs each time the window becomes active, not just the first time. The callback may be
    // empty, and the event still goes on to QDialog.
    if (e->type() == QEvent::WindowActivate && m_onActivate) m_onActivate();
    return QDialog::event(e);
}

// Tries the programs in list order, and the first one found decides the outcome: if it doesn't
// start, the user gets the message and no later program is tried.
void frmAbout::StartSysInfo() {
    const QString unavailable =
        ProgramText(19192, QStringLiteral("System Information Is Unavailable At This Time"));
    for (const QString& program : systemInformationPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) continue;
        // With CORVANE_TEST set, finding a program counts as success and nothing is started.
        if (qEnvironmentVariableIsSet("CORVANE_TEST") || QProcess::startDetached(path, {})) return;
        MsgBox(this, unavailable, vbOKOnly);
        return;
    }
    // Reached only when none of the listed programs is found.
    const QString info = systemInformationText();
    if (info.isEmpty()) {
        MsgBox(this, unavailable, vbOKOnly);
        return;
    }
    MsgBox(this, info, vbOKOnly | vbInformation, windowTitle());
}

} // namespace cvn
