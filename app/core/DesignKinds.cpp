#include "app/core/DesignKinds.h"

#include "common/core/Resources.h"

namespace cvn::app {

int designLinkId(DesignKind kind, int slot) {
    if (slot < 1 || slot > 50) return 0;
    switch (kind) {
    case DesignKind::Borehole:
        return slot;
    case DesignKind::SurfaceWater:
        return slot + 50;
    case DesignKind::Horizontal:
        return slot + 100;
    case DesignKind::None:
        break;
    }
    return 0;
}

DesignSlot decodeDesignLinkId(int id) {
    if (id >= 1 && id <= 50) return {DesignKind::Borehole, id};
    if (id >= 51 && id <= 100) return {DesignKind::SurfaceWater, id - 50};
    if (id >= 101 && id <= 150) return {DesignKind::Horizontal, id - 100};
    return {};
}

int fileKindOf(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return 0;
    case DesignKind::SurfaceWater:
        return 1;
    case DesignKind::Horizontal:
        return 2;
    case DesignKind::None:
        break;
    }
    return -1;
}

DesignKind kindOfFileKind(int fileKind) {
    switch (fileKind) {
    case 0:
        return DesignKind::Borehole;
    case 1:
        return DesignKind::SurfaceWater;
    case 2:
        return DesignKind::Horizontal;
    default:
        return DesignKind::None;
    }
}

int formTypeOf(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return 0;
    case DesignKind::Horizontal:
        return 1;
    case DesignKind::SurfaceWater:
        return 2;
    case DesignKind::None:
        break;
    }
    return -1;
}

DesignKind kindOfFormType(int formType) {
    switch (formType) {
    case 0:
        return DesignKind::Borehole;
    case 1:
        return DesignKind::Horizontal;
    case 2:
        return DesignKind::SurfaceWater;
    default:
        return DesignKind::None;
    }
}

QString formNameOf(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return QStringLiteral("frmBHDesign");
    case DesignKind::Horizontal:
        return QStringLiteral("frmHZDesign");
    case DesignKind::SurfaceWater:
        return QStringLiteral("frmSWDesign");
    case DesignKind::None:
        break;
    }
    return {};
}

DesignKind kindOfFormName(const QString& formName) {
    if (formName == QLatin1String("frmBHDesign")) return DesignKind::Borehole;
    if (formName == QLatin1String("frmHZDesign")) return DesignKind::Horizontal;
    if (formName == QLatin1String("frmSWDesign")) return DesignKind::SurfaceWater;
    return DesignKind::None;
}

int designTitleResource(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return 2001;
    case DesignKind::Horizontal:
        return 5001;
    case DesignKind::SurfaceWater:
        return 3001;
    case DesignKind::None:
        break;
    }
    return 0;
}

QString designTitle(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return ResourceTextOr(2001, QStringLiteral("Borehole Design Project"));
    case DesignKind::Horizontal:
        return ResourceTextOr(5001, QStringLiteral("Horizontal Design Project"));
    case DesignKind::SurfaceWater:
        return ResourceTextOr(3001, QStringLiteral("Surface Water Design Project"));
    case DesignKind::None:
        break;
    }
    return {};
}

QString newDesignCaption(const QString& title, int slot) {
    return title + QStringLiteral(" #") + QString::number(slot);
}

QString savedDesignCaption(const QString& title, const QString& fileName) {
    const qsizetype point = fileName.indexOf(u'.');
    return title + QStringLiteral(" - ") + (point < 0 ? fileName : fileName.left(point));
}

QString loadsTitle(const QString& loadsFormName) {
    if (loadsFormName == ZoneManagerForm) return ResourceTextOr(1031, QStringLiteral("Zone Manager"));
    if (loadsFormName == AvgBlockForm) return ResourceTextOr(1030, QStringLiteral("Average Block Loads"));
    return {};
}

} // namespace cvn::app
