#pragma once
// The Information tab of a design window: project and client data, the
// designer's name, phone and e-mail, the two dates and the comments. Every
// edit is written straight into the window's project information.

#include "contracts/core/ProjectInformation.h"

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace cvn {

class BHInformationTab : public QWidget {
    Q_OBJECT
public:
    BHInformationTab(ProjectInfo& info, QWidget* parent = nullptr);

    // Captions from the resource texts, then every value into its control.
    void SetInformationTabCaptions();

    QGroupBox* INTitleFrame = nullptr;
    QLabel* BHTitleLabel17 = nullptr; // objectName "BHTitleLabel_17"
    QLineEdit* INProjectNameText = nullptr;
    QLineEdit* INDesignerNameText = nullptr;
    QLineEdit* INDesignerPhoneText = nullptr;
    QLineEdit* INDesignerEmailText = nullptr;
    QDateEdit* INDateDTPicker = nullptr;
    QDateEdit* INStartDateDTPicker = nullptr;
    QLineEdit* INClientNameText = nullptr;
    QLineEdit* INAddressLine1Text = nullptr;
    QLineEdit* INAddressLine2Text = nullptr;
    QLineEdit* INCityText = nullptr;
    QLineEdit* INStateText = nullptr;
    QLineEdit* INZipText = nullptr;
    QLineEdit* INPhoneText = nullptr;
    QLineEdit* INFaxText = nullptr;
    QLineEdit* INEmailText = nullptr;
    QTextEdit* INCommentsRichTextBox = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProjectInfo& m_info;
    bool m_filling = false;
    QList<QLabel*> m_labels;
    QList<QWidget*> m_enterChain;
};

} // namespace cvn
