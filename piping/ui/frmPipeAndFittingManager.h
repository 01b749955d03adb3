#pragma once
// The pipe and fitting manager: a modal dialog that edits the two pipes and
// the fittings of one piping unit through the piping window's work copy.
// Every edit goes straight into the work lists; the opener writes them back
// into the unit when the dialog ends with OK (accepted) and drops them on
// Cancel.

#include "engineering/core/FittingList.h"
#include "piping/core/PipeAndFittingWork.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace cvn::piping {

class frmPipeAndFittingManager : public QDialog {
    Q_OBJECT
public:
    frmPipeAndFittingManager(PipeAndFittingWork& work, const FittingCatalogue& catalogue,
                             QWidget* parent = nullptr);

    int16_t unitType = 0; // kind of the unit edited (PipingUnitType)
    QString unitName;

    bool showingPipes() const { return m_showingPipes; }
    bool metric() const;

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    // The fill steps; Form_Load runs them once when the dialog is first shown.
    void Form_Load();
    void FillManagerLists();
    void ShowManagerLayout();
    void ShowManagerValues();

    // Handlers, public so that tests run them as the events would.
    void lblMode_Click(int i);
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PipeControls {
        QGroupBox* frame = nullptr;
        QLineEdit* txtPipeName = nullptr;
        QLineEdit* txtPipeLength = nullptr;
        QLineEdit* txtExtraPipeLength = nullptr;
        QComboBox* cbxPIPipeSize = nullptr;
        QComboBox* cbxPIPipeType = nullptr;
        QLabel* lblVolumeResult = nullptr;
        QLabel *lblPipeName = nullptr, *lblPipeLength = nullptr, *lblExtraPipeLength = nullptr;
        QLabel *lblSize = nullptr, *lblType = nullptr, *lblPipeVolume = nullptr;
    };
    struct FittingControls {
        QGroupBox* frame = nullptr;
        QComboBox* cbxFittingType = nullptr;
        QListWidget* lstFitting = nullptr;
        QPushButton* btnAddFitting = nullptr;
        QPushButton* btnDeleteFitting = nullptr;
        QLineEdit* txtFittingName = nullptr;
        QComboBox* cbxFIPipeType = nullptr;
        QComboBox* cbxFIPipeSize = nullptr;
        QLineEdit* txtEqvLength = nullptr;
        QLineEdit* txtVolume = nullptr;
        QLabel *lblFittingType = nullptr, *lblFittingName = nullptr, *lblPipeType = nullptr;
        QLabel *lblPipeSize = nullptr, *lblEqvLength = nullptr, *lblVolume = nullptr;
    };

    void buildPipeFrame(int p, QWidget* page);
    void buildFittingFrame(int c, QWidget* page);
    PipeFitting* selectedFitting(int c) const;
    QString categoryWord(int c) const;

    void pipeLengthChanged(int p, bool extra, const QString& text);
    void pipeLengthLeft(int p, bool extra);
    void pipeSizeChosen(int p);
    void pipeTypeChosen(int p);
    void fittingValueChanged(int c, bool volume, const QString& text);
    void fittingValueLeft(int c, bool volume);
    void fittingTypeChosen(int c);
    void fittingPipeChosen(int c, bool size);
    void addFitting(int c);
    void deleteFitting(int c);
    void refresh();
    void applyCatalogue(PipeFitting& fitting);
    // Text 15070: the catalogue does not cover the fitting.
    void showNotCovered();
    void setQuietly(QLineEdit* edit, const QString& text);

    PipeAndFittingWork& m_work;
    const FittingCatalogue& m_catalogue;
    bool m_loaded = false;
    bool isLoading = false;
    bool m_showingPipes = true;
    QLabel* lblPipingSectionName = nullptr;
    QLabel* lblPipeUnitNameSelected = nullptr;
    std::array<QLabel*, 2> lblMode{};
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QWidget* Picture1 = nullptr;
    QTabWidget* PFMTabs = nullptr;
    std::array<QLabel*, 3> lblFittingCategory{};
    QCheckBox* chkCopyToReturn = nullptr;
    std::array<PipeControls, 2> m_pipes;
    std::array<FittingControls, 3> m_fittings;
};

} // namespace cvn::piping
