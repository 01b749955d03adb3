#pragma once
// Shared set-up of the piping tests: the English texts, the pipe catalogue,
// a network whose messages are collected, and small builders of units.

#include "common/core/Resources.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipingNetwork.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace cvn::piping::test {

// The lines as the data files hold them (CR LF after each), written over
// the file in place and cut to their length rather than emptying the file
// first: the file system sends a file emptied and written again to the disk
// as it is closed, and the walks over every field write one file thousands
// of times. False when the file could not be written whole.
inline bool overwriteLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return f.write(bytes) == bytes.size() && f.resize(bytes.size());
}

inline void loadPipingTexts() {
#ifdef PIPING_TEST_TEXTS
    static const bool loaded = loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS));
    ASSERT_TRUE(loaded);
#endif
    modPipeDiameterList::InitializePipeDiameterList();
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadPipingTexts();
        net.showMessage = [this](const QString& text) { messages << text; };
    }

    // A unit as the tree commands add it (1 in. SDR11, 200 ft or 300 ft for a
    // circuit) with its node under parent (empty: top level); returns the key.
    QString add(int16_t unitType, const QString& parent = QString(), const QString& name = QString()) {
        const QString key = net.MakeNodeKey(nodeKeyPrefix(unitType));
        const QString text = name.isEmpty() ? QStringLiteral("Unit %1").arg(key) : name;
        const double length = unitType == CircuitUnit ? 300 : 200;
        net.AddPipingUnit(unitType, 0, 0, text, QString(), key, 2, unitType == CircuitUnit ? 1 : 0, length, 0,
                          {4, 4}, {1, 1});
        net.tree.addNode(parent, key, text, nodeImage(unitType, false));
        return key;
    }

    PipingNetwork net;
    QStringList messages;
};

} // namespace cvn::piping::test
