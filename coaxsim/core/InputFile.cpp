#include "coaxsim/core/InputFile.h"

#include "coaxsim/core/Guarded.h"
#include "common/core/Resources.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace cvn::coaxsim {

namespace {

// Texts of the language library.
constexpr int TextAbove = 16005;             // %1 must be greater than %2.
constexpr int TextInnerPipeInOuter = 16709;  // The inner pipe must fit inside the outer pipe.
constexpr int TextBoreWiderThanPipe = 16716; // The borehole must be wider than the outer pipe.
constexpr int TextFirstName = 16730;         // names of lines 1 .. 29, one text each
constexpr int TextHeatingShare = 16759;      // Heating share of month %1
constexpr int TextCoolingShare = 16760;
constexpr int TextHeatingEnergy = 16761; // Heating energy of month %1
constexpr int TextCoolingEnergy = 16762;
constexpr int TextYears = 16763;
constexpr int TextResistance = 16764;
constexpr int TextHeatPumpFlow = 16765;
constexpr int TextHeatPumpRunTime = 16766;
constexpr int TextChillerFlow = 16767;
constexpr int TextChillerRunTime = 16768;
constexpr int TextSpacing = 16769;
constexpr int TextStartTemperature = 16770;
constexpr int TextGValue = 16771;     // g-function value at ln(t/ts) = %1
constexpr int TextCurveValue = 16772; // Heat pump curve input %1
constexpr int TextBoreholes = 16773;
constexpr int TextInnerWall = 16774; // The inner pipe's wall must be thinner than half its diameter.
constexpr int TextOuterWall = 16775;
constexpr int TextResistanceTooLow =
    16776;                          // The borehole thermal resistance (%1 m K/W) must exceed ..., %2 m K/W.
constexpr int TextFileEnds = 16777; // The file ends after line %1: %2 and the lines after it are missing.
constexpr int TextLineTooLong = 16778;  // The line is longer than %1 characters.
constexpr int TextTooManyLines = 16779; // The file holds more than %1 lines.
constexpr int TextNulCharacter = 16780; // The file holds a NUL character.

// Any number a line of fifteen significant digits can hold and read back:
// the largest double itself rounds up to no number there.
constexpr double Big = 1e300;
constexpr int TextStartTimeZero = 19104; // The start time must be 0 s: ...
constexpr int TextGroundTooWarm = 19106; // The geothermal heat flux would warm the ground to %1 °C ...
constexpr int TextHeatingCop = 19380;    // The heating curves (lines %1 to %2) give a COP of %3 at %4 °C ...
constexpr int TextCoolingCop = 19381;
constexpr int TextHeatingNoPower = 19383; // The heating curves (lines %1 to %2) give no power at %3 °C ...
constexpr int TextCoolingNoPower = 19384;

InputRule rule(int line, std::optional<double> min, std::optional<double> max, const char* unit = "",
               bool minExclusive = false) {
    InputRule r;
    r.name = inputName(line);
    r.min = min;
    r.max = max;
    r.minExclusive = minExclusive;
    r.unitSuffixUs = unit;
    r.unitSuffixMetric = unit;
    return r;
}

// Any finite number.
InputRule anyNumber(int line) {
    return rule(line, -Big, Big);
}

[[noreturn]] void refuse(const QString& file, int line, const QString& what) {
    throw InputRefused({file, line, what});
}

// The relations between inputs, once every value is in its range.
void checkRelations(const std::vector<double>& v, GapVariant variant, const QString& file) {
    auto at = [&](int line) { return v[static_cast<std::size_t>(line - 1)]; };
    if (!(2.0 * at(8) < at(7))) refuse(file, 8, GetResourceText(TextInnerWall));
    if (!(2.0 * at(10) < at(9))) refuse(file, 10, GetResourceText(TextOuterWall));
    if (!(at(9) - 2.0 * at(10) > at(7))) refuse(file, 7, GetResourceText(TextInnerPipeInOuter));
    if (!(at(6) > at(9))) refuse(file, 6, GetResourceText(TextBoreWiderThanPipe));
    // The flux warms the ground along the probe, at its middle by half the
    // probe's length times the flux over the soil's conductivity: a ground
    // warmer than a start temperature may be is none a run can start from.
    const double middle = at(14) + 0.5 * at(5) * at(15) / at(11);
    if (!(middle <= *inputRules(variant)[14].max))
        refuse(file, 15,
               GetResourceText(TextGroundTooWarm)
                   .arg(QString::number(middle, 'f', 1), QString::number(*inputRules(variant)[14].max)));
    // The plant's COP at the temperature the run starts from, for each mode
    // that works: a curve far from a real heat pump's gives a plant power
    // no real one draws.
    {
        const ModelInputs u(std::vector<double>(v.begin() + 4, v.end()));
        for (PlantMode mode : {PlantMode::Heating, PlantMode::Cooling}) {
            if (at(mode == PlantMode::Heating ? 24 : 25) == 0.0) continue;
            const double cop = curvePoint(u, mode, at(85)).cop();
            if (copMargin(cop) < 0.0) refuse(file, firstCurveLine(mode), copRefusal(mode, cop, at(85)));
        }
    }
    if (at(24) != 0.0 && !(at(81) > 0.0))
        refuse(file, 81, GetResourceText(TextAbove).arg(inputName(81), QStringLiteral("0 s")));
    if (at(25) != 0.0 && !(at(83) > 0.0))
        refuse(file, 83, GetResourceText(TextAbove).arg(inputName(83), QStringLiteral("0 s")));
    if (variant == GapVariant::EnteredResistance) {
        // An entered borehole resistance must leave a positive film
        // resistance once the outer pipe wall and the grout have taken theirs.
        double wallAndGrout = 0.0;
        try {
            wallAndGrout = wallAndGroutResistance(at(9), at(10), at(16), at(6), at(19));
        } catch (const ModelError&) {
            wallAndGrout = Big;
        }
        if (!(at(79) > wallAndGrout))
            refuse(file, 79,
                   GetResourceText(TextResistanceTooLow)
                       .arg(QString::number(at(79), 'g', 6), QString::number(wallAndGrout, 'g', 6)));
    }
}

void checkValues(const std::vector<double>& v, GapVariant variant, const QString& file) {
    const std::vector<InputRule> rules = inputRules(variant);
    for (int line = 1; line <= InputLineCount; ++line) {
        const InputRule& r = rules[static_cast<std::size_t>(line)];
        const double x = v[static_cast<std::size_t>(line - 1)];
        if (!r.accepts(x)) refuse(file, line, r.refusal(x));
    }
    checkRelations(v, variant, file);
}

// The file's lines as text, each read by its rule, then the relations
// between them; throws InputRefused naming the first line refused.
std::vector<double> readLines(const QStringList& lines, GapVariant variant, const QString& file) {
    const int count = static_cast<int>(lines.size());
    if (count < InputLineCount)
        refuse(file, count + 1,
               GetResourceText(TextFileEnds).arg(QString::number(count), inputName(count + 1)));
    for (int i = InputLineCount; i < count; ++i)
        if (!lines[i].trimmed().isEmpty())
            refuse(file, i + 1, GetResourceText(TextTooManyLines).arg(InputLineCount));
    const std::vector<InputRule> rules = inputRules(variant);
    std::vector<double> values(InputLineCount, 0.0);
    for (int n = 1; n <= InputLineCount; ++n) {
        const QString& raw = lines[n - 1];
        if (raw.toUtf8().size() > MaxInputLineLength)
            refuse(file, n, GetResourceText(TextLineTooLong).arg(MaxInputLineLength));
        // Every line holds its number: an empty one is refused as text is.
        values[static_cast<std::size_t>(n - 1)] = readRuled(rules[static_cast<std::size_t>(n)], raw, file, n);
    }
    checkRelations(values, variant, file);
    return values;
}

} // namespace

QString copRefusal(PlantMode mode, double cop, double fluid) {
    const bool heating = mode == PlantMode::Heating;
    const int first = firstCurveLine(mode), last = first + CurveLineCount - 1;
    const QString t = QString::number(fluid, 'g', 6);
    if (!std::isfinite(cop))
        return GetResourceText(heating ? TextHeatingNoPower : TextCoolingNoPower)
            .arg(QString::number(first), QString::number(last), t, QString::number(CopMin),
                 QString::number(CopMax));
    return GetResourceText(heating ? TextHeatingCop : TextCoolingCop)
        .arg(QString::number(first), QString::number(last), QString::number(cop, 'g', 4), t,
             QString::number(CopMin), QString::number(CopMax));
}

QString inputName(int line) {
    if (line >= 1 && line <= 29) return GetResourceText(TextFirstName + line - 1);
    if (line >= 30 && line <= 41) return GetResourceText(TextHeatingShare).arg(line - 29);
    if (line >= 42 && line <= 53) return GetResourceText(TextCoolingShare).arg(line - 41);
    if (line >= 54 && line <= 65) return GetResourceText(TextHeatingEnergy).arg(line - 53);
    if (line >= 66 && line <= 77) return GetResourceText(TextCoolingEnergy).arg(line - 65);
    switch (line) {
    case 78:
        return GetResourceText(TextYears);
    case 79:
        return GetResourceText(TextResistance);
    case 80:
        return GetResourceText(TextHeatPumpFlow);
    case 81:
        return GetResourceText(TextHeatPumpRunTime);
    case 82:
        return GetResourceText(TextChillerFlow);
    case 83:
        return GetResourceText(TextChillerRunTime);
    case 84:
        return GetResourceText(TextSpacing);
    case 85:
        return GetResourceText(TextStartTemperature);
    case 151:
        return GetResourceText(TextBoreholes);
    default:
        break;
    }
    if (line >= 86 && line <= 126) return GetResourceText(TextGValue).arg(-15.0 + 0.5 * (line - 86));
    if (line >= 127 && line <= 150) return GetResourceText(TextCurveValue).arg(line - 126);
    return QStringLiteral("u[%1]").arg(line - 4);
}

std::vector<InputRule> inputRules(GapVariant variant) {
    std::vector<InputRule> r(InputLineCount + 1);
    // Run settings: a run starts at 0 (its phases count their years from
    // there); stop time and output step as the phases replace them; a
    // tolerance below 1.
    r[1] = rule(1, 0.0, 0.0, "s");
    r[1].messageId = TextStartTimeZero;
    r[2] = anyNumber(2);
    r[3] = anyNumber(3);
    // The solver's relative and absolute tolerance: below 1E-09 it asks more
    // than the temperatures' double precision holds over a run of years (the
    // solver stops with "Dassl failed"), above 1E-02 the result is no design
    // value.
    r[4] = rule(4, 1e-9, 1e-2, "");
    // The probe: lengths in m, conductivities in W/(m K), densities in
    // kg/m3, heat capacities in J/(kg K), temperatures in C.
    r[5] = rule(5, 1.0, 2000.0, "m");
    r[6] = rule(6, 0.01, 1.0, "m");
    r[7] = rule(7, 0.005, 0.8, "m");
    r[8] = rule(8, 0.0, 0.1, "m", true);
    r[9] = rule(9, 0.005, 1.0, "m");
    r[10] = rule(10, 0.0, 0.1, "m", true);
    r[11] = rule(11, 0.1, 10.0, "W/(m K)");
    r[12] = rule(12, 500.0, 5000.0, "kg/m3");
    r[13] = rule(13, 100.0, 10000.0, "J/(kg K)");
    r[14] = rule(14, -40.0, 80.0, "°C");
    r[15] = rule(15, 0.0, 10.0, "W/m2");
    r[16] = rule(16, 0.01, 500.0, "W/(m K)");
    r[17] = rule(17, 100.0, 20000.0, "kg/m3");
    r[18] = rule(18, 100.0, 5000.0, "J/(kg K)");
    r[19] = rule(19, 0.05, 10.0, "W/(m K)");
    r[20] = rule(20, 100.0, 5000.0, "kg/m3");
    r[21] = rule(21, 100.0, 5000.0, "J/(kg K)");
    r[22] = rule(22, 0.0, 100.0, "%");
    // Without flow the plant's heat would stay in the loop's water volume.
    r[23] = rule(23, 0.0, 10000.0, "kg/s", true);
    r[24] = anyNumber(24); // switches: on when not 0
    r[25] = anyNumber(25);
    r[26] = anyNumber(26);
    // Energies of the whole field, kWh: up to 1 TWh a year.
    for (int line = 27; line <= 29; ++line)
        r[static_cast<std::size_t>(line)] = rule(line, 0.0, 1e9, "kWh");
    for (int line = 30; line <= 53; ++line)
        r[static_cast<std::size_t>(line)] = rule(line, 0.0, 1.0, "");
    for (int line = 54; line <= 77; ++line)
        r[static_cast<std::size_t>(line)] = rule(line, 0.0, 1e9, "kWh");
    r[78] = rule(78, 0.0, 1000.0, "a");
    r[78].integer = true;
    if (variant == GapVariant::EnteredResistance)
        r[79] = rule(79, 0.0, 10.0, "m K/W", true);
    else
        r[79] = anyNumber(79); // not used by the simulator that works it out
    r[80] = rule(80, 0.0, 1e8, "W");
    r[81] = rule(81, 0.0, 86400.0, "s");
    r[82] = rule(82, 0.0, 1e8, "W");
    r[83] = rule(83, 0.0, 86400.0, "s");
    r[84] = rule(84, 0.0, 1000.0, "m");
    r[85] = rule(85, -40.0, 80.0, "°C");
    // g-function values: a field's response grows with the number of bores
    // and ln(t/ts); the largest fields of a design reach some tens. 100
    // keeps every field's values and the steps the solver can follow.
    for (int line = 86; line <= 126; ++line)
        r[static_cast<std::size_t>(line)] = rule(line, -10.0, 100.0, "");
    for (int line = 127; line <= 150; ++line)
        r[static_cast<std::size_t>(line)] = rule(line, -1e9, 1e9, "");
    r[151] = rule(151, 1.0, 100000.0, "");
    r[151].integer = true;
    return r;
}

FileFields inputFileFields(GapVariant variant) {
    const std::vector<InputRule> rules = inputRules(variant);
    FileFields fields;
    for (int line = 1; line <= InputLineCount; ++line)
        fields.push_back({line, rules[static_cast<std::size_t>(line)]});
    return fields;
}

InputReading readInputFile(const std::string& path, GapVariant variant) {
    InputReading out;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.status = InputStatus::Missing;
        out.message = format("error: file \"%s\" not found", path.c_str());
        return out;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QString file = QFileInfo(QString::fromLocal8Bit(path.c_str())).absoluteFilePath();
    out.status = InputStatus::Refused;
    try {
        if (const auto nul = content.find('\0'); nul != std::string::npos)
            refuse(file,
                   1 + static_cast<int>(
                           std::count(content.begin(), content.begin() + static_cast<long>(nul), '\n')),
                   GetResourceText(TextNulCharacter));
        QStringList lines;
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find('\n', start);
            if (end == std::string::npos) end = content.size();
            std::string line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
            start = end + 1;
        }
        std::vector<double> values = readLines(lines, variant, file);
        out.values = std::move(values);
        out.status = InputStatus::Read;
    } catch (const InputRefused& e) {
        out.line = e.refusal().line;
        out.message = e.refusal().message().toStdString();
    }
    return out;
}

std::optional<InputRefusal> firstInputRefusal(const std::vector<double>& values, GapVariant variant) {
    const QString file = QStringLiteral("Quendra-input.txt");
    if (static_cast<int>(values.size()) != InputLineCount)
        return InputRefusal{
            file, 0,
            GetResourceText(TextFileEnds)
                .arg(QString::number(values.size()), inputName(static_cast<int>(values.size()) + 1))};
    try {
        checkValues(values, variant, file);
    } catch (const InputRefused& e) {
        return e.refusal();
    }
    return std::nullopt;
}

std::optional<InputRefusal> firstLineRefusal(const QStringList& lines, GapVariant variant) {
    try {
        readLines(lines, variant, QStringLiteral("Quendra-input.txt"));
    } catch (const InputRefused& e) {
        return e.refusal();
    }
    return std::nullopt;
}

std::string checkInputValues(const std::vector<double>& values, GapVariant variant) {
    const std::optional<InputRefusal> refused = firstInputRefusal(values, variant);
    return refused ? refused->message().toStdString() : std::string();
}

} // namespace cvn::coaxsim
