#pragma once
// A wrapper around a compiled-help (.chm) viewer: topics by path or number,
// contents, index and search panes, keyword and link lookups, text pop-ups,
// closing every help window, What's This mode; registering help files and
// checking the installed viewer and browser control. Before it opens
// anything it makes sure the help file is a .chm file that exists, and it
// says in its own message boxes ("HTML Help Class") what went wrong.
//
// The viewer is a function the caller may replace; the default one hands the
// help file to the desktop's handler for .chm files and shows text pop-ups
// as tool tips. The registry is tools/core/HelpRegistry. No window of the
// program uses the class yet.

#include "tools/core/HelpRegistry.h"

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace cvn::tools {

// The viewer's commands.
enum HelpCommand {
    HH_DISPLAY_TOPIC = 0,
    HH_DISPLAY_TOC = 1,
    HH_DISPLAY_INDEX = 2,
    HH_DISPLAY_SEARCH = 3,
    HH_KEYWORD_LOOKUP = 13,
    HH_DISPLAY_TEXT_POPUP = 14,
    HH_HELP_CONTEXT = 15,
    HH_CLOSE_ALL = 18,
    HH_ALINK_LOOKUP = 19,
};

// What a viewer call carries besides owner, file and command.
struct HelpCallData {
    QString topic;   // HH_DISPLAY_TOPIC with a topic path
    long number = 0; // HH_HELP_CONTEXT: the topic number; HH_DISPLAY_TOPIC without topic: 0
    // HH_FTS_QUERY (search).
    bool searchExecute = false;
    // HH_AKLINK (keyword and link lookups); absent texts are null pointers.
    QString keywords;
    std::optional<QString> url, messageText, messageTitle, window;
    // HH_POPUP.
    QPoint position;
    QString popupText;   // string resource or literal text
    long popupId = 0;    // topic number in the text file, 0 otherwise
    long textColour = 0; // Windows colour values
    long backColour = 0;
    QString font;        // "Arial, 10, ascii, Bold Italic Underline"
    bool hasFile = true; // false: no file (pop-ups of types 2 and 4)
};

// A viewer: returns the help window's handle, 0 when none opened.
using HelpViewer =
    std::function<quintptr(QWidget* owner, const QString& file, int command, const HelpCallData&)>;
// The viewer every HTMLHelp uses; an empty function puts the default back.
void setHelpViewer(HelpViewer viewer);

class HTMLHelp {
public:
    explicit HTMLHelp(HelpRegistry registry = HelpRegistry());

    // ---- Properties ----
    QString CHMFile;
    QString HHWindow;
    QString HHTopicURL;
    long HHTopicID = 0;
    QString HHKeyword;
    QString HHALink;
    QString HHDefaultURL;
    QString HHMsgText;
    QString HHMsgTitle;
    bool HHShowOnTop = false;
    int HHPopupType = 0;
    QString HHPopupFile;
    long HHPopupID = 0;
    QString HHPopupText;
    long HHPopupTextColor = 0, HHPopupBackColor = 0;
    long HHPopupCustomTextColor = 0, HHPopupCustomBackColor = 0;
    bool HHPopupCustomColors = false;
    QString HHPopupTextFont;
    QString HHPopupTextSize;
    bool HHPopupTextBold = false, HHPopupTextItalic = false, HHPopupTextUnderline = false;
    // A string resource of the program for type 2 pop-ups (the program ships
    // no such table: an unknown number gives an empty text).
    std::function<QString(long)> stringResource;

    const QString& HHRegFileName() const { return m_regFileName; }
    const QString& HHRegFilePath() const { return m_regFilePath; }
    bool HHRegFileExists() const { return m_regFileExists; }
    // The handle of the last display; 0 (after a warning) before there was one.
    quintptr HHWndHandle() const;

    // ---- Display ----
    void HHDisplayTopicURL(QWidget* callingForm);
    void HHDisplayTopicID(QWidget* callingForm);
    void HHDisplaySearch(QWidget* callingForm);
    void HHDisplayKeyword(QWidget* callingForm);
    void HHDisplayIndex(QWidget* callingForm);
    void HHDisplayContents(QWidget* callingForm);
    void HHDisplayALink(QWidget* callingForm);
    void HHDisplayPopup(QWidget* callingForm);
    void HHClose();
    void HHInvokeWhatsThisHelp(QWidget* callingForm);
    // Windows here have no system menu with a jump command: nothing to remove.
    void HHDeleteJumpURLSysMenu(quintptr helpWindow);

    // ---- Files and registration ----
    bool EnsureFileExists(QString& fileToFind);
    bool HHCheckRegistry(const QString& fileToCheck); // always false; see the HHReg properties
    void HHRegister(QString& fileToRegister);
    void HHUnRegister(QString& fileToUnRegister);
    QString HHSetHelpFile(int selection) const;

    // ---- Viewer and browser ----
    bool HHInstalled() const;
    QString HHVersion();
    QString IEVersion();
    QString HHFriendlyName();
    QString IEFriendlyName();
    bool HHVerifyMinConfig(int minHHVersion, int minIEVersion);

    // The file version text of a file: empty here, where files carry no
    // version information.
    static QString FileVersionText(const QString& path);

private:
    bool CheckHelpFileName(const QString& name) const;
    bool CheckPopupFileName(const QString& name) const;
    bool prepareDisplay(QWidget* callingForm, QWidget*& owner);
    QString target() const;
    HelpCallData linkData(const QString& keywords) const;
    void ReadViewerVersion();
    void ReadBrowserVersion();
    void ViewerFriendlyName();
    void BrowserFriendlyName();

    HelpRegistry m_registry;
    QString m_regFileName, m_regFilePath;
    bool m_regFileExists = false;
    quintptr m_wndHandle = 0;
    QString m_hhVersion, m_ieVersion, m_hhFriendlyName, m_ieFriendlyName;
};

} // namespace cvn::tools
