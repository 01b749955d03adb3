#pragma once
// The choice of the design window whose values the finance window imports.

#include <QDialog>
#include <QStringList>
#include <functional>

class QListWidget;

namespace cvn::fin {

class frmFinanceImport : public QDialog {
    Q_OBJECT
public:
    explicit frmFinanceImport(const QStringList& captions, QWidget* parent = nullptr);

    QListWidget* lstFinanceDesignModule() const { return m_list; }
    // The list position chosen by OK (or a double click); -1 for Cancel.
    int chosen() const { return m_chosen; }
    void cmdOK_Click();
    void cmdCancel_Click();

    // Shows the dialog (the last entry selected) and returns the chosen
    // position, -1 when cancelled or closed.
    static int choose(QWidget* parent, const QStringList& captions);
    // Tests: answer the dialog instead of showing it.
    static std::function<void(frmFinanceImport&)>& answerer();

private:
    QListWidget* m_list = nullptr;
    int m_chosen = -1;
};

} // namespace cvn::fin
