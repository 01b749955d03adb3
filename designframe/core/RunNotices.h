#pragma once
// The notices a design's runs tell about the design itself rather than its
// units (the fluid its temperatures would freeze): each told once for its
// cause while the design's inputs stay those it was told of, and those of
// held runs (the yearly runs of a graph, a comparison's methods) kept for
// their release.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cvn {

class RunNotices {
public:
    // What to show now of a notice a run tells at the design's inputs
    // (their digest): empty while runs are held (the notice is kept), or
    // when a notice of its cause (pumpNoticeCause: its numbers masked) was
    // told of the same inputs.
    QString toTell(const QString& text, const QByteArray& inputs, bool held);
    // A run starts at the inputs: the causes told of others are forgotten,
    // so a notice shows again when the design comes back to them.
    void forgetUnless(const QByteArray& inputs);
    // The notices kept while held, each once, handed over at the release.
    QStringList takeHeld();

private:
    QByteArray m_inputs;
    QStringList m_toldCauses; // of the notices told of m_inputs
    QStringList m_held;
};

} // namespace cvn
