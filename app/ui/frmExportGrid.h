#pragma once
// The design module selection dialog of the AutoCAD grid export: the open
// borehole design windows by caption, the last one preselected. OK (or a
// double click) leaves (0, slot of the chosen window) in the main window's
// GBDesignerIndex, Cancel (-1, -1); closing it otherwise leaves the pair as
// it was.

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace cvn {

namespace app {
struct WindowRegistry;
}

class frmExportGrid : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        int slot = 0;
        QString caption;
    };
    frmExportGrid(cvn::app::WindowRegistry& registry, const QList<Entry>& boreholeWindows, QWidget* parent);

    QListWidget* lstDesigns = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    cvn::app::WindowRegistry& m_registry;
    QList<Entry> m_entries;
    QGroupBox* fraDesign = nullptr;
    QLabel* lblSelect = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace cvn
