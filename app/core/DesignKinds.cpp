/*
 * Translates between a design kind and the numbers, names and titles that stand for it, by
 * searching one constant table in both directions. Forward look-ups go through designKindEntry and
 * fall back to 0, -1 or an empty text when the kind has no entry; reverse look-ups give None when
 * nothing matches. The caption helpers at the end only join texts and do not use the table.
 */
#include "app/core/DesignKinds.h"

#include "common/core/Resources.h"

namespace cvn::app {

namespace {

// Equals the distance between the link bases below, so the id ranges touch without overlapping. A
// larger value would let an id fall into two ranges, and decoding would take the first.
constexpr int kSlots = 50;

// The third and fourth columns are the file kind and the form type. They swap 1 and 2 between
// surface water and horizontal, so an index of one numbering must not be passed to a look-up of
// the other.
const DesignKindEntry kKinds[] = {
    {DesignKind::Borehole, 0, 0, 0, "frmBHDesign", 2001, "Borehole Design Project", "Borehole Design"},
    {DesignKind::SurfaceWater, 50, 1, 2, "frmSWDesign", 3001, "Surface Water Design Project",
     "Surface Water Design"},
    {DesignKind::Horizontal, 100, 2, 1, "frmHZDesign", 5001, "Horizontal Design Project",
     "Horizontal Design"},
};

template <class Match> DesignKind kindWhere(Match match) {
    for (const DesignKindEntry& e : kKinds)
        if (match(e)) return e.kind;
    return DesignKind::None;
}

} // namespace

std::span<const DesignKindEntry> designKinds() {
    return kKinds;
}

const DesignKindEntry* designKindEntry(DesignKind kind) {
    for (const DesignKindEntry& e : kKinds)
        if (e.kind == kind) return &e;
    return nullptr;
}

DesignKind designKindOfLine(const QString& secondLine) {
    for (const DesignKindEntry& e : kKinds)
        if (secondLine == QLatin1String(e.fileLine)) return e.kind;
    return DesignKind::None;
}

int designLinkId(DesignKind kind, int slot) {
    const DesignKindEntry* e = designKindEntry(kind);
    // Slots count from 1: slot 0 of surface water would give 50, which is borehole slot 50.
    if (!e || slot < 1 || slot > kSlots) return 0;
    return e->linkBase + slot;
}

DesignSlot decodeDesignLinkId(int id) {
    // The lower bound is exclusive and the upper inclusive: 50 decodes to borehole slot 50, 51 to
    // surface water slot 1, and 0 or 151 to no window.
    for (const DesignKindEntry& e : kKinds)
        if (id > e.linkBase && id <= e.linkBase + kSlots) return {e.kind, id - e.linkBase};
    return {};
}

int fileKindOf(DesignKind kind) {
    const DesignKindEntry* e = designKindEntry(kind);
    return e ? e->fileKind : -1;
}

DesignKind kindOfFileKind(int fileKind) {
    return kindWhere([&](const DesignKindEntry& e) { return e.fileKind == fileKind; });
}

int formTypeOf(DesignKind kind) {
    const DesignKindEntry* e = designKindEntry(kind);
    return e ? e->formType : -1;
}

DesignKind kindOfFormType(int formType) {
    return kindWhere([&](const DesignKindEntry& e) { return e.formType == formType; });
}

QString formNameOf(DesignKind kind) {
    const DesignKindEntry* e = designKindEntry(kind);
    return e ? QString::fromLatin1(e->formName) : QString();
}

DesignKind kindOfFormName(const QString& formName) {
    return kindWhere([&](const DesignKindEntry& e) { return formName == QLatin1String(e.formName); });
}

int designTitleResource(DesignKind kind) {
    const DesignKindEntry* e = designKindEntry(kind);
    return e ? e->titleResource : 0;
}

QString designTitle(DesignKind kind) {
    const DesignKindEntry* e = designKindEntry(kind);
    return e ? ResourceTextOr(e->titleResource, QString::fromLatin1(e->title)) : QString();
}

QString newDesignCaption(const QString& title, int slot) {
    return title + QStringLiteral(" #") + QString::number(slot);
}

QString savedDesignCaption(const QString& title, const QString& fileName) {
    // The cut is at the first point, not the last, so "Site.v2.cvn" is shown as "Site".
    const qsizetype point = fileName.indexOf(u'.');
    return title + QStringLiteral(" - ") + (point < 0 ? fileName : fileName.left(point));
}

QString loadsTitle(const QString& loadsFormName) {
    if (loadsFormName == ZoneManagerForm) return ResourceTextOr(1031, QStringLiteral("Zone Manager"));
    if (loadsFormName == AvgBlockForm) return ResourceTextOr(1030, QStringLiteral("Average Block Loads"));
    return {};
}

} // namespace cvn::app
