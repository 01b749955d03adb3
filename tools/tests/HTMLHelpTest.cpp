#include "tools/ui/HTMLHelp.h"
#include "common/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::tools;

namespace {

struct Call {
    QWidget* owner;
    QString file;
    int command;
    HelpCallData data;
};

class HelpWrapper : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        chm = dir.filePath("Help.CHM");
        QFile f(chm);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ITSF");
        f.close();
        setHelpViewer([this](QWidget* owner, const QString& file, int command, const HelpCallData& d) {
            calls.push_back({owner, file, command, d});
            return quintptr(100 + calls.size());
        });
        setMsgBoxAnswerer([](const MsgBoxCall&) { return vbOK; });
        clearMsgBoxLog();
    }
    void TearDown() override {
        setHelpViewer({});
        setMsgBoxAnswerer({});
    }
    HTMLHelp help() { return HTMLHelp(HelpRegistry(dir.filePath("registry.ini"))); }
    static QStringList messages() {
        QStringList out;
        for (const MsgBoxCall& c : msgBoxLog()) {
            EXPECT_EQ(c.title, "HTML Help Class");
            out << c.text;
        }
        return out;
    }

    QTemporaryDir dir;
    QString chm;
    std::vector<Call> calls;
    QWidget form;
};

TEST_F(HelpWrapper, DisplaysCheckTheFileAndTargetTheWindowType) {
    HTMLHelp h = help();
    h.CHMFile = dir.filePath("Help.htm");
    h.HHDisplayContents(&form);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(messages(), QStringList{h.CHMFile + " is not a valid HTML Help file."});

    clearMsgBoxLog();
    h.CHMFile = chm; // upper-case extension passes
    h.HHWindow = "   ";
    h.HHDisplayIndex(&form);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, chm) << "spaces name no window type";
    EXPECT_EQ(calls[0].command, HH_DISPLAY_INDEX);
    EXPECT_EQ(calls[0].owner, nullptr) << "not on top: no owner";
    EXPECT_EQ(h.HHWndHandle(), 101u);

    h.HHWindow = "main";
    h.HHShowOnTop = true;
    h.HHTopicID = 42;
    h.HHDisplayTopicID(&form);
    EXPECT_EQ(calls[1].file, chm + ">main");
    EXPECT_EQ(calls[1].command, HH_HELP_CONTEXT);
    EXPECT_EQ(calls[1].data.number, 42);
    EXPECT_EQ(calls[1].owner, &form);

    // The keyword lookup opens the file first, then looks up with null texts.
    h.HHWindow.clear();
    h.HHKeyword = "loops";
    h.HHDisplayKeyword(&form);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].command, HH_DISPLAY_TOPIC);
    EXPECT_EQ(calls[3].command, HH_KEYWORD_LOOKUP);
    EXPECT_EQ(calls[3].data.keywords, "loops");
    EXPECT_FALSE(calls[3].data.url || calls[3].data.messageText || calls[3].data.messageTitle);
    EXPECT_EQ(h.HHWndHandle(), 104u);
    h.HHClose();
    EXPECT_EQ(calls.back().command, HH_CLOSE_ALL);
    EXPECT_EQ(h.HHWndHandle(), 104u) << "closing keeps the last handle";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(HelpWrapper, AFileWithoutFolderIsFoundThroughTheRegistryOrTheCurrentFolder) {
    HTMLHelp h = help();
    EXPECT_EQ(h.HHWndHandle(), 0u);
    EXPECT_EQ(messages(), QStringList{"No HTML Help window handle to retrieve."});
    clearMsgBoxLog();

    // Not registered: the current folder.
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QString name = "Help.CHM";
    EXPECT_TRUE(h.EnsureFileExists(name));
    EXPECT_EQ(name, QDir::currentPath() + "/Help.CHM");
    QDir::setCurrent(old);

    // Registered with its folder.
    QString full = chm;
    h.HHRegister(full);
    EXPECT_EQ(full, "Help.CHM") << "the caller's text keeps the name";
    EXPECT_TRUE(h.HHRegFileName().isEmpty()) << "not refreshed after a successful write";
    name = "Help.CHM";
    EXPECT_TRUE(h.EnsureFileExists(name));
    EXPECT_EQ(name, dir.path() + "/Help.CHM");
    EXPECT_TRUE(h.HHRegFileExists());

    // Registering it again, or a name without folder, writes nothing.
    full = chm;
    h.HHRegister(full);
    QString bare = "Other.chm";
    h.HHRegister(bare);
    EXPECT_EQ(messages(), (QStringList{"The file " + chm + " is already registered.  " +
                                           "HHRegister will not be run as no action need be taken.",
                                       "Cannot register Other.chm without having a supplied path.\""}));

    // Unregistering removes the value and the lookup shows it.
    full = chm;
    h.HHUnRegister(full);
    EXPECT_TRUE(h.HHRegFileName().isEmpty());
    EXPECT_TRUE(h.HHRegFilePath().isEmpty());
    EXPECT_FALSE(h.HHRegFileExists());
    clearMsgBoxLog();
    full = chm;
    h.HHUnRegister(full);
    EXPECT_EQ(messages(), QStringList{"The file " + chm + " is not registered.  " +
                                      "HHUnRegister will not be run as no action need be taken."});

    // A missing file says so and opens nothing.
    clearMsgBoxLog();
    h.CHMFile = dir.filePath("Gone.chm");
    h.HHDisplayTopicURL(&form);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(messages(),
              QStringList{"The file " + h.CHMFile + " does not exist.\n" +
                          "Please make sure the correct path and file name have been specified."});
    EXPECT_EQ(h.HHSetHelpFile(2), "Library.txt");
    EXPECT_EQ(h.HHSetHelpFile(3), "");
}

TEST_F(HelpWrapper, PopupsBuildTheirFontAndResetTheStyling) {
    HTMLHelp h = help();
    h.HHPopupType = 4; // literal text, but none given: nothing, colours kept
    h.HHPopupTextColor = 255;
    h.HHDisplayPopup(&form);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(h.HHPopupTextColor, 255);

    h.HHPopupType = 3; // no such source: defaults set, nothing shown
    h.HHDisplayPopup(&form);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(h.HHPopupTextFont, "Arial");
    EXPECT_EQ(h.HHPopupTextSize, "10");

    h.HHPopupType = 4;
    h.HHPopupText = "Borehole spacing";
    h.HHPopupTextBold = h.HHPopupTextItalic = h.HHPopupTextUnderline = true;
    h.HHPopupCustomColors = true;
    h.HHPopupCustomTextColor = 0x0000FF;
    h.HHPopupCustomBackColor = 0xFFFFFF;
    h.HHDisplayPopup(&form);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].command, HH_DISPLAY_TEXT_POPUP);
    EXPECT_FALSE(calls[0].data.hasFile);
    EXPECT_EQ(calls[0].owner, &form);
    EXPECT_EQ(calls[0].data.popupText, "Borehole spacing");
    EXPECT_EQ(calls[0].data.font, "Arial, 10, ascii, Bold Italic Underline");
    EXPECT_EQ(calls[0].data.textColour, 0x0000FF);
    EXPECT_EQ(calls[0].data.backColour, 0xFFFFFF);
    EXPECT_FALSE(h.HHPopupTextBold || h.HHPopupTextItalic || h.HHPopupTextUnderline);
    EXPECT_EQ(h.HHPopupCustomTextColor, 0);
    EXPECT_TRUE(h.HHPopupCustomColors) << "kept";

    // From a text file inside the help file: it must be a .txt.
    h.HHPopupType = 1;
    h.CHMFile = chm;
    h.HHPopupFile = "popups.htm";
    h.HHDisplayPopup(&form);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(
        messages(),
        QStringList{"The file specified as the text popup source, 'popups.htm', is not a valid popup file."});
    h.HHPopupFile = "popups.txt";
    h.HHPopupID = 7;
    h.HHDisplayPopup(&form);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].file, chm + "::/popups.txt");
    EXPECT_EQ(calls[1].data.popupId, 7);
}

TEST_F(HelpWrapper, ViewerChecksReportWhatIsMissing) {
    HTMLHelp h = help();
    EXPECT_FALSE(h.HHInstalled());
    EXPECT_FALSE(h.HHVerifyMinConfig(27, 256));
    EXPECT_EQ(h.HHFriendlyName(), "unknown");
    EXPECT_EQ(messages().first(), "Hhctrl.ocx is not registered.  Please install HTML Help.");
    EXPECT_TRUE(messages().contains("Shdocvw.dll is not registered.  Please install Internet Explorer."));

    HelpRegistry r(dir.filePath("registry.ini"));
    r.setText("HKCR", kViewerKey, "", dir.filePath("gone.ocx"));
    r.createKey("HKLM", kViewerInstalledKey);
    clearMsgBoxLog();
    EXPECT_TRUE(h.HHInstalled());
    h.HHVersion();
    EXPECT_EQ(messages(),
              QStringList{"Hhctrl.ocx is not in its registered location.  Please reinstall HTML Help."});
}

} // namespace
