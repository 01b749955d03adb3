#include "common/core/ResultsRecord.h"

namespace cvn {

namespace {
std::function<void()>& designChangeListener() {
    static std::function<void()> listener;
    return listener;
}
} // namespace

void setDesignChangeListener(std::function<void()> listener) {
    designChangeListener() = std::move(listener);
}

void designChanged() {
    if (const std::function<void()>& listener = designChangeListener()) listener();
}

QString resultsStateWord(ResultsState state) {
    switch (state) {
    case ResultsState::Current:
        return QStringLiteral("current");
    case ResultsState::Stale:
        return QStringLiteral("stale");
    case ResultsState::None:
        break;
    }
    return QStringLiteral("none");
}

std::optional<ResultsState> parseResultsState(const QString& word) {
    const QString w = word.trimmed().toLower();
    if (w == QLatin1String("none")) return ResultsState::None;
    if (w == QLatin1String("current")) return ResultsState::Current;
    if (w == QLatin1String("stale")) return ResultsState::Stale;
    return std::nullopt;
}

} // namespace cvn
