#pragma once
// The builder window's Pre Manifold page: whether the system has a
// pre-manifold, its primary pipe and its runouts.

#include "builder/ui/BuilderPageKit.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace cvn {

class BuilderPreManifoldPage : public QWidget {
    Q_OBJECT
public:
    explicit BuilderPreManifoldPage(BuilderPageHooks& hooks);

    void SetPreManifoldTabbedPaneVariables();
    void SetPreManifoldTabbedPaneSwitchVariables();

private:
    bool metric() const { return h.metric(); }

    BuilderPageHooks& h;
    psb::BuilderModel& m_b;

    QCheckBox* m_usePreManifold = nullptr;
    QComboBox *m_preSize = nullptr, *m_preType = nullptr, *m_preRunoutSize = nullptr,
              *m_preRunoutType = nullptr;
    QList<NumericBox*> m_preBoxes;
};

} // namespace cvn
