// Build step: compiles the string table files into one C++ source.
//
//   stringtable <output.cpp> <file.tsv>...
//
// Refuses (exit code 1, every fault on standard error) a file it cannot
// read, a malformed line and an id given twice. The output is written only
// when it changes, so an unchanged table does not rebuild what depends on it.

#include "platform/StringTableSource.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: stringtable <output.cpp> <file.tsv>...\n";
        return 2;
    }
    CStringTableSource source;
    bool good = true;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot read\n";
            good = false;
            continue;
        }
        std::ostringstream content;
        content << in.rdbuf();
        good = source.mAddFile(argv[i], content.str()) && good;
    }
    for (const std::string& error : source.mErrors())
        std::cerr << error << "\n";
    if (!good)
        return 1;

    std::string generated = source.mGenerateCpp();
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::ostringstream oldContent;
        if (old) {
            oldContent << old.rdbuf();
            if (oldContent.str() == generated)
                return 0;
        }
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << generated;
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot write\n";
        return 1;
    }
    return 0;
}
