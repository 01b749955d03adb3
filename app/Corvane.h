#pragma once
// The main window: a multiple-document frame holding the tool windows.

#include <QMainWindow>

class QMdiArea;

class Corvane : public QMainWindow {
    Q_OBJECT
public:
    explicit Corvane(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return m_mdi; }

private:
    QMdiArea* m_mdi;
};
