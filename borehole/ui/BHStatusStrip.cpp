// The borehole window's status strip, built control by control.
#include "borehole/ui/BHStatusStrip.h"

#include "common/core/Resources.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>

namespace cvn {

namespace {

// Creates the strip's widgets from left to right and returns them as a struct of plain pointers.
// All of them are children of the frame, so Qt deletes them with it and the struct owns nothing.
// Progress labels and bars, the range message and Cancel start hidden and keep their place in the
// row. addByYearProgressLabel appends to a strip that buildStatusStrip has already made, since it
// needs the frame and the layout.
void setBackground(QLabel* l, const QColor& c) {
    // A QLabel does not fill its background by default, so the palette colour alone would not
    // show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

} // namespace

BHStatusStrip buildStatusStrip(QWidget* parent) {
    BHStatusStrip s;
    s.frame = new QFrame(parent);
    s.frame->setObjectName(QStringLiteral("picStatus"));
    s.frame->setFrameShape(QFrame::StyledPanel);
    s.layout = new QHBoxLayout(s.frame);
    s.layout->setContentsMargins(2, 2, 2, 2);
    // Indexed by light number: 0 to 3 green, 4 and 5 yellow, 6 and 7 red, 8 cyan. At the start
    // only light 6, a red one, is visible.
    const QColor lightColours[9] = {Qt::green,  Qt::green, Qt::green, Qt::green, Qt::yellow,
                                    Qt::yellow, Qt::red,   Qt::red,   Qt::cyan};
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(s.frame);
        l->setObjectName(QStringLiteral("imgLinkLight_%1").arg(i));
        l->setFixedSize(10, 10);
        setBackground(l, lightColours[i]);
        l->setVisible(i == 6); // not linked
        s.linkLights[size_t(i)] = l;
        s.layout->addWidget(l);
    }
    s.metric = new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off")), s.frame);
    s.metric->setObjectName(QStringLiteral("MetricCheck"));
    s.layout->addWidget(s.metric);
    for (int i = 0; i < 2; ++i) {
        s.calcProgress[size_t(i)] = new QLabel(s.frame);
        s.calcProgress[size_t(i)]->setObjectName(QStringLiteral("CACalcProgressLabel_%1").arg(i));
        s.calcProgress[size_t(i)]->hide();
        s.layout->addWidget(s.calcProgress[size_t(i)]);
        s.progress[size_t(i)] = new QProgressBar(s.frame);
        s.progress[size_t(i)]->setObjectName(QStringLiteral("pbrGFunction_%1").arg(i));
        s.progress[size_t(i)]->hide();
        s.layout->addWidget(s.progress[size_t(i)]);
    }
    s.rangeError = new QLabel(s.frame);
    s.rangeError->setObjectName(QStringLiteral("rangeErrorLbl"));
    QPalette red = s.rangeError->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    s.rangeError->setPalette(red);
    s.rangeError->hide();
    // The stretch of 1 gives the message the spare width while it is shown.
    s.layout->addWidget(s.rangeError, 1);
    s.cancel = new QPushButton(s.frame);
    s.cancel->setObjectName(QStringLiteral("cmdCancelHrly"));
    s.cancel->hide();
    s.layout->addWidget(s.cancel);
    return s;
}

QLabel* addByYearProgressLabel(BHStatusStrip& strip, int widthPx) {
    auto* l = new QLabel(strip.frame);
    l->setObjectName(QStringLiteral("CAProgressLabel"));
    setBackground(l, Qt::blue);
    l->setFixedHeight(8);
    // The label has no text to size it, so the width given here is what makes the blue block
    // visible once it is shown.
    l->setFixedWidth(widthPx);
    l->hide();
    strip.layout->addWidget(l);
    return l;
}

} // namespace cvn
