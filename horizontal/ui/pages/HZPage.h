#pragma once
// What every page of the horizontal window has: the window's context, the
// design it shows and the window's settingUnits flag, and the rows of
// caption, input and unit most pages are laid out in.

#include <QWidget>

class QGridLayout;
class QLabel;

namespace cvn::hz {

struct HorizontalDesign;
class HZPageContext;

class HZPage : public QWidget {
protected:
    // objectName: the page's frame name in the window's layout ("FLFrame").
    HZPage(HZPageContext& context, const char* objectName);

    // A row's caption label and its unit label (nullptr without a unit).
    struct Row {
        QLabel* caption = nullptr;
        QLabel* unit = nullptr;
        void into(QLabel*& captionLabel, QLabel*& unitLabel) const {
            captionLabel = caption;
            unitLabel = unit;
        }
    };
    // Adds a row to grid at row (and counts it): a caption label, the input
    // and, with a unit name, a unit label.
    Row addRow(QGridLayout* grid, int& row, const char* captionName, int captionIndex, QWidget* input,
               const char* unitName = nullptr, int unitIndex = -1);

    HZPageContext& m_ctx;
    HorizontalDesign& m_d;
    bool& m_settingUnits;
};

} // namespace cvn::hz
