// sable-wren-pacing [SEEDS [CHART.svg]]: plays the shipped tables for 90 days and prints the medians.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "pacing/report.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 10;
    // Text that is no number reads as 0 and so ends here as well.
    if (seeds < 1 || argc > 3) {
        std::fputs("Usage: sable-wren-pacing [SEEDS [CHART.svg]]\n", stderr);
        return 2;
    }
    try {
        const wren::Study study(seeds);
        std::fputs(wren::report(study).c_str(), stdout);
        // The report is already printed by now, so a chart that cannot be written costs only the
        // exit code.
        if (argc > 2) wren::writeFileAtomically(argv[2], wren::chart(study));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
