/*
 * Finds report sections and controls by name, and builds layouts by appending to the vectors
 * inside ReportLayout. The lookups are linear scans that hand out pointers into those vectors, and
 * the builder hands out references in the same way, so what they return holds only until the
 * vector it points into changes size. ReportLayoutBuilder keeps no position of its own: a control
 * goes to whichever section is last, so a section must be appended before its controls.
 */
#include "reports/core/ReportLayout.h"

namespace cvn {

// Names are compared exactly, case included; among duplicates the first stored control wins.
ReportControl* ReportSection::control(const QString& n) {
    for (auto& c : controls)
        if (c.name == n) return &c;
    return nullptr;
}

const ReportControl* ReportSection::control(const QString& n) const {
    for (const auto& c : controls)
        if (c.name == n) return &c;
    return nullptr;
}

// A name used in two sections yields the control of the earlier section; to reach the later one,
// look it up on its own section.
ReportControl* ReportLayout::control(const QString& n) {
    for (auto& s : sections)
        if (auto* c = s.control(n)) return c;
    return nullptr;
}

const ReportControl* ReportLayout::control(const QString& n) const {
    for (const auto& s : sections)
        if (const auto* c = s.control(n)) return c;
    return nullptr;
}

ReportSection* ReportLayout::section(const QString& n) {
    for (auto& s : sections)
        if (s.name == n) return &s;
    return nullptr;
}

QStringList ReportLayout::controlNames() const {
    QStringList names;
    for (const auto& s : sections)
        for (const auto& c : s.controls)
            names << c.name;
    return names;
}

int ReportLayout::controlCount() const {
    int n = 0;
    for (const auto& s : sections)
        n += int(s.controls.size());
    return n;
}

// With chapters {"Zones", "Pumps"}, "Pumps" is at index 1 and gives 2. The empty name is answered
// before the search, so it is never taken for an unknown member.
int ReportLayout::levelOf(const QString& dataMember) const {
    if (dataMember.isEmpty()) return 0;
    const int i = int(chapters.indexOf(dataMember));
    return i < 0 ? -1 : i + 1;
}

void insertReportWarning(ReportLayout& layout, const QString& text) {
    if (text.trimmed().isEmpty()) return;
    ReportSection* header = nullptr;
    // A hidden report header does not count: the warning then gets a new, visible one in front of
    // all sections.
    for (auto& s : layout.sections)
        if (s.kind == ReportSectionKind::ReportHeader && s.visible) {
            header = &s;
            break;
        }
    if (!header) {
        ReportSection s;
        s.name = QStringLiteral("ReportWarningHeader");
        s.kind = ReportSectionKind::ReportHeader;
        layout.sections.insert(layout.sections.begin(), s);
        // Taken after the insertion, because inserting may move the sections to new storage.
        header = &layout.sections.front();
    }
    // 60 twips above the label, 300 for the label and 60 before the old content: 60 + 300 + 60 =
    // 420.
    constexpr int Height = 420;
    // Done before the label goes in, or the label would move down as well. A second call stacks
    // its warning above the first, and a lookup of DesignWarningLabel then finds the newer one.
    for (auto& c : header->controls)
        c.top += Height;
    header->height += Height;
    ReportControl c;
    c.kind = ReportControlKind::Label;
    c.name = QStringLiteral("DesignWarningLabel");
    c.left = 0;
    c.top = 60;
    c.width = layout.width;
    c.height = 300;
    c.caption = text;
    c.font = reportFont(QStringLiteral("Arial"), 11, true);
    c.foreColor = QColor(200, 0, 0);
    c.alignment = ReportAlign::Center;
    c.canGrow = true;
    header->controls.insert(header->controls.begin(), c);
}

ReportFont reportFont(const QString& name, double size, bool bold, bool italic, bool underline) {
    ReportFont f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    return f;
}

namespace {

// A control of `kind` named `name` at its place, in twips.
ReportControl placed(ReportControlKind kind, const QString& name, int left, int top, int width, int height) {
    ReportControl c;
    c.kind = kind;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

} // namespace

ReportSection& ReportLayoutBuilder::section(const QString& name, ReportSectionKind kind, int height,
                                            int level) {
    ReportSection s;
    s.name = name;
    s.kind = kind;
    s.height = height;
    s.level = level;
    m_layout.sections.push_back(std::move(s));
    return m_layout.sections.back();
}

// Needs at least one section: back() on an empty vector is undefined.
ReportSection& ReportLayoutBuilder::current() {
    return m_layout.sections.back();
}

// The reference serves to set further fields at once; the next control added to the section may
// move it.
ReportControl& ReportLayoutBuilder::add(ReportControl control) {
    auto& controls = current().controls;
    controls.push_back(std::move(control));
    return controls.back();
}

ReportControl& ReportLayoutBuilder::label(const QString& name, int left, int top, int width, int height,
                                          const QString& caption, const ReportFont& font, ReportAlign align) {
    ReportControl c = placed(ReportControlKind::Label, name, left, top, width, height);
    c.caption = caption;
    c.font = font;
    c.alignment = align;
    return add(std::move(c));
}

ReportControl& ReportLayoutBuilder::label(const QString& name, int left, int top, int width, int height,
                                          const QString& caption, ReportAlign align) {
    // The default font is copied now, so a later change of defaultFont does not reach labels
    // already added.
    return label(name, left, top, width, height, caption, m_layout.defaultFont, align);
}

ReportControl& ReportLayoutBuilder::textBox(const QString& name, int left, int top, int width, int height,
                                            const QString& dataMember, const QString& dataField,
                                            const ReportFont& font, ReportAlign align) {
    ReportControl c = placed(ReportControlKind::TextBox, name, left, top, width, height);
    c.font = font;
    c.alignment = align;
    c.dataMember = dataMember;
    c.dataField = dataField;
    return add(std::move(c));
}

ReportControl& ReportLayoutBuilder::line(const QString& name, int left, int top, int width, int height,
                                         const QColor& color) {
    ReportControl c = placed(ReportControlKind::Line, name, left, top, width, height);
    c.foreColor = color;
    return add(std::move(c));
}

ReportControl& ReportLayoutBuilder::box(const QString& name, int left, int top, int width, int height,
                                        const QColor& fill, bool filled) {
    ReportControl c = placed(ReportControlKind::Box, name, left, top, width, height);
    c.backColor = fill;
    c.filled = filled;
    return add(std::move(c));
}

ReportControl& ReportLayoutBuilder::picture(const QString& name, int left, int top, int width, int height,
                                            bool visible, int alignment) {
    ReportControl c = placed(ReportControlKind::Picture, name, left, top, width, height);
    c.visible = visible;
    c.pictureAlignment = alignment;
    return add(std::move(c));
}

} // namespace cvn
