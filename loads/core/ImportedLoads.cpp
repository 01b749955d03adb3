#include "loads/core/ImportedLoads.h"

#include "loads/core/VbArray2.h"

namespace cvn {

namespace {
struct Buffers {
    VbArray2<double> monthlyTotal{12, 1};
    VbArray2<double> monthlyPeak{12, 1};
    VbArray2<double> annualTotal{1, 0};
    VbArray2<double> annualPeak{1, 0};
    VbArray2<double> equivalentHours{1, 0};
};
Buffers& buffers() {
    static Buffers b;
    return b;
}
} // namespace

void SetImportedMonthlyTotal(int month, int mode, double value) {
    buffers().monthlyTotal.set(month, mode, value);
}
double GetImportedMonthlyTotal(int month, int mode) {
    return buffers().monthlyTotal(month, mode);
}
void SetImportedMonthlyPeak(int month, int mode, double value) {
    buffers().monthlyPeak.set(month, mode, value);
}
double GetImportedMonthlyPeak(int month, int mode) {
    return buffers().monthlyPeak(month, mode);
}
void SetImportedAnnualTotal(int mode, double value) {
    buffers().annualTotal.set(mode, 0, value);
}
double GetImportedAnnualTotal(int mode) {
    return buffers().annualTotal(mode, 0);
}
void SetImportedAnnualPeak(int mode, double value) {
    buffers().annualPeak.set(mode, 0, value);
}
double GetImportedAnnualPeak(int mode) {
    return buffers().annualPeak(mode, 0);
}
void SetImportedEquivalentHours(int mode, double value) {
    buffers().equivalentHours.set(mode, 0, value);
}
double GetImportedEquivalentHours(int mode) {
    return buffers().equivalentHours(mode, 0);
}

} // namespace cvn
