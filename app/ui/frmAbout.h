#pragma once
// The about window of Help > About: product picture and logos, product
// name, subtitle, version, copyright, maker line and the warning against
// unauthorised copying; with the product-address layout, the distributor's
// address block. OK closes it; System Info shows the system information.

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace cvn {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // onActivate runs each time the window becomes the active window (the
    // main window disables File > Save and Save As then).
    explicit frmAbout(QWidget* parent = nullptr, std::function<void()> onActivate = {});

    // Starts a system-information program of the desktop when one is
    // installed, else shows the system information the program can read
    // itself; "System Information Is Unavailable At This Time" when neither
    // works.
    void StartSysInfo();

protected:
    bool event(QEvent* e) override;

private:
    void Form_Load();
    QLabel* label(const char* name, int left, int top, int width, int height, const QFont& font);

    std::function<void()> m_onActivate;
    QLabel *AboutImage, *Image1, *distributorImage;
    QLabel *lblTitle, *lblTitle2, *lblVersion, *lblCopyright, *lblDeveloper, *lblDisclaimer;
    QLabel* lblCompany[5];
    QPushButton *cmdOK, *cmdSysInfo;
};

} // namespace cvn
