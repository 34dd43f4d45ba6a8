// sable-wren-tables FOLDER: rewrites the generated tables in that folder, normally assets/Config.
#include <cstdio>
#include <exception>

#include "platform/files.h"
#include "tables/tables.h"

int main(int argc, char** argv) {
    // Wrong use exits with 2, a failure with 1.
    if (argc != 2) {
        std::fputs("Usage: sable-wren-tables FOLDER\n", stderr);
        return 2;
    }
    try {
        // All tables are generated before the first is written, so an error in generating leaves
        // the folder as it was. A failed write leaves the earlier files already replaced.
        for (const wren::GeneratedTable& table : wren::generateTables())
            wren::writeFileAtomically(std::string(argv[1]) + "/" + table.fileName(), table.text());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
