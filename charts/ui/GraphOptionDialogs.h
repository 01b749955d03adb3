#pragma once
// The graph option dialogs and the main window's routines that show them:
// which kind of result data file an import reads (monthly or hourly), and
// whether a print or a save acts on the graph on show or on all graphs. The
// choice reaches the chart window through its GraphOptionTarget members.

#include "common/ui/Printers.h"
#include "contracts/core/GraphOptions.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QGroupBox;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace cvn {

class ChartHost;

// The window names that answer: "frmEcGraph2D" for imports; it and
// "frmEcGraph2DTC", "frmEcGraphLoads", "frmEcGraphHybrid", "frmEcGraphFinance"
// for print and save.
bool acceptsGraphImport(const QString& formName);
bool acceptsGraphPrint(const QString& formName);

// The main window's routines. target: the window whose button asked (its
// buttons pass themselves); none means the main window's active child window.
// A window of another kind makes them do nothing.
void Graph2DOptions(ChartHost& host, QWidget* target = nullptr);
void Graph2DPrintOptions(ChartHost& host, QWidget* target = nullptr);
void Graph2DSaveOptions(ChartHost& host, QWidget* target = nullptr);

// The two dialogs share their layout: a frame with two option buttons, OK and Cancel.
class GraphOptionDialog : public QDialog {
    Q_OBJECT
public:
    std::array<QRadioButton*, 2> options{};
    QGroupBox* frame = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    GraphOptionDialog(ChartHost& host, const QString& targetName, QWidget* parent);
    // Builds the texts and selects the current choice, then writes 100.
    void Form_Load(int frameLeftTwips, const QString& frameName, const QString& optionName, int captionId,
                   int frameId, int option0Id, int option1Id);
    virtual int member() const = 0;
    virtual void setMember(int value) = 0;
    virtual bool targetAccepted() const = 0;

    ChartHost& m_host;
    QString m_target;
};

// frmGraph2DSelectOptions: Monthly Data or Hourly Data.
class frmGraph2DSelectOptions : public GraphOptionDialog {
    Q_OBJECT
public:
    frmGraph2DSelectOptions(ChartHost& host, const QString& targetName, QWidget* parent = nullptr);

protected:
    int member() const override;
    void setMember(int value) override;
    bool targetAccepted() const override { return acceptsGraphImport(m_target); }
};

// frmGraph2DPrintOptions: the graph on show or all graphs, in print or save texts.
class frmGraph2DPrintOptions : public GraphOptionDialog {
    Q_OBJECT
public:
    frmGraph2DPrintOptions(ChartHost& host, const QString& targetName, QWidget* parent = nullptr);

protected:
    int member() const override;
    void setMember(int value) override;
    bool targetAccepted() const override { return acceptsGraphPrint(m_target); }
};

// Tests: answer the option dialogs (the function sets the options and clicks
// OK or Cancel on the dialog). Without one, a test run closes each dialog as
// its close box does (a cancel).
using OptionDialogAnswerer = std::function<void(GraphOptionDialog&)>;
void setOptionDialogAnswerer(OptionDialogAnswerer answerer);

} // namespace cvn
