// The browser window: one local page in a child window, with Back, Forward and address.
#include "app/ui/frmBrowser.h"

#include "app/core/DesktopOpener.h"
#include "app/core/StartupRules.h"
#include "common/core/Resources.h"
#include "common/ui/StandardIcons.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace cvn {

using namespace cvn::app;

// Shows local pages in a QTextBrowser below a toolbar and an editable address box, and passes web
// addresses to the desktop. Addresses from the box and from Form_Load go through Navigate, while
// clicked links are sorted by a handler set up in the constructor; for a local target both end in
// a new browser source or in showMissingPage. updateCaption then rebuilds the window title from
// what the browser holds. StartingAddress must be set before Form_Load runs, because it is read
// there.
frmBrowser::frmBrowser(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_back = tbToolBar->addAction(standardIcon(this, QStyle::SP_ArrowBack),
                                  ProgramText(17460, QStringLiteral("Back")));
    m_back->setObjectName(QStringLiteral("Back"));
    m_forward = tbToolBar->addAction(standardIcon(this, QStyle::SP_ArrowForward),
                                     ProgramText(17461, QStringLiteral("Forward")));
    m_forward->setObjectName(QStringLiteral("Forward"));
    layout->addWidget(tbToolBar);

    picAddress = new QWidget(this);
    picAddress->setObjectName(QStringLiteral("picAddress"));
    auto* addressLayout = new QVBoxLayout(picAddress);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    addressLayout->setSpacing(1);
    lblAddress = new QLabel(ProgramText(16801, QStringLiteral("&Address:")), picAddress);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    cboAddress = new QComboBox(picAddress);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setEditable(true);
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    lblAddress->setBuddy(cboAddress);
    addressLayout->addWidget(lblAddress);
    addressLayout->addWidget(cboAddress);
    layout->addWidget(picAddress);

    brwWebBrowser = new QTextBrowser(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    // Links to the web go to the user's browser; links between local pages stay here.
    brwWebBrowser->setOpenLinks(false);
    layout->addWidget(brwWebBrowser, 1);

    connect(brwWebBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
            url.scheme() == QLatin1String("mailto")) {
            openWithDesktop(url, this);
            return;
        }
        const QUrl target = brwWebBrowser->source().resolved(url);
        if (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile())) {
            showMissingPage(target.toLocalFile());
            return;
        }
        brwWebBrowser->setSource(target);
    });
    connect(brwWebBrowser, &QTextBrowser::sourceChanged, this, [this] { updateCaption(); });
    connect(m_back, &QAction::triggered, brwWebBrowser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, brwWebBrowser, &QTextBrowser::forward);
    connect(brwWebBrowser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(brwWebBrowser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    // There is no history at the start; from here on the browser's two availability signals switch
    // the buttons.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(cboAddress, &QComboBox::activated, this, [this](int) { Navigate(cboAddress->currentText()); });
    connect(cboAddress->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { Navigate(cboAddress->currentText()); });
    resize(720, 520);
}

void frmBrowser::Form_Load() {
    // Without an address the window stays blank and the address list gets no entry.
    if (StartingAddress.isEmpty()) return;
    cboAddress->addItem(StartingAddress);
    cboAddress->setEditText(StartingAddress);
    Navigate(StartingAddress);
}

void frmBrowser::Navigate(const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty()) return;
    // An interim title: the ways out below all reach updateCaption, directly or through
    // showMissingPage. A new return without it would leave this text standing.
    setWindowTitle(ProgramText(16802, QStringLiteral("Working...")));
    if (isWebAddress(a)) {
        openWithDesktop(QUrl::fromUserInput(a), this);
        updateCaption();
        return;
    }
    const QString path = a.startsWith(QLatin1String("file:")) ? QUrl(a).toLocalFile() : a;
    if (!QFileInfo(path).isFile()) {
        showMissingPage(path);
        return;
    }
    // The path is made absolute so that the page's own relative links have a full folder to
    // resolve against.
    brwWebBrowser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    updateCaption();
}

void frmBrowser::showMissingPage(const QString& address) {
    const QString title = ProgramText(17462, QStringLiteral("Page not found"));
    const QString heading = ProgramText(17463, QStringLiteral("The page cannot be displayed"));
    // The texts are escaped, so an address holding < or & shows as typed. Filling all three in
    // with one arg call also keeps a "%2" inside an address from being replaced.
    brwWebBrowser->setHtml(
        QStringLiteral("<html><head><title>%1</title></head><body><h3>%2</h3><p>%3</p></body></html>")
            .arg(title.toHtmlEscaped(), heading.toHtmlEscaped(), address.toHtmlEscaped()));
    updateCaption();
}

void frmBrowser::updateCaption() {
    QString title = brwWebBrowser->documentTitle();
    // A page without a title is named by its file path, and failing that by the address box.
    if (title.isEmpty()) title = brwWebBrowser->source().toLocalFile();
    if (title.isEmpty()) title = cboAddress->currentText();
    setWindowTitle(title);
}

void frmBrowser::Form_Activate() {
    // Calling an empty std::function throws, so the reaction is optional.
    if (onActivate) onActivate();
}

} // namespace cvn
