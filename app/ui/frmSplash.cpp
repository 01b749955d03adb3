// The splash window shown in the main window at start-up.
#include "app/ui/frmSplash.h"

#include "app/core/ProgramConstants.h"
#include "app/core/StartupRules.h"
#include "app/ui/LanguageFonts.h"
#include "app/ui/Pictures.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSysInfo>

#include <algorithm>

namespace cvn {

using namespace cvn::app;

namespace {
// Places are given in twips relative to the frame; 15 twips per pixel.
int px(int twips) {
    return twipsToPixels(twips);
}

QFont fontOf(const char* family, double points, bool bold = false, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A resource text, or the empty text when the library has none for the id.
QString text(int id) {
    return ResourceTextOr(id);
}
} // namespace

QString frmSplash::platformName() {
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("linux")) return QStringLiteral("Linux");
    return kernel.isEmpty() ? QSysInfo::productType() : kernel.left(1).toUpper() + kernel.mid(1);
}

QImage frmSplash::storedDistributorPicture() {
    return pictures::distributorLogo(75, 40);
}

frmSplash::frmSplash(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    setFont(fontOf("MS Sans Serif", 8.25));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Inner area 8175 x 6600 inside a border of 45 twips on each side.
    const int border = 3;

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(border + px(120), border + px(0), px(7965), px(6510));

    lblProductName = label("lblProductName", 240, 240, 6075, 645, fontOf("Tahoma", 27));
    lblSubtitle = label("lblSubtitle", 240, 960, 6435, 375, fontOf("Tahoma", 14.25));
    lblVersion = label("lblVersion", 240, 1500, 3720, 345, fontOf("Arial", 14.25, true, true));
    lblPlatform = label("lblPlatform", 240, 2280, 3495, 240, fontOf("Arial", 9.75, true));
    lblCopyright = label("lblCopyright", 240, 2640, 3495, 255, fontOf("Arial", 9));
    lblDistributedBy = label("lblDistributedBy", 240, 3120, 1935, 255, fontOf("Tahoma", 8.25));
    distributorImage = image("distributorImage", 1200, 3480, 1125, 600, storedDistributorPicture());
    Image2 = image("Image2", 1200, 3480, 1215, 855, pictures::secondLogo());
    Image2->hide();
    for (int i = 0; i < 6; ++i) {
        lblCompany[i] = label(QStringLiteral("lblCompany_%1").arg(i).toLatin1().constData(), 1845, 4275, 2205,
                              255, fontOf("Arial", 9));
        lblCompany[i]->hide();
    }
    Image1 = image("Image1", 4080, 1440, 3750, 2625, pictures::productPicture(250, 175));
    HarluneImage = image("HarluneImage", 6420, 360, 1380, 810, pictures::makerLogo(92, 54));
    Line1 = new QFrame(Frame1);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(px(360), px(4890), px(7680) - px(360), 1);
    Line1->setStyleSheet(QStringLiteral("background-color: rgb(128,128,128);"));
    lblWarning = label("lblWarning", 120, 4980, 7695, 195, fontOf("Arial", 8.25));
    lblWarning->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDisclaimer = label("lblDisclaimer", 360, 5340, 7215, 1095, font());
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame1->installEventFilter(this);
    for (QObject* child : Frame1->children())
        if (child->isWidgetType()) child->installEventFilter(this);
    resize(px(m_outerTwips.width()), px(m_outerTwips.height()));
}

QLabel* frmSplash::label(const char* name, int left, int top, int width, int height, const QFont& f) {
    auto* l = new QLabel(Frame1);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(px(left), px(top), px(width), px(height));
    l->setFont(f);
    return l;
}

QLabel* frmSplash::image(const char* name, int left, int top, int width, int height, const QImage& picture) {
    auto* l = new QLabel(Frame1);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(px(left), px(top), px(width), px(height));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setPixmap(QPixmap::fromImage(picture));
    return l;
}

void frmSplash::Form_Load() {
    // 1. Language fonts.
    applyLanguageFonts(this);
    // 2. Texts.
    lblProductName->setText(text(1001));
    lblProductName->adjustSize();
    lblSubtitle->setText(text(1402));
    lblPlatform->setText(platformName());
    lblPlatform->adjustSize();
    lblVersion->setText(versionText(text(1302), programVersion()));
    lblVersion->adjustSize();
    lblCopyright->setText(copyrightNotice());
    lblWarning->setText(text(1306));
    lblDisclaimer->setText(text(1307));
    lblDistributedBy->setText(text(100) + u':');
    for (QLabel* l : {lblSubtitle, lblCopyright, lblDistributedBy, lblWarning})
        shrinkToFit(l);
    // The note is one line: as tall as its font needs (the East Asian faces
    // are taller than the Latin one), centred on the line between the rule
    // and the disclaimer.
    const int noteHeight = std::max(lblWarning->height(), lblWarning->fontMetrics().height() + 2);
    const int noteTop = std::min(lblWarning->y(), lblDisclaimer->y() - noteHeight);
    lblWarning->setGeometry(lblWarning->x(), noteTop, lblWarning->width(), noteHeight);
    // 3. Size.
    m_outerTwips = QSize(8265, 6690);
    const QString marker = text(1101);
    // 5. The second logo with the Japanese library.
    if (marker == QLatin1String("_JP.")) Image2->show();
    // 6. English and Spanish: 50 twips narrower and 40 taller.
    if (marker == QLatin1String("."))
        m_outerTwips = QSize(m_outerTwips.width() - 50, m_outerTwips.height() + 40);
    resize(px(m_outerTwips.width()), px(m_outerTwips.height()));
    // 7. Product-address layout.
    if (resourceLibraryLoaded() && text(108) == productWebAddress()) {
        try {
            HarluneImage->setPixmap(QPixmap::fromImage(GetResourceImage(32011)));
        } catch (const VbError&) {
            // The library has no maker's logo: the stored one stays.
        }
        distributorImage->hide();
        QLabel* address = lblCompany[5];
        address->setText(text(108));
        address->setGeometry(px(770), px(3820), px(3500), address->height());
        QFont f = address->font();
        f.setBold(true);
        f.setPointSizeF(10);
        address->setFont(f);
        address->show();
    }
    // 8. The program folder becomes current.
    if (QCoreApplication::instance()) QDir::setCurrent(QCoreApplication::applicationDirPath());
}

bool frmSplash::closesOnClick(QObject* element, bool doubleClick) const {
    if (element == Frame1 || element == this) return true;
    if (element == lblProductName || element == lblSubtitle || element == lblVersion ||
        element == lblPlatform || element == lblCopyright || element == lblWarning ||
        element == lblDisclaimer || element == Line1)
        return true;
    if (element == Image1) return doubleClick;
    return false; // distributor caption and picture, company lines, the logos
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Consumed either way, so that a click on an element that leaves the
        // window open does not reach the frame behind it.
        if (closesOnClick(watched, event->type() == QEvent::MouseButtonDblClick)) emit closeRequested();
        return true;
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return event->isAccepted();
    default:
        return QFrame::eventFilter(watched, event);
    }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    const bool character = !event->text().isEmpty() || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
    if (character) {
        event->accept();
        emit closeRequested();
        return;
    }
    event->ignore();
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
    // The border outside the frame.
    event->accept();
    emit closeRequested();
}

} // namespace cvn
