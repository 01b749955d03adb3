#pragma once
// The builder window's Pre Manifold page: whether the system has a
// pre-manifold, its primary pipe and its runouts.

#include "builder/ui/BuilderPageKit.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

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
    // The captions the page fills (objectName in the comment).
    struct Captions {
        QLabel* preManifoldInformation = nullptr;              // lblPreManifoldInformation
        QGroupBox* preManifoldPrimaryPipeParameters = nullptr; // frmPreManifoldPrimaryPipeParameters
        QLabel* preManifoldPipeSize = nullptr;                 // lblPreManifoldPipeSize
        QGroupBox* preManifoldRunoutParameters = nullptr;      // frmPreManifoldRunoutParameters
        QLabel* preManifoldRunoutPipeSize = nullptr;           // lblPreManifoldRunoutPipeSize
        QLabel* preManifoldSectionLength = nullptr;            // lblPreManifoldSectionLength
        QLabel* preManifoldRunoutSupplyLength = nullptr;       // lblPreManifoldRunoutSupplyLength
        QLabel* preManifoldRunoutReturnLength = nullptr;       // lblPreManifoldRunoutReturnLength
    } m_captions;
};

} // namespace cvn
