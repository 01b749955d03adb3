// Precompiled for the window libraries and their tests: CorePch.h and the
// widgets nearly every window uses.
#pragma once
#include "cmake/pch/CorePch.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
