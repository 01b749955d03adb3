#pragma once
// The builder's chooser of the design window to import from: the open
// borehole windows in slot order, then the horizontal ones, then the
// surface-water ones, the last entry selected. OK gives the chosen (form
// type, slot), Cancel (-1, -1). With no design window open it says so and is
// not shown.

#include "builder/ui/BuilderDesignChoice.h"

#include <QDialog>
#include <QList>
#include <array>

class QListWidget;

namespace cvn {

class frmPipingSystemBuilderImport : public QDialog {
    Q_OBJECT
public:
    frmPipingSystemBuilderImport(const QList<BuilderDesignChoice>& choices, QWidget* parent = nullptr);

    // False when there was nothing to choose (the message has been shown).
    bool hasChoices() const { return !m_choices.isEmpty(); }
    // The answer: (form type, slot), or (-1, -1) after Cancel.
    std::array<int, 2> choice() const { return m_choice; }

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    QList<BuilderDesignChoice> m_choices;
    QListWidget* m_list = nullptr;
    std::array<int, 2> m_choice{-1, -1};
};

} // namespace cvn
