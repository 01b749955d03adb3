#pragma once
// The conductivity window's Project Information page: the project, designer
// and client details, the drill and test dates and the comments, stored as
// they are typed into the project details it is handed.

#include "conductivity/core/TestData.h"

#include <QObject>
#include <QString>
#include <array>
#include <utility>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace cvn {

class ConductivityInfoPane : public QObject {
public:
    // Builds the page's controls into page.
    ConductivityInfoPane(QWidget* page, conductivity::ProjectInfo& info, QObject* owner);

    // The captions, and the boxes showing the details held.
    void SetProjectInformationPaneVariables();

private:
    // A caption and the language library's text it shows (with a colon, or not).
    struct Caption {
        QLabel* label;
        int text;
        bool withColon;
    };

    conductivity::ProjectInfo& m_info;
    QLabel* m_title = nullptr;
    std::vector<Caption> m_captions;
    std::vector<std::pair<QLineEdit*, QString conductivity::ProjectInfo::*>> m_infoBoxes;
    QPlainTextEdit* m_comments = nullptr;
    std::array<QDateEdit*, 3> m_dates{};
};

} // namespace cvn
