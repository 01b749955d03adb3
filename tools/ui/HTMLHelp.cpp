// The help viewer wrapper: topics, panes, lookups, pop-ups and help files.
#include "tools/ui/HTMLHelp.h"

#include "common/core/Folders.h"
#include "common/ui/MessageBox.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QToolTip>
#include <QUrl>
#include <QWhatsThis>
#include <QWidget>

#include <algorithm>

namespace cvn::tools {

namespace {

const QString kTitle = QStringLiteral("HTML Help Class");

void stop(const QString& text) {
    MsgBox(nullptr, text, vbOKOnly | vbCritical, kTitle);
}
void warning(const QString& text) {
    MsgBox(nullptr, text, vbOKOnly | vbExclamation, kTitle);
}
void information(const QString& text) {
    MsgBox(nullptr, text, vbOKOnly | vbInformation, kTitle);
}

// The default viewer: the desktop's handler for .chm files opens the file
// (it knows no window types, topics or panes); pop-ups are tool tips.
quintptr desktopViewer(QWidget* owner, const QString& file, int command, const HelpCallData& data) {
    // With this variable set, even to nothing, no help file is opened and no tool tip shown; each
    // call reports 0, as a failed one does.
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return 0;
    switch (command) {
    case HH_DISPLAY_TEXT_POPUP:
        if (data.popupText.isEmpty()) return 0;
        QToolTip::showText(data.position, data.popupText, owner);
        return 1;
    // The desktop hands back no window for the files it opened, so there is nothing here to close.
    case HH_CLOSE_ALL:
        return 0;
    default: {
        // Cuts off the window name that target() may have added: "Library.chm>main" is opened as
        // "Library.chm".
        const QString chm = file.section(QLatin1Char('>'), 0, 0);
        // The 1 only says that the file was handed over. It is not a real window handle, though it
        // is stored like one by the display methods.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(chm)) ? 1 : 0;
    }
    }
}

// One slot shared by every HTMLHelp object, created on first use so that it is ready even for
// calls made while other statics are being set up.
HelpViewer& viewerSlot() {
    static HelpViewer viewer;
    return viewer;
}

quintptr callViewer(QWidget* owner, const QString& file, int command, const HelpCallData& data) {
    // An empty viewer means the desktop one, so passing an empty function to setHelpViewer brings
    // the default back.
    const HelpViewer& v = viewerSlot();
    return v ? v(owner, file, command, data) : desktopViewer(owner, file, command, data);
}

bool holdsMoreThanSpaces(const QString& text) {
    return !text.trimmed().isEmpty();
}

// Lets the viewer tell a setting that was left out from one that was given.
std::optional<QString> orNull(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Folder separators: '\\' as the help registrations write them, and '/'.
int lastSeparator(const QString& path) {
    // lastIndexOf gives -1 when a separator is absent, so the larger value is the last separator
    // of either kind, and -1 means there is none.
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}
bool hasFolder(const QString& path) {
    return lastSeparator(path) >= 0;
}
// Cuts after either kind of separator. Without one the position is -1 + 1 = 0, and the whole name
// comes back.
QString afterLastBackslash(const QString& path) {
    return path.mid(lastSeparator(path) + 1);
}

// Paths as the class stores them use '\'; the file system here uses '/'.
QString nativePath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

} // namespace

void setHelpViewer(HelpViewer viewer) {
    viewerSlot() = std::move(viewer);
}

HTMLHelp::HTMLHelp(HelpRegistry registry) : m_registry(std::move(registry)) {}

// ---------------------------------------------------------------- checks

bool HTMLHelp::CheckHelpFileName(const QString& name) const {
    // Goes by the last three characters alone, in upper or lower case; the file itself is not
    // opened.
    if (name.right(3).compare(QLatin1String("chm"), Qt::CaseInsensitive) == 0) return true;
    warning(name + QStringLiteral(" is not a valid HTML Help file."));
    return false;
}

bool HTMLHelp::CheckPopupFileName(const QString& name) const {
    if (name.right(3).compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0) return true;
    warning(QStringLiteral("The file specified as the text popup source, '") + name +
            QStringLiteral("', is not a valid popup file."));
    return false;
}

// Rewrites its argument: a bare name becomes a full path, from the registered folder if there is
// one and from the current folder otherwise. The new path stays in place even when the file turns
// out to be missing. A name that has a folder is only checked.
bool HTMLHelp::EnsureFileExists(QString& fileToFind) {
    if (!hasFolder(fileToFind)) {
        HHCheckRegistry(fileToFind);
        if (!m_regFileName.isEmpty())
            fileToFind = m_regFilePath + m_regFileName;
        else
            fileToFind = QDir::currentPath() + QLatin1Char('/') + fileToFind;
    }
    // isFile is false for a folder, so a directory of that name does not pass.
    if (!QFileInfo(nativePath(fileToFind)).isFile()) {
        warning(QStringLiteral("The file ") + fileToFind + QStringLiteral(" does not exist.") +
                QLatin1Char('\n') +
                QStringLiteral("Please make sure the correct path and file name have been specified."));
        return false;
    }
    return true;
}

// The findings are left in m_regFileName, m_regFilePath and m_regFileExists, and callers read
// those rather than the return value. An empty m_regFileName after a lookup means that the file is
// not registered.
bool HTMLHelp::HHCheckRegistry(const QString& fileToCheck) {
    if (fileToCheck.isEmpty()) return false;
    m_regFileExists = false;
    if (!CheckHelpFileName(fileToCheck)) return false;
    const QString name = afterLastBackslash(fileToCheck);
    // Registrations are values named after the bare file name, with the folder as their text, so
    // any path is stripped before the lookup.
    const std::optional<QString> folder =
        m_registry.readText(QStringLiteral("HKLM"), QLatin1String(kHelpRegistrationKey), name);
    if (folder) {
        m_regFileName = name;
        m_regFilePath = *folder;
        QString path = m_regFilePath + QLatin1Char('\\') + m_regFileName;
        // This path always contains a backslash, so EnsureFileExists goes straight to the file
        // check and does not call back into this method.
        if (EnsureFileExists(path)) m_regFileExists = true;
    } else {
        m_regFileName.clear();
        m_regFilePath.clear();
    }
    return false;
}

quintptr HTMLHelp::HHWndHandle() const {
    // Zero means that nothing has been displayed yet or that the last display call failed.
    if (m_wndHandle == 0) warning(QStringLiteral("No HTML Help window handle to retrieve."));
    return m_wndHandle;
}

QString HTMLHelp::HHSetHelpFile(int selection) const {
    if (selection == 1) return appDataPath() + QStringLiteral("/Library.chm");
    if (selection == 2) return QStringLiteral("Library.txt");
    return QString();
}

// ---------------------------------------------------------------- display

bool HTMLHelp::prepareDisplay(QWidget* callingForm, QWidget*& owner) {
    // Every display method passes through here first. The extension is tested before the disk, and
    // the second check may turn CHMFile into a full path that later calls then reuse.
    if (!CheckHelpFileName(CHMFile)) return false;
    if (!EnsureFileExists(CHMFile)) return false;
    // The calling form becomes the owner only when help is to stay above it; otherwise the viewer
    // gets none.
    owner = HHShowOnTop ? callingForm : nullptr;
    return true;
}

// Adds the window name in the viewer's own notation: "Library.chm" and "main" give
// "Library.chm>main". A name made of spaces counts as none.
QString HTMLHelp::target() const {
    return holdsMoreThanSpaces(HHWindow) ? CHMFile + QLatin1Char('>') + HHWindow : CHMFile;
}

// Keyword and ALink lookups carry the window name in this data, which is why their callers pass
// plain CHMFile and not target().
HelpCallData HTMLHelp::linkData(const QString& keywords) const {
    HelpCallData d;
    d.keywords = keywords;
    d.url = orNull(HHDefaultURL);
    d.messageText = orNull(HHMsgText);
    d.messageTitle = orNull(HHMsgTitle);
    if (holdsMoreThanSpaces(HHWindow)) d.window = HHWindow;
    return d;
}

void HTMLHelp::HHDisplayTopicURL(QWidget* callingForm) {
    QWidget* owner = nullptr;
    if (!prepareDisplay(callingForm, owner)) return;
    HelpCallData d;
    d.topic = HHTopicURL;
    // The result replaces the previous handle even when it is 0, so HHWndHandle speaks for the
    // latest call only.
    m_wndHandle = callViewer(owner, target(), HH_DISPLAY_TOPIC, d);
}

void HTMLHelp::HHDisplayTopicID(QWidget* callingForm) {
    QWidget* owner = nullptr;
    if (!prepareDisplay(callingForm, owner)) return;
    HelpCallData d;
    d.number = HHTopicID;
    m_wndHandle = callViewer(owner, target(), HH_HELP_CONTEXT, d);
}

void HTMLHelp::HHDisplaySearch(QWidget* callingForm) {
    QWidget* owner = nullptr;
    if (!prepareDisplay(callingForm, owner)) return;
    HelpCallData d;
    d.searchExecute = true;
    m_wndHandle = callViewer(owner, target(), HH_DISPLAY_SEARCH, d);
}

void HTMLHelp::HHDisplayIndex(QWidget* callingForm) {
    QWidget* owner = nullptr;
    if (!prepareDisplay(callingForm, owner)) return;
    m_wndHandle = callViewer(owner, target(), HH_DISPLAY_INDEX, HelpCallData());
}

void HTMLHelp::HHDisplayContents(QWidget* callingForm) {
    QWidget* owner = nullptr;
    if (!prepareDisplay(callingForm, owner)) return;
    m_wndHandle = callViewer(owner, target(), HH_DISPLAY_TOC, HelpCallData());
}

void HTMLHelp::HHDisplayKeyword(QWidget* callingForm) {
    QWidget* owner = nullptr;
    if (!prepareDisplay(callingForm, owner)) return;
    // The file is opened first because a keyword lookup works in a help window that already
    // exists. The handle of the lookup then replaces the one from this call.
    m_wndHandle = callViewer(owner, CHMFile, HH_DISPLAY_TOPIC, HelpCallData());
    m_wndHandle = callViewer(owner, CHMFile, HH_KEYWORD_LOOKUP, linkData(HHKeyword));
}

void HTMLHelp::HHDisplayALink(QWidget* callingForm) {
    QWidget* owner = nullptr;
    if (!prepareDisplay(callingForm, owner)) return;
    m_wndHandle = callViewer(owner, CHMFile, HH_ALINK_LOOKUP, linkData(HHALink));
}

void HTMLHelp::HHDisplayPopup(QWidget* callingForm) {
    // Type 0 means no pop-up. Type 1 takes its text from a text file inside the help file, type 2
    // from stringResource by number and type 4 from HHPopupText. Only type 1 needs the help file
    // itself, so only that type checks it.
    if (HHPopupType == 0) return;
    if (HHPopupType == 1 && (!CheckHelpFileName(CHMFile) || !EnsureFileExists(CHMFile))) return;
    HelpCallData d;
    d.position = QCursor::pos();
    if (HHPopupType == 2) {
        // Without a stringResource function the text is empty, and the viewer is still called with
        // it.
        d.popupText = stringResource ? stringResource(HHPopupID) : QString();
    } else if (HHPopupType == 4) {
        if (HHPopupText.isEmpty()) return;
        d.popupText = HHPopupText;
    } else {
        d.popupId = HHPopupID;
    }
    d.textColour = HHPopupCustomColors ? HHPopupCustomTextColor : HHPopupTextColor;
    d.backColour = HHPopupCustomColors ? HHPopupCustomBackColor : HHPopupBackColor;
    // The defaults are written into the members, not just into this call's data.
    if (HHPopupTextFont.isEmpty()) HHPopupTextFont = QStringLiteral("Arial");
    if (HHPopupTextSize.isEmpty()) HHPopupTextSize = QStringLiteral("10");
    // The viewer takes the font as one line of text: 10 point Arial in bold and underlined becomes
    // "Arial, 10, ascii, Bold Underline".
    d.font = HHPopupTextFont + QStringLiteral(", ") + HHPopupTextSize + QStringLiteral(", ascii, ") +
             (HHPopupTextBold ? QStringLiteral("Bold ") : QString()) +
             (HHPopupTextItalic ? QStringLiteral("Italic ") : QString()) +
             (HHPopupTextUnderline ? QStringLiteral("Underline") : QString());
    if (HHPopupType == 1) {
        if (!CheckPopupFileName(HHPopupFile)) return;
        // The help file and the text file in it are joined by "::/", as in
        // "Library.chm::/Popups.txt".
        callViewer(callingForm, CHMFile + QStringLiteral("::/") + HHPopupFile, HH_DISPLAY_TEXT_POPUP, d);
    } else if (HHPopupType == 2 || HHPopupType == 4) {
        d.hasFile = false;
        callViewer(callingForm, QString(), HH_DISPLAY_TEXT_POPUP, d);
    } else {
        return;
    }
    // Colours, font and styles last for one pop-up, so they have to be set again before the next.
    // The early returns above skip this reset, and HHPopupCustomColors, the type and the text keep
    // their values.
    HHPopupTextColor = HHPopupBackColor = HHPopupCustomTextColor = HHPopupCustomBackColor = 0;
    HHPopupTextFont = QStringLiteral("Arial");
    HHPopupTextSize = QStringLiteral("10");
    HHPopupTextBold = HHPopupTextItalic = HHPopupTextUnderline = false;
}

void HTMLHelp::HHClose() {
    callViewer(nullptr, QString(), HH_CLOSE_ALL, HelpCallData());
}

void HTMLHelp::HHInvokeWhatsThisHelp(QWidget* callingForm) {
    // The form only decides whether the mode starts; the mode itself holds for the whole
    // application.
    if (callingForm) QWhatsThis::enterWhatsThisMode();
}

void HTMLHelp::HHDeleteJumpURLSysMenu(quintptr) {}

// ---------------------------------------------------------------- registration

void HTMLHelp::HHRegister(QString& file) {
    if (file.isEmpty()) return;
    // Tested before the lookup because HHCheckRegistry turns back on such a name and would leave
    // the result of an earlier lookup in m_regFileName.
    if (!CheckHelpFileName(file)) return;
    HHCheckRegistry(file);
    if (!m_regFileName.isEmpty()) {
        information(QStringLiteral("The file ") + file + QStringLiteral(" is already registered.  ") +
                    QStringLiteral("HHRegister will not be run as no action need be taken."));
        return;
    }
    // The folder is what gets registered, so a bare name has nothing to store.
    if (!hasFolder(file)) {
        warning(QStringLiteral("Cannot register ") + file +
                QStringLiteral(" without having a supplied path.\""));
        return;
    }
    if (!EnsureFileExists(file)) return;
    const int slash = lastSeparator(file);
    // The folder keeps its last separator, since EnsureFileExists joins folder and name with
    // nothing between them. "C:\Help\Library.chm" is split into "C:\Help\" and "Library.chm", and
    // the caller's string is left holding the bare name.
    const QString folder = file.left(slash + 1);
    file = file.mid(slash + 1);
    const QString hklm = QStringLiteral("HKLM");
    const QString key = QLatin1String(kHelpRegistrationKey);
    // The key has to be there before a value can be written under it.
    if (!m_registry.createKey(hklm, key)) {
        warning(QStringLiteral("HTML Help Class: HHRegister Error"));
        return;
    }
    if (!m_registry.setText(hklm, key, file, folder)) HHCheckRegistry(file);
}

void HTMLHelp::HHUnRegister(QString& file) {
    if (file.isEmpty()) return;
    if (!CheckHelpFileName(file)) return;
    HHCheckRegistry(file);
    if (m_regFileName.isEmpty()) {
        information(QStringLiteral("The file ") + file + QStringLiteral(" is not registered.  ") +
                    QStringLiteral("HHUnRegister will not be run as no action need be taken."));
        return;
    }
    // The value is stored under the bare name, so the folder is dropped, in the caller's string
    // too.
    file = afterLastBackslash(file);
    m_registry.deleteValue(QStringLiteral("HKLM"), QLatin1String(kHelpRegistrationKey), file);
    // Looks the file up again so that the m_reg members no longer describe the registration just
    // removed.
    HHCheckRegistry(file);
}

// ---------------------------------------------------------------- viewer checks

bool HTMLHelp::HHInstalled() const {
    // Tests only that the registry key is there, not that the viewer's file is.
    return m_registry.keyExists(QStringLiteral("HKLM"), QLatin1String(kViewerInstalledKey));
}

QString HTMLHelp::FileVersionText(const QString&) {
    return QString();
}

void HTMLHelp::ReadViewerVersion() {
    // The registry gives the path of the control, and the version is read from the file found
    // there. If either step fails a message is shown and m_hhVersion keeps what it held.
    const std::optional<QString> path =
        m_registry.readText(QStringLiteral("HKCR"), QLatin1String(kViewerKey), {});
    if (!path) {
        stop(QStringLiteral("Hhctrl.ocx is not registered.  ") + QStringLiteral("Please install HTML Help."));
        return;
    }
    if (QFileInfo(nativePath(*path)).isFile()) {
        m_hhVersion = FileVersionText(*path);
    } else {
        stop(QStringLiteral("Hhctrl.ocx is not in its registered location.  ") +
             QStringLiteral("Please reinstall HTML Help."));
    }
}

void HTMLHelp::ReadBrowserVersion() {
    // Works as the viewer check does, with the browser's key and m_ieVersion.
    const std::optional<QString> path =
        m_registry.readText(QStringLiteral("HKCR"), QLatin1String(kBrowserKey), {});
    if (!path) {
        stop(QStringLiteral("Shdocvw.dll is not registered.  ") +
             QStringLiteral("Please install Internet Explorer."));
        return;
    }
    if (QFileInfo(nativePath(*path)).isFile()) {
        m_ieVersion = FileVersionText(*path);
    } else {
        stop(QStringLiteral("Internet Explorer is not in its registered location.  ") +
             QStringLiteral("Please reinstall Internet Explorer."));
    }
}

void HTMLHelp::ViewerFriendlyName() {
    // Reads the version only when none is held, so a version already found, or set to "unknown",
    // is named as it stands.
    if (m_hhVersion.isEmpty()) ReadViewerVersion();
    m_hhFriendlyName = viewerReleaseName(m_hhVersion);
}

void HTMLHelp::BrowserFriendlyName() {
    if (m_ieVersion.isEmpty()) ReadBrowserVersion();
    m_ieFriendlyName = browserReleaseName(m_ieVersion);
}

QString HTMLHelp::HHVersion() {
    // Looks the version up afresh on every call, unlike HHFriendlyName, which is content with the
    // one it holds.
    ReadViewerVersion();
    return m_hhVersion;
}

QString HTMLHelp::IEVersion() {
    ReadBrowserVersion();
    return m_ieVersion;
}

QString HTMLHelp::HHFriendlyName() {
    ViewerFriendlyName();
    return m_hhFriendlyName;
}

QString HTMLHelp::IEFriendlyName() {
    BrowserFriendlyName();
    return m_ieFriendlyName;
}

bool HTMLHelp::HHVerifyMinConfig(int minHHVersion, int minIEVersion) {
    // Both versions are read before anything is compared, so each missing component gets its own
    // message.
    ReadViewerVersion();
    ReadBrowserVersion();
    bool viewer = false, browser = false;
    // A minimum that the table does not know gives no value; the check then fails and the version
    // becomes "unknown". The browser is treated the same way below.
    if (const auto minimum = minimumViewerVersion(minHHVersion))
        viewer = versionAtLeast(m_hhVersion, *minimum);
    else
        m_hhVersion = QStringLiteral("unknown");
    if (const auto minimum = minimumBrowserVersion(minIEVersion))
        browser = versionAtLeast(m_ieVersion, *minimum);
    else
        m_ieVersion = QStringLiteral("unknown");
    // The names come last so that they match the versions as the checks left them. Since "unknown"
    // is not empty, it does not cause another read.
    ViewerFriendlyName();
    BrowserFriendlyName();
    return viewer && browser;
}

} // namespace cvn::tools
