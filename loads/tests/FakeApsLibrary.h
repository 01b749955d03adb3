#pragma once
// An IES results library made for the tests: it serves given values per
// variable with a given number of values per day and days, and records the
// calls it got.

#include "loads/core/ApsReader.h"

#include <QStringList>
#include <functional>
#include <map>
#include <string>

namespace cvn::test {

class FakeApsLibrary : public cvn::ApsLibrary {
public:
    int32_t perDay = 24;
    int32_t firstDay = 1;
    int32_t lastDay = 365;
    // Values (watts) of a variable: the value of stored element i (from 0),
    // and how many the library says it wrote.
    std::map<std::string, std::function<float(int)>> values;
    std::map<std::string, int32_t> counts;
    QStringList calls;
    QByteArray openedPath;

    int32_t APSOpenFile(const QByteArray& path, int32_t& mode) override {
        openedPath = path;
        calls << QStringLiteral("open %1").arg(mode);
        return 0;
    }
    int32_t APSGetResultsPerDay(int32_t&) override {
        calls << QStringLiteral("perDay");
        return perDay;
    }
    int32_t APSGetSimDays(int32_t& first, int32_t& last) override {
        calls << QStringLiteral("days");
        first = firstDay;
        last = lastDay;
        return 0;
    }
    int32_t APSSelectVariableName(char kind, const QByteArray& name) override {
        calls << QStringLiteral("select %1 %2").arg(QChar(kind)).arg(QString::fromLatin1(name));
        m_selected = name.toStdString();
        return 0;
    }
    int32_t APSGetResults(int32_t, int32_t, float* buffer, int32_t bufferSize) override {
        calls << QStringLiteral("results");
        const int32_t n = counts.count(m_selected) ? counts[m_selected] : 0;
        const auto& f = values[m_selected];
        for (int32_t i = 0; i < n && i < bufferSize; ++i)
            buffer[i] = f ? f(i) : 0.0f;
        return n;
    }
    void APSCloseFile() override { calls << QStringLiteral("close"); }

private:
    std::string m_selected;
};

} // namespace cvn::test
