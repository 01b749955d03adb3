#pragma once
// A design's results as one record with a state, the same for every kind of
// design. The state says whether the numbers on show belong to the inputs the
// design holds:
//   None     no completed run (new design, or an older file without results);
//   Current  the last completed run of exactly the inputs held;
//   Stale    a completed run, but an input has changed since.
// Only the end of a completed run sets Current (take); any input change sets
// Stale (markStale); a refused, failed, stopped or cancelled run calls
// neither, so the record and its state stay as they were. Panels, graphs,
// reports and imports read the record; none of them writes it.
//
// The record also carries the design's one unsaved-change mark: the input
// changes that make results stale set it, and so does a completed run (its
// numbers are not in the file yet); a completed save clears it, and so does
// reading the design from its file. A window asks to save before closing
// only while it is set.
//
// Windows that show a design's results beside the design's own window (the
// open charts) follow it through one listener, told whenever a record has
// changed its state or taken new numbers.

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

// The state and the unsaved-change mark of a record, whatever its numbers:
// what the design windows' shared frame reads and sets.
class MarkedResults {
public:
    ResultsState state() const { return m_state; }
    bool isCurrent() const { return m_state == ResultsState::Current; }
    bool isStale() const { return m_state == ResultsState::Stale; }
    bool hasResults() const { return m_state != ResultsState::None; }
    bool hasUnsavedChanges() const { return m_unsaved; }

    // An input has changed.
    void markStale()
    {
        m_unsaved = true;
        if (m_state == ResultsState::Current) {
            m_state = ResultsState::Stale;
            designChanged();
        }
    }
    // An input that enters no calculation has changed (a name, a note): the
    // results stay as they are, the design has something to save.
    void markEdited() { m_unsaved = true; }
    // The design was written whole to its file.
    void markSaved() { m_unsaved = false; }
    // A reopened design's numbers shown in another state than read (Current
    // or Stale; the numbers stay): nothing unsaved, as after reading.
    void restoreState(ResultsState state)
    {
        const bool changed = state != m_state;
        m_state = state;
        m_unsaved = false;
        if (changed)
            designChanged();
    }

protected:
    ResultsState m_state = ResultsState::None;
    bool m_unsaved = false;
};

template <class Results>
class MarkedResultsRecord : public MarkedResults {
public:
    // The numbers of the last completed run, current or stale; default values
    // when there is none (check hasResults first where that matters).
    const Results& value() const { return m_value; }
    // The numbers only while they are current.
    const Results* current() const { return isCurrent() ? &m_value : nullptr; }

    // The end of a completed run: the record is replaced whole.
    void take(Results results)
    {
        // A run that gives again the current numbers changes nothing on show.
        bool same = false;
        if constexpr (std::equality_comparable<Results>)
            same = m_state == ResultsState::Current && m_value == results;
        m_value = std::move(results);
        m_state = ResultsState::Current;
        m_unsaved = true;
        if (!same)
            designChanged();
    }
    // A new design, or inputs replaced whole (File > New, an opened file without results).
    void clear()
    {
        const bool had = hasResults();
        m_value = Results{};
        m_state = ResultsState::None;
        m_unsaved = false;
        if (had)
            designChanged();
    }
    // Reading a design file: the stored numbers with their stored state.
    void restore(Results results, ResultsState state)
    {
        const bool changed = state != m_state;
        m_value = std::move(results);
        m_state = state;
        if (state == ResultsState::None)
            m_value = Results{};
        m_unsaved = false;
        if (changed)
            designChanged();
    }

    // The record as it was before runs that are no result of the design (a
    // graph's trial runs): its numbers, state and unsaved mark come back,
    // and the listener is told when the numbers or the state differ.
    void putBack(const MarkedResultsRecord& before)
    {
        bool same = m_state == before.m_state;
        if constexpr (std::equality_comparable<Results>)
            same = same && m_value == before.m_value;
        else
            same = false;
        m_value = before.m_value;
        m_state = before.m_state;
        m_unsaved = before.m_unsaved;
        if (!same)
            designChanged();
    }

private:
    Results m_value{};
};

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
inline QByteArray unknownInputs() { return QByteArrayLiteral("unknown inputs"); }

class ResultsRun {
public:
    bool hasResults() const { return m_has; }
    // The state against the digest of the inputs held now.
    ResultsState stateFor(const QByteArray& inputsNow) const
    {
        if (!m_has) return ResultsState::None;
        const bool known = m_runInputs != unknownInputs() && m_runInputs != pendingInputs();
        return known && inputsNow == m_runInputs ? ResultsState::Current : ResultsState::Stale;
    }
    bool isCurrentFor(const QByteArray& inputsNow) const { return stateFor(inputsNow) == ResultsState::Current; }
    // The digest of the inputs of the last completed run (empty without one).
    const QByteArray& runInputs() const { return m_runInputs; }
    // A record restored current from a file: the digest of the inputs read
    // with it. Nothing for a record without results or read stale.
    void readInputs(QByteArray inputs)
    {
        if (m_has && m_runInputs == pendingInputs()) m_runInputs = std::move(inputs);
    }
    // The record was read current and its inputs are not given yet.
    bool awaitsInputs() const { return m_has && m_runInputs == pendingInputs(); }

protected:
    static QByteArray pendingInputs() { return QByteArrayLiteral("inputs read with the record"); }
    bool m_has = false;
    QByteArray m_runInputs;
};

template <class Results>
class ResultsRecord : public ResultsRun {
public:
    // The numbers of the last completed run, current or stale; default values
    // without one (check hasResults first where that matters).
    const Results& value() const { return m_value; }
    // The numbers only while they are current.
    const Results* currentFor(const QByteArray& inputsNow) const
    {
        return isCurrentFor(inputsNow) ? &m_value : nullptr;
    }

    // The end of a completed run: the numbers, and the digest of the inputs
    // it read, replaced whole.
    void take(Results results, QByteArray inputs)
    {
        bool same = false;
        if constexpr (std::equality_comparable<Results>)
            same = m_has && m_value == results && m_runInputs == inputs;
        m_value = std::move(results);
        m_runInputs = std::move(inputs);
        m_has = true;
        if (!same) designChanged();
    }
    // A new design, or inputs replaced whole (an opened file without results).
    void clear()
    {
        const bool had = m_has;
        m_value = Results{};
        m_runInputs.clear();
        m_has = false;
        if (had) designChanged();
    }
    // Reading a file: the stored numbers with the state it stored. A record
    // read current awaits the digest of the inputs read with it (readInputs).
    void restore(Results results, ResultsState stored)
    {
        m_has = stored != ResultsState::None;
        m_value = m_has ? std::move(results) : Results{};
        m_runInputs = stored == ResultsState::Current ? pendingInputs()
                      : m_has                         ? unknownInputs()
                                                      : QByteArray();
        designChanged();
    }
    // The record as it was before runs that are no result of the design (a
    // graph's trial runs).
    void putBack(const ResultsRecord& before)
    {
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
