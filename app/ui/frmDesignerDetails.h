#pragma once
// The Designer Information window: the user's company and contact data and
// the custom report logo, kept in the designer file cvndes.ini of the
// documents folder. The window reads the file when it opens and writes it,
// without asking, when it closes with a designer name, a company or a logo;
// a logo it closes with becomes the main window's report logo.

#include "app/core/DesignerFile.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn {

class Corvane;

class frmDesignerDetails : public QWidget {
    Q_OBJECT
public:
    explicit frmDesignerDetails(Corvane& mainWindow);

    // The values the window holds (what its boxes stored last).
    const cvn::app::DesignerData& values() const { return m_data; }
    // The window's size in twips and its place in a main window whose
    // client area is W x H twips: centred, then moved left by a tenth of W
    // and up by a fifth of H.
    static QPointF placement(double clientWidthTwips, double clientHeightTwips);

    // The logo file name, appended to the documents folder's Logos folder,
    // names an existing file.
    bool logoFileExists() const;

    std::array<QLineEdit*, cvn::app::DesignerValueCount> text{};
    std::array<QLabel*, cvn::app::DesignerValueCount> label{};
    QCheckBox* INUseExternalLogoFileCheck = nullptr;
    QLabel* INLogoFileNameLabel = nullptr;
    QLineEdit* INLogoFileNameText = nullptr;
    std::array<QPushButton*, 2> INLogoBrowseCommand{};
    QLabel* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClearForm = nullptr;

public slots:
    void INUseExternalLogoFileCheck_Click();
    void INLogoBrowseCommand_Click(int index);
    void cmdClearForm_Click();
    void cmdOK_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void readDesignerDetails();
    bool saveINIFile();
    QString logosFolder() const;
    void showLogo();
    void clearLogo();
    bool loadPicture(const QString& path);

    Corvane& m_main;
    cvn::app::DesignerData m_data;
    bool m_unloaded = false;
};

} // namespace cvn
