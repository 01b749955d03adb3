#pragma once
// A design's results as one record, the same for every kind of design,
// window or project that calculates: the numbers of the last completed run
// and the digest of the inputs that run read. The state says whether the
// numbers on show belong to the inputs held, and it is derived, never set
// (see ResultsRecord below):
//   None     no completed run (new design, or an older file without results);
//   Current  the last completed run of exactly the inputs held;
//   Stale    a completed run, but an input has changed since.
// Panels, graphs, reports and imports read the record; none of them writes it.
//
// Windows that show a design's results beside the design's own window (the
// open charts) follow it through one listener, told whenever a record has
// taken new numbers or a window saw its state change.

#include <QByteArray>
#include <QString>
#include <concepts>
#include <functional>
#include <optional>
#include <utility>

namespace cvn {

enum class ResultsState { None, Current, Stale };

// The word a design file stores for a state, and its reading ("none",
// "current", "stale"; no value for any other text).
QString resultsStateWord(ResultsState state);
std::optional<ResultsState> parseResultsState(const QString& word);

// The program's listener (none: nobody is told). It is told after the
// change, and must not change a design itself.
void setDesignChangeListener(std::function<void()> listener);
// Tells the listener that a design changed what it shows: its results
// record, or loads that enter its calculation.
void designChanged();

// ---- Results whose state is derived ----------------------------------------
//
// A record keeps the numbers of the last completed run and the digest of the
// inputs that run read. Its state is never set: it follows from the inputs
// the design holds now, given as their digest (each kind of design, window
// or project says what its inputs are and digests them):
//   None     no completed run;
//   Current  the inputs held now digest to those of the run;
//   Stale    they do not (a value typed back to the run's makes the results
//            current again).
// Only the end of a completed run takes new numbers (take); a refused,
// failed, stopped or cancelled run calls nothing, so numbers and inputs stay
// as they were. A file reader restores the numbers with the state the file
// stored; a record read current then takes the digest of the inputs read
// with it (readInputs), one read stale a digest no inputs have.

// The digest a record restored current holds until readInputs gives it the
// inputs read with it, and a record read stale for ever: no inputs digest to it.
inline QByteArray unknownInputs() {
    return QByteArrayLiteral("unknown inputs");
}

class ResultsRun {
public:
    bool hasResults() const { return m_has; }
    // The state against the digest of the inputs held now.
    ResultsState stateFor(const QByteArray& inputsNow) const {
        if (!m_has) return ResultsState::None;
        const bool known = m_runInputs != unknownInputs() && m_runInputs != pendingInputs();
        return known && inputsNow == m_runInputs ? ResultsState::Current : ResultsState::Stale;
    }
    bool isCurrentFor(const QByteArray& inputsNow) const {
        return stateFor(inputsNow) == ResultsState::Current;
    }
    // The digest of the inputs of the last completed run (empty without one).
    const QByteArray& runInputs() const { return m_runInputs; }
    // A record restored current from a file: the digest of the inputs read
    // with it. Nothing for a record without results or read stale.
    void readInputs(QByteArray inputs) {
        if (m_has && m_runInputs == pendingInputs()) m_runInputs = std::move(inputs);
    }
    // The record was read current and its inputs are not given yet.
    bool awaitsInputs() const { return m_has && m_runInputs == pendingInputs(); }
    // A record restored from a file that keeps the digest of the inputs of
    // its run: that digest (empty: inputs no digest gives), whatever state
    // the file stored, so that the state follows from the inputs read as
    // it does from the inputs held. Nothing for a record without results.
    void readRunInputs(QByteArray runInputs) {
        if (m_has) m_runInputs = runInputs.isEmpty() ? unknownInputs() : std::move(runInputs);
    }

protected:
    static QByteArray pendingInputs() { return QByteArrayLiteral("inputs read with the record"); }
    bool m_has = false;
    QByteArray m_runInputs;
};

template <class Results> class ResultsRecord : public ResultsRun {
public:
    // The numbers of the last completed run, current or stale; default values
    // without one (check hasResults first where that matters).
    const Results& value() const { return m_value; }
    // The numbers only while they are current.
    const Results* currentFor(const QByteArray& inputsNow) const {
        return isCurrentFor(inputsNow) ? &m_value : nullptr;
    }

    // The end of a completed run: the numbers, and the digest of the inputs
    // it read, replaced whole.
    void take(Results results, QByteArray inputs) {
        bool same = false;
        if constexpr (std::equality_comparable<Results>)
            same = m_has && m_value == results && m_runInputs == inputs;
        m_value = std::move(results);
        m_runInputs = std::move(inputs);
        m_has = true;
        if (!same) designChanged();
    }
    // A new design, or inputs replaced whole (an opened file without results).
    void clear() {
        const bool had = m_has;
        m_value = Results{};
        m_runInputs.clear();
        m_has = false;
        if (had) designChanged();
    }
    // Reading a file: the stored numbers with the state it stored. A record
    // read current awaits the digest of the inputs read with it (readInputs).
    void restore(Results results, ResultsState stored) {
        m_has = stored != ResultsState::None;
        m_value = m_has ? std::move(results) : Results{};
        m_runInputs = stored == ResultsState::Current ? pendingInputs()
                      : m_has                         ? unknownInputs()
                                                      : QByteArray();
        designChanged();
    }
    // The record as it was before runs that are no result of the design (a
    // graph's trial runs).
    void putBack(const ResultsRecord& before) {
        bool same = m_has == before.m_has && m_runInputs == before.m_runInputs;
        if constexpr (std::equality_comparable<Results>)
            same = same && m_value == before.m_value;
        else
            same = false;
        m_value = before.m_value;
        m_runInputs = before.m_runInputs;
        m_has = before.m_has;
        if (!same) designChanged();
    }

private:
    Results m_value{};
};

} // namespace cvn
