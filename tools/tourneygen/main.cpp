// tourneygen <description> <program folder> <log file>: plays the
// demonstration tournament and writes its files into the program folder.

#include "tools/tourneygen/TourneyGen.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tourneygen <description> <program folder> <log file>\n";
        return 2;
    }
    std::ofstream log(argv[3]);
    std::string error;
    if (!NTourneyGen::mGenerate(argv[1], argv[2], log, error)) {
        std::cerr << "tourneygen: " << error << '\n';
        return 1;
    }
    log.close();
    if (!log) {
        std::cerr << "tourneygen: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
