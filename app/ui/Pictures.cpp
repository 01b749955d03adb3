// The drawn pictures of the main window's own windows: product picture, logos, toolbar, icon.
#include "app/ui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace cvn::app::pictures {

namespace {

const QColor Earth(150, 108, 70);
const QColor DeepEarth(110, 80, 55);
const QColor Grass(86, 150, 64);
const QColor LoopBlue(32, 96, 200);
const QColor LoopRed(200, 60, 40);
const QColor Brand(18, 84, 120);

QImage blank(int w, int h, const QColor& fill = Qt::white) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A U-tube in a borehole from the surface down to depth, seen in section.
void drawUTube(QPainter& p, double x, double top, double bottom, double width) {
    QPen pen(LoopBlue, std::max(1.0, width / 3.0));
    p.setPen(pen);
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    pen.setColor(LoopRed);
    p.setPen(pen);
    p.drawLine(QPointF(x + width, top), QPointF(x + width, bottom));
    QPainterPath bend;
    bend.moveTo(x, bottom);
    bend.quadTo(x + width / 2.0, bottom + width, x + width, bottom);
    p.setPen(QPen(QColor(120, 80, 160), std::max(1.0, width / 3.0)));
    p.drawPath(bend);
}

} // namespace

QImage productPicture(int w, int h) {
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double ground = h * 0.38;
    // Sky.
    QLinearGradient sky(0, 0, 0, ground);
    sky.setColorAt(0, QColor(150, 200, 240));
    sky.setColorAt(1, QColor(225, 240, 250));
    p.fillRect(QRectF(0, 0, w, ground), sky);
    // Ground layers.
    QLinearGradient soil(0, ground, 0, h);
    soil.setColorAt(0, Earth);
    soil.setColorAt(1, DeepEarth);
    p.fillRect(QRectF(0, ground, w, h - ground), soil);
    p.fillRect(QRectF(0, ground - h * 0.03, w, h * 0.04), Grass);
    p.setPen(QPen(QColor(90, 62, 40), 1, Qt::DashLine));
    for (double y = ground + (h - ground) / 3; y < h; y += (h - ground) / 3)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    // House.
    const double hx = w * 0.08, hw = w * 0.30, hh = h * 0.16;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(240, 232, 210));
    p.drawRect(QRectF(hx, ground - hh, hw, hh));
    QPolygonF roof;
    roof << QPointF(hx - w * 0.02, ground - hh) << QPointF(hx + hw / 2, ground - hh - h * 0.12)
         << QPointF(hx + hw + w * 0.02, ground - hh);
    p.setBrush(QColor(170, 50, 40));
    p.drawPolygon(roof);
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(hx + hw * 0.15, ground - hh * 0.75, hw * 0.22, hh * 0.35));
    p.drawRect(QRectF(hx + hw * 0.62, ground - hh * 0.75, hw * 0.22, hh * 0.35));
    // Header pipe from the house to the bores, and the bores.
    const double header = ground + h * 0.05;
    p.setPen(QPen(LoopBlue, std::max(1.0, h / 60.0)));
    p.drawLine(QPointF(hx + hw * 0.5, ground), QPointF(hx + hw * 0.5, header));
    p.drawLine(QPointF(hx + hw * 0.5, header), QPointF(w * 0.92, header));
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.48 + 0.12 * i);
        drawUTube(p, x, header, h * 0.90, w * 0.03);
    }
    p.end();
    return img;
}

QImage makerLogo(int w, int h) {
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = std::min(w, h) * 0.38;
    const QPointF c(h * 0.5, h * 0.5);
    p.setPen(QPen(Brand, std::max(2.0, r / 3.5), Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 40 * 16, 280 * 16);
    p.setPen(QPen(LoopRed, std::max(1.5, r / 5.0), Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - r * 0.5, c.y() - r * 0.5, r, r), 40 * 16, 280 * 16);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(8, h / 4));
    p.setFont(f);
    p.setPen(Brand);
    p.drawText(QRectF(h * 0.95, 0, w - h * 0.95, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("CVN"));
    p.end();
    return img;
}

QImage distributorLogo(int w, int h) {
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A globe with a loop around it.
    const double r = h * 0.4;
    const QPointF c(h * 0.5, h * 0.5);
    p.setPen(QPen(QColor(30, 110, 60), 1.5));
    p.setBrush(QColor(200, 235, 210));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(7, h / 4));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 110, 60));
    p.drawText(QRectF(h, 0, w - h, h), Qt::AlignCenter, QStringLiteral("GEO"));
    p.end();
    return img;
}

QImage secondLogo() {
    const int w = 74, h = 53;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 30, 45), 2));
    p.setBrush(QColor(250, 235, 235));
    p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 8, 8);
    p.setBrush(QColor(190, 30, 45));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), 12, 12);
    p.end();
    return img;
}

namespace {

QPixmap iconCanvas() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    return pm;
}

void badge(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
}

void badgeText(QPainter& p, const QString& text, const QColor& colour) {
    badge(p, colour);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(text.size() > 2 ? 8 : 10);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, text);
}

} // namespace

QIcon toolbarIcon(const QString& tag) {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (tag == QLatin1String("Open Project")) {
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(2.5, 6.5, 19, 14));
        p.setBrush(QColor(250, 220, 120));
        QPolygonF flap;
        flap << QPointF(2.5, 20.5) << QPointF(6.5, 10.5) << QPointF(22.5, 10.5) << QPointF(19.5, 20.5);
        p.drawPolygon(flap);
    } else if (tag == QLatin1String("Save Project")) {
        p.setPen(QPen(QColor(30, 50, 110), 1));
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 3.5, 11, 7));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(7.5, 13.5, 9, 7));
    } else if (tag == QLatin1String("Print Project")) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 8));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 15.5, 11, 6));
    } else if (tag == QLatin1String("New Borehole")) {
        badge(p, QColor(120, 85, 55));
        p.setPen(QPen(QColor(120, 190, 255), 2));
        p.drawLine(QPointF(9, 4), QPointF(9, 18));
        p.setPen(QPen(QColor(255, 120, 100), 2));
        p.drawLine(QPointF(15, 4), QPointF(15, 18));
        p.setPen(QPen(Qt::white, 2));
        p.drawArc(QRectF(9, 15, 6, 6), 180 * 16, 180 * 16);
    } else if (tag == QLatin1String("New Horizontal")) {
        badge(p, QColor(120, 85, 55));
        p.setPen(QPen(QColor(120, 190, 255), 2));
        QPainterPath s;
        s.moveTo(4, 9);
        s.cubicTo(8, 3, 10, 15, 14, 9);
        s.cubicTo(17, 5, 19, 12, 20, 9);
        p.drawPath(s);
        p.setPen(QPen(QColor(255, 120, 100), 2));
        p.drawLine(QPointF(4, 16), QPointF(20, 16));
    } else if (tag == QLatin1String("New Surface Water")) {
        badge(p, QColor(40, 110, 190));
        p.setPen(QPen(Qt::white, 1.6));
        for (int row = 0; row < 3; ++row) {
            QPainterPath wv;
            const double y = 8 + row * 4.5;
            wv.moveTo(4, y);
            wv.cubicTo(7, y - 3, 9, y + 3, 12, y);
            wv.cubicTo(15, y - 3, 17, y + 3, 20, y);
            p.drawPath(wv);
        }
    } else if (tag == QLatin1String("Average Block Loads")) {
        badge(p, QColor(70, 130, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 12, 3, 7));
        p.drawRect(QRectF(10.5, 7, 3, 12));
        p.drawRect(QRectF(16, 10, 3, 9));
    } else if (tag == QLatin1String("Zone Management Module")) {
        badge(p, QColor(70, 130, 90));
        p.setPen(QPen(Qt::white, 1.2));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(5, 6 + i * 5.5), QPointF(19, 6 + i * 5.5));
        }
        p.drawLine(QPointF(9, 4), QPointF(9, 20));
    } else if (tag == QLatin1String("Link to Loads") || tag == QLatin1String("Unlink from Loads")) {
        const bool broken = tag.startsWith(QLatin1String("Unlink"));
        p.setPen(QPen(broken ? QColor(170, 40, 40) : QColor(40, 120, 40), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.5, 8.5, 10, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(broken ? 12.5 : 11.5, 8.5, 10, 7), 3.5, 3.5);
        if (broken) {
            p.drawLine(QPointF(12, 4), QPointF(12, 7));
            p.drawLine(QPointF(12, 17), QPointF(12, 20));
        }
    } else if (tag == QLatin1String("Edit/Add Heat Pumps")) {
        badgeText(p, QStringLiteral("HP"), QColor(180, 70, 40));
    } else if (tag == QLatin1String("Metric-English Conversion")) {
        badgeText(p, QStringLiteral("m/ft"), QColor(90, 90, 150));
    } else if (tag == QLatin1String("Piping System Builder")) {
        badge(p, QColor(60, 100, 140));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(4, 7), QPointF(20, 7));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(6 + i * 4, 7), QPointF(6 + i * 4, 19));
    } else if (tag == QLatin1String("Piping Module")) {
        badge(p, QColor(60, 100, 140));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath pipe;
        pipe.moveTo(4, 17);
        pipe.lineTo(12, 17);
        pipe.lineTo(12, 7);
        pipe.lineTo(20, 7);
        p.drawPath(pipe);
    } else if (tag == QLatin1String("Finance Module")) {
        badgeText(p, QStringLiteral("$"), QColor(40, 120, 60));
    } else if (tag == QLatin1String("Thermal Conductivity Module")) {
        badge(p, QColor(200, 120, 40));
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(10, 3.5, 4, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 18), 3, 3);
    } else if (tag == QLatin1String("Grid Builder")) {
        badge(p, QColor(120, 85, 55));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawEllipse(QPointF(6.5 + i * 5.5, 6.5 + j * 5.5), 1.6, 1.6);
    } else {
        badge(p, QColor(170, 170, 170));
    }
    p.end();
    return QIcon(pm);
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Brand);
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        p.setBrush(Earth);
        p.drawRect(QRectF(size * 0.1, size * 0.45, size * 0.8, size * 0.45));
        p.setPen(QPen(QColor(140, 200, 255), std::max(1.0, size / 12.0)));
        p.drawLine(QPointF(size * 0.4, size * 0.2), QPointF(size * 0.4, size * 0.8));
        p.setPen(QPen(QColor(255, 140, 120), std::max(1.0, size / 12.0)));
        p.drawLine(QPointF(size * 0.6, size * 0.2), QPointF(size * 0.6, size * 0.8));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace cvn::app::pictures
