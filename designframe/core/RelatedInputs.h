#pragma once
// A rule over two inputs of a design (a water temperature and the inlet it
// must lie beyond, a bore and the pipes it must hold, a trench and its
// pipes): an entry that breaks it is refused, whichever of the two was
// typed, and the other input is never moved to make room for it. The
// refusal says the rule's own words, then the input typed with the value
// typed and the other input with the value it holds (the box that refused
// the entry says what the typed input keeps). The same words for every kind
// of design.

#include <QString>

namespace cvn {

// An input as a refusal names it: its name and a value as shown, with units.
struct ShownInput {
    QString name;
    QString value;
};

// The refusal of an entry that breaks a rule over two inputs: `why`, the
// rule's own words (a text of several lines is followed by an empty line),
// then "<typed> was not set to <value>, as <other> is <value>." (text 20170).
QString relatedEntryRefusal(const QString& why, const ShownInput& typed, const ShownInput& other);

} // namespace cvn
