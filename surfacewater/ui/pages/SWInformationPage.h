#pragma once
// The Information page of the surface water window: the project, designer
// and client details and comments. They enter no calculation.

#include "surfacewater/ui/pages/SWPageSupport.h"

#include <utility>
#include <vector>

class QDateEdit;
class QTextEdit;

namespace cvn {

class SWInformationPage : public SWPage {
public:
    explicit SWInformationPage(SWPageContext& context, QWidget* parent = nullptr);

    void bindBoxes();
    void setCaptions();
    void showInformation();

    // ---- Controls (objectName = the name) ----
    QGroupBox* INTitleFrame = nullptr;
    QDateEdit* INDateDTPicker = nullptr;
    QDateEdit* INStartDateDTPicker = nullptr;
    QTextEdit* INCommentsRichTextBox = nullptr;

private:
    struct Caption {
        QLabel* label;
        int id;
        const char* english;
    };
    std::vector<std::pair<QLineEdit*, QString ProjectInfo::*>> m_infoBoxes;
    std::vector<Caption> m_captions;
};

} // namespace cvn
