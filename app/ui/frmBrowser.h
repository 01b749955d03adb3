#pragma once
// The browser window: one page (a local HTML table or help page) in a child
// window of the main window, with Back and Forward buttons and an address
// box. Every opener creates its own window; the window is not counted among
// the tool windows. Addresses on the web open in the user's web browser.

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QTextBrowser;
class QToolBar;
class QAction;
class QUrl;

namespace cvn {

class frmBrowser : public QWidget {
    Q_OBJECT
public:
    explicit frmBrowser(QWidget* parent = nullptr);

    // The address the window shows when it loads: a file path or a web address.
    QString StartingAddress;

    // Shows StartingAddress: puts it in the address box and navigates there.
    void Form_Load();
    // Goes to an address typed or chosen in the address box.
    void Navigate(const QString& address);

    // The main window's reaction to the window becoming active (it disables
    // File > Save, Save As, Print Report(s), Print Setup and buttons 3 and 4).
    std::function<void()> onActivate;
    void Form_Activate();

    QTextBrowser* browser() const { return brwWebBrowser; }

private:
    void updateCaption();
    void showMissingPage(const QString& address);

    QToolBar* tbToolBar;
    QAction *m_back, *m_forward;
    QWidget* picAddress;
    QLabel* lblAddress;
    QComboBox* cboAddress;
    QTextBrowser* brwWebBrowser;
};

} // namespace cvn
