#pragma once
// What a page of the finance window is handed by the window (FinancePageHost)
// and the helpers every page builds its controls with (FinancePage). A page
// lays out its controls in the window, shows the analysis in them and
// stores what is typed into the analysis; what another page or the window
// itself does, it asks of the host.

#include "common/core/Resources.h"
#include "finance/core/FinanceModel.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace cvn {
class NumericBox;
struct BoxConfig;
} // namespace cvn

namespace cvn::fin {

class FinancePageHost {
public:
    virtual ~FinancePageHost() = default;

    // The window: parent of every page's controls, where they are found by
    // name, and the context of their connections.
    virtual QWidget* pageWindow() = 0;
    // The analysis the pages show and store into.
    virtual FinanceModel& pageModel() = 0;
    // A caption and a box of the window, named; a box bound to the analysis.
    virtual QLabel* pageLabel(const QString& name, const QString& text) = 0;
    virtual QLineEdit* pageEdit(const QString& name) = 0;
    virtual NumericBox* pageBind(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                                 std::function<void(double)> set) = 0;
    virtual NumericBox* pageBox(const QString& objectName) const = 0;
    // The unit switch is on metric; the window has loaded.
    virtual bool pageMetric() const = 0;
    virtual bool pageLoaded() const = 0;
    // What one page's controls run on another page or the window.
    virtual void optLA_Click(int index) = 0;
    virtual void macrsCheck_Click() = 0;
    virtual void updCurrentSystem_Change(int index) = 0;
    virtual void ShowAltAnnualEnergy() = 0;
    // A help page of the program ("C02EmissionsRates", "WaterUsageRates").
    virtual void showHelpPage(const QString& page) = 0;
};

class FinancePage {
protected:
    explicit FinancePage(FinancePageHost& host) : m_host(host), m(host.pageModel()) {}
    ~FinancePage() = default;

    QWidget* window() const { return m_host.pageWindow(); }
    QLabel* lbl(const QString& name, const QString& text = QString()) { return m_host.pageLabel(name, text); }
    QLineEdit* edit(const QString& name) { return m_host.pageEdit(name); }
    NumericBox* bind(QLineEdit* e, const BoxConfig& config, std::function<double()> get,
                     std::function<void(double)> set) {
        return m_host.pageBind(e, config, std::move(get), std::move(set));
    }
    NumericBox* box(const QString& objectName) const { return m_host.pageBox(objectName); }
    template <typename T = QWidget> T* ctl(const QString& name) const {
        return m_host.pageWindow()->findChild<T*>(name);
    }
    QString T_(int id) const { return GetResourceText(id); }
    bool metric() const { return m_host.pageMetric(); }

    FinancePageHost& m_host;
    FinanceModel& m;
};

} // namespace cvn::fin
