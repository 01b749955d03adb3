// Another running copy of the program, as far as a file's claim goes: it
// claims the file named on its command line, says "claimed <pid>" (or
// "refused <pid of the holder>"), and holds the claim until its input ends.

#include "common/core/FileClaim.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    cvn::FileClaim claim;
    if (const std::optional<cvn::FileClaimHolder> holder = claim.claim(QString::fromLocal8Bit(argv[1]))) {
        std::printf("refused %lld\n", static_cast<long long>(holder->pid));
        std::fflush(stdout);
        return 1;
    }
    std::printf("claimed %lld\n", static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
