#pragma once
// The Type of Transfer dialog: one question with two answers, left in the
// main window's TransferOption (0 the first answer, 1 the second, 100
// cancelled). As built it asks "Transfer to which loads?" with Cooling and
// Heating; a caller may re-caption the prompt and the answers before showing it.

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cvn {

class frmTransferOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmTransferOptions(QWidget* parent = nullptr);
    ~frmTransferOptions() override;

    QLabel* lblTransferSelect(int index) const;
    QRadioButton* optMode(int index) const;

    // Where the dialog places itself over the main window's client area (pixels).
    static QPoint formPosition(const QRect& clientArea);

    // Shows the dialog modally (after customize, when given) and returns TransferOption.
    static int ask(QWidget* parent, const std::function<void(frmTransferOptions&)>& customize = {});
    // The two questions of the loads windows' hours transfer. Which window to
    // transfer from when both the Import Loads window and the hours
    // calculator are open (the answers recaptioned in plain black: 0 the
    // calculator, 1 the import window, 100 cancelled); and which loads take
    // the calculator's hours (false: cancelled).
    static int askHoursSource(QWidget* parent);
    static bool askHoursMode(QWidget* parent);

public slots:
    void cmdSelect_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    QGroupBox* m_fraTransferOption;
    QLabel* m_lblTransferSelect;
    QRadioButton* m_optMode[2];
    QPushButton* m_cmdSelect;
    QPushButton* m_cmdCancel;
    bool m_unloaded = false;
};

} // namespace cvn
