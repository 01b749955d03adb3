#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsImportFormats.h"

#include "LoadsTestSupport.h"
#include "common/core/VbError.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace cvn;

using cvn::LoadsFileType;
using cvn::LoadsImportFormat;

namespace {

TEST(LoadsFilesTest, KindFollowsTheLastThreeCharacters) {
    const struct {
        const char* path;
        LoadsFileType kind;
        int windowTitle; // the Import Loads window's line naming it, 0 for none
    } cases[] = {
        {"LOADS.GTH", LoadsFileType::TraneSystemAnalyzer, 1532},
        {"a/b/loads.gtH", LoadsFileType::TraneSystemAnalyzer, 1532},
        {"loads.Gt3", LoadsFileType::TraneTrace700, 1531},
        {"loads.GT1", LoadsFileType::TraneTrace700, 1531},
        {"loads.gT4", LoadsFileType::TraneTrace700, 1531},
        {"loads.gt5", LoadsFileType::Unrecognised, 0},
        {"loads.gt0", LoadsFileType::Unrecognised, 0},
        {"loads.csv", LoadsFileType::CommaSeparated, 0},
        {"loads.CSV", LoadsFileType::CommaSeparated, 0},
        {"loads.Csv", LoadsFileType::Unrecognised, 0},
        {"loads.aps", LoadsFileType::IesAps, 0},
        {"loads.APS", LoadsFileType::IesAps, 0},
        {"loads.Aps", LoadsFileType::Unrecognised, 0},
        {"gt", LoadsFileType::Unrecognised, 0},
        {"", LoadsFileType::Unrecognised, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cvn::loadsFileTypeOf(QString::fromUtf8(c.path)), c.kind) << c.path;
        const LoadsImportFormat* f = cvn::loadsImportFormatOf(QString::fromUtf8(c.path));
        EXPECT_EQ(f ? f->importWindowTitle : 0, c.windowTitle) << c.path;
    }
}

// Every format of the list: its sample name is recognised as it, its own
// filter takes that name, and both file dialogs offer it where they read it.
TEST(LoadsFilesTest, EveryImportFormatIsRecognisedAndOffered) {
    const QString command = cvn::loadsImportFilter(false);
    const QString window = cvn::loadsImportFilter(true);
    ASSERT_FALSE(cvn::loadsImportFormats().empty());
    for (const LoadsImportFormat& f : cvn::loadsImportFormats()) {
        const QString sample = QString::fromLatin1(f.sample);
        EXPECT_EQ(cvn::loadsImportFormatOf(sample), &f) << f.name;
        EXPECT_EQ(cvn::loadsImportFormat(f.type), &f) << f.name;
        const QString pattern = QString::fromLatin1(f.filter).section(QLatin1Char('|'), 1);
        const QRegularExpression own(QRegularExpression::wildcardToRegularExpression(pattern));
        EXPECT_TRUE(own.match(sample).hasMatch()) << f.name << ": " << pattern.toStdString();
        EXPECT_TRUE(command.split(QLatin1Char('|')).contains(pattern)) << f.name;
        EXPECT_EQ(window.split(QLatin1Char('|')).contains(pattern), f.importWindowTitle != 0) << f.name;
    }
}

TEST(LoadsFilesTest, CsvRowIsCutIntoAtMostFourFields) {
    const struct {
        const char* line;
        int fields;
        double v0, v1, v2, v3;
    } cases[] = {
        {"10,20,30,40,50", 4, 10, 20, 30, 40},
        {"10,20,", 3, 10, 20, 0, 0},
        {"1.5, 2E3", 2, 1.5, 2000, 0, 0},
        {"7", 1, 7, 0, 0, 0},
        {"", 1, 0, 0, 0, 0},
        {"\"12\",\"3\"", 2, 0, 0, 0, 0},
        {" 1 2 ,\t3", 2, 12, 3, 0, 0},
        {"12abc,x", 2, 12, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const cvn::LoadsCsvRow r = cvn::splitLoadsCsvRow(QString::fromUtf8(c.line));
        EXPECT_EQ(r.fieldCount, c.fields) << c.line;
        EXPECT_EQ(r.value[0], c.v0) << c.line;
        EXPECT_EQ(r.value[1], c.v1) << c.line;
        EXPECT_EQ(r.value[2], c.v2) << c.line;
        EXPECT_EQ(r.value[3], c.v3) << c.line;
    }
}

TEST(LoadsFilesTest, CsvFileHeaderMarksKilowattsAndNeedsARow) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.csv");
    for (const char* header : {"Loads (kW)", "Loads (KW)", "Loads (kw)", "Loads (Kw)"}) {
        cvn::test::writeLines(p, cvn::test::csvFile(QString::fromUtf8(header), {"1,2"}));
        EXPECT_TRUE(cvn::readLoadsCsvFile(p).kW) << header;
    }
    cvn::test::writeLines(p, cvn::test::csvFile("Loads (kBtu/h)", {"1,2"}));
    EXPECT_FALSE(cvn::readLoadsCsvFile(p).kW);

    cvn::test::writeLines(p, cvn::test::csvFile("Loads", {}));
    try {
        cvn::readLoadsCsvFile(p);
        ADD_FAILURE() << "a file of header lines only has no row";
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 62);
    }
    try {
        cvn::readLoadsCsvFile(dir.filePath("missing.csv"));
        ADD_FAILURE();
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

TEST(LoadsFilesTest, CsvNegativeOrAbsurdValuesAreRefusedNamingTheLine) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.csv");
    for (const char* row : {"-5,2,3,4", "1,2,3,-4", "1E+300,2,3,4", "1,-0.5,3,4"}) {
        cvn::test::writeLines(p, cvn::test::csvFile("Loads", {"1,2,3,4", row}));
        try {
            cvn::readLoadsCsvFile(p);
            ADD_FAILURE() << row;
        } catch (const cvn::VbError& e) {
            EXPECT_EQ(e.number(), 380) << row;
            EXPECT_TRUE(
                e.messageText().contains(QStringLiteral("\"a.csv\" was not opened: line 6: \"%1\"").arg(row)))
                << e.messageText().toStdString();
        }
    }
}

TEST(LoadsFilesTest, CsvBlankLinesAfterTheRowsAreNoRows) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.csv");
    cvn::test::writeLines(p, cvn::test::csvFile("Loads", {"1,2,3,4", "", "  "}));
    const cvn::LoadsCsvFile f = cvn::readLoadsCsvFile(p);
    ASSERT_EQ(f.rows.size(), 1u);
    EXPECT_EQ(f.rows[0].fieldCount, 4);
}

// A Trane file: totals record, a line of empty fields, peaks record.
QByteArray traneText() {
    return "\"Monthly Totals\", 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 7800,"
           "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 78\r\n"
           ",,,\r\n"
           "\"Monthly Peaks\",10,20,30,40,50,60,70,80,90,100,110,120,120,\r\n"
           "12,11,10,9,8,7,6,5,4,3,2,1,,\r\n";
}

TEST(LoadsFilesTest, TraneFileIsReadAsAStreamOfFields) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.gt1");
    cvn::test::writeBytes(p, traneText());
    const cvn::TraneLoads t = cvn::readTraneLoadsFile(p);
    EXPECT_EQ(t.monthlyTotal[0][0], 100);
    EXPECT_EQ(t.monthlyTotal[11][0], 1200);
    EXPECT_EQ(t.annualTotal[0], 7800);
    EXPECT_EQ(t.monthlyTotal[0][1], 1);
    EXPECT_EQ(t.annualTotal[1], 78);
    EXPECT_EQ(t.monthlyPeak[0][0], 10);
    EXPECT_EQ(t.monthlyPeak[11][0], 120);
    EXPECT_EQ(t.annualPeak[0], 120);
    EXPECT_EQ(t.monthlyPeak[0][1], 12);
    EXPECT_EQ(t.monthlyPeak[11][1], 1);
    EXPECT_EQ(t.annualPeak[1], 0) << "an empty field counts as 0";
}

TEST(LoadsFilesTest, TraneFileFailures) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.gth");
    const struct {
        QByteArray text;
        int error;
    } cases[] = {
        {traneText().left(120), 62},                       // ends inside the totals record
        {traneText().replace("300", "abc"), 13},           // a value field that is not a number
        {"\"T\"" + QByteArray(",1").repeated(26), 62},     // no peaks record
        {traneText().replace("120,\r\n", "nan,\r\n"), 13}, // an annual peak that is not a number
        {traneText().replace("300", "inf"), 13},           // nor are infinite values
        {traneText().replace("300", "-inf"), 13},
    };
    for (const auto& c : cases) {
        cvn::test::writeBytes(p, c.text);
        try {
            cvn::readTraneLoadsFile(p);
            ADD_FAILURE() << c.text.constData();
        } catch (const cvn::VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.text.constData();
        }
    }
    try {
        cvn::readTraneLoadsFile(dir.filePath("missing.gt2"));
        ADD_FAILURE();
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

// A record of a Trane file holding a value more than its 26, most often one
// written with a decimal comma ("300,5" is two fields), shifts the values
// after it: the value left where the next record's label or the record's
// line end belongs is refused, naming its line and it.
TEST(LoadsFilesTest, TraneRecordOfAValueMoreIsRefusedNamingTheValueLeftOver) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.gt1");
    // The peaks record's last line without the empty fields behind its values.
    const QByteArray tight = traneText().replace("2,1,,\r\n", "2,1,0\r\n");
    const QString pastTheRecord = QStringLiteral(
        "\" stands past the last of the record's 26 values (a number written with a decimal comma, such as "
        "\"12,5\", is two values; the file's numbers take a decimal point).");
    const struct {
        const char* regime;
        QByteArray text;
        int line;
        const char* found;
    } cases[] = {
        {"a cooling total with a decimal comma", traneText().replace(" 300,", " 300,5,"), 1, "78"},
        {"a heating total with a decimal comma", traneText().replace(" 3,", " 3,5,"), 1, "78"},
        {"a heating peak with a decimal comma", QByteArray(tight).replace("\r\n12,11,", "\r\n12,5,11,"), 4,
         "0"},
    };
    for (const auto& c : cases) {
        cvn::test::writeBytes(p, c.text);
        try {
            (void)cvn::readTraneLoadsFile(p);
            ADD_FAILURE() << c.regime << " was read";
        } catch (const cvn::VbError& e) {
            EXPECT_EQ(e.number(), 13) << c.regime;
            EXPECT_EQ(e.messageText(), QStringLiteral("The file \"a.gt1\" was not opened: line %1: \"%2")
                                               .arg(c.line)
                                               .arg(QLatin1String(c.found)) +
                                           pastTheRecord)
                << c.regime;
        }
    }
    cvn::test::writeBytes(p, tight);
    EXPECT_EQ(cvn::readTraneLoadsFile(p).monthlyPeak[0][1], 12);
}

// A comma-separated table's row of other fields than its first row's (two
// an hour, four a month) is refused naming the line, the column and what
// was found: most often a number written with a decimal comma.
TEST(LoadsFilesTest, CsvRowOfOtherFieldsIsRefusedNamingTheColumnAndWhatWasFound) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.csv");
    const QString comma = QStringLiteral(" holds a decimal comma where a decimal point belongs.");
    const struct {
        const char* regime;
        QStringList rows;
        QString what; // on line 6
    } cases[] = {
        {"an hour with a decimal comma", {"1.5,2", "12,5,3"}, QStringLiteral("column 1: \"12,5\"") + comma},
        {"an hour with two", {"1.5,2", "12,5,3,25"}, QStringLiteral("column 1: \"12,5\"") + comma},
        {"a month short of its peak",
         {"100,50,10,5", "100,50,10"},
         QStringLiteral("column 4: the row holds 3 field(s) where the file's rows hold 4.")},
        {"a month of a field more",
         {"100,50,10,5", "100.5,50.5,10.5,5.5,x"},
         QStringLiteral("column 5: the row holds 5 field(s) where the file's rows hold 4.")},
        {"an hour among months",
         {"100,50,10,5", "1,2"},
         QStringLiteral("column 3: the row holds 2 field(s) where the file's rows hold 4.")},
    };
    for (const auto& c : cases) {
        cvn::test::writeLines(p, cvn::test::csvFile("Loads", c.rows));
        try {
            (void)cvn::readLoadsCsvFile(p);
            ADD_FAILURE() << c.regime << " was read";
        } catch (const cvn::VbError& e) {
            EXPECT_EQ(e.number(), 13) << c.regime;
            EXPECT_EQ(e.messageText(), QStringLiteral("The file \"a.csv\" was not opened: line 6: ") + c.what)
                << c.regime;
        }
    }
    // Empty fields past the last hold nothing.
    cvn::test::writeLines(p, cvn::test::csvFile("Loads", {"1.5,2,", "3,4,,"}));
    EXPECT_EQ(cvn::readLoadsCsvFile(p).rows.size(), 2u);
}

// A number past what a double holds ("1e400", "-1e400") in a number field of
// every loads table the program reads from text (each import format of the
// list, the zone's hourly file read as the loads table it is): refused naming
// the file, the line and what was found, never with the bare runtime word.
TEST(LoadsFilesTest, ANumberPastADoubleIsRefusedNamingFileLineAndInput) {
    QTemporaryDir dir;
    // Each format a file holding `number` in a number field, and the line it is on; none for a
    // format read other than from text.
    const std::map<LoadsFileType, std::function<std::pair<QByteArray, int>(const QByteArray&)>> files{
        {LoadsFileType::TraneTrace700,
         [](const QByteArray& n) {
             return std::pair{traneText().replace(" 300,", " " + n + ","), 1};
         }},
        {LoadsFileType::TraneSystemAnalyzer,
         [](const QByteArray& n) {
             return std::pair{traneText().replace(",90,", "," + n + ","), 3};
         }},
        {LoadsFileType::CommaSeparated,
         [](const QByteArray& n) {
             return std::pair{
                 cvn::test::csvFile("Loads", {"1,2,3,4", "5,6," + QString::fromLatin1(n) + ",8", "9,10"})
                         .join(QStringLiteral("\r\n"))
                         .toUtf8() +
                     "\r\n",
                 6};
         }},
    };
    // Read through the IES results library, as binary results: no number of it is text.
    const std::set<LoadsFileType> notText{LoadsFileType::IesAps};
    for (const cvn::LoadsImportFormat& f : cvn::loadsImportFormats()) {
        SCOPED_TRACE(f.name);
        if (notText.count(f.type)) continue;
        const auto made = files.find(f.type);
        ASSERT_NE(made, files.end()) << "no case for a format the import reads";
        for (const QByteArray number : {QByteArray("1e400"), QByteArray("-1e400")}) {
            const auto [text, line] = made->second(number);
            const QString p = dir.filePath(QLatin1String(f.sample));
            cvn::test::writeBytes(p, text);
            try {
                f.read(p);
                ADD_FAILURE() << number.constData() << " read";
            } catch (const cvn::VbError& e) {
                const QString m = e.messageText();
                EXPECT_TRUE(
                    m.contains(QStringLiteral("\"%1\" was not opened: line %2: \"%3\" is out of the range")
                                   .arg(QLatin1String(f.sample))
                                   .arg(line)
                                   .arg(QLatin1String(number))))
                    << m.toStdString();
                EXPECT_FALSE(m.contains(QLatin1String("Overflow"))) << m.toStdString();
            }
        }
    }
}

} // namespace
