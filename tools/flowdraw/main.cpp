// flowdraw: the flowchart browser's drawings of every registered chart.
//
//   flowdraw <introductions> <folder>
//
// Writes <folder>/<short name>.fv for each registered chart, laid out from
// its node table (NChartDrawing), with the chart's introduction from the
// introductions file. Every registered chart must have an introduction and
// a node table; anything missing is reported on standard error with exit
// code 1.

#include "flowcharts/frame/ChartDrawing.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: flowdraw <introductions> <folder>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "flowdraw: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::vector<std::string> errors;
    const auto introductions = NChartDrawing::ReadIntroductions(in, errors);
    std::error_code error;
    std::filesystem::create_directories(argv[2], error);
    if (error) {
        std::cerr << "flowdraw: cannot make " << argv[2] << ": " << error.message() << '\n';
        return 1;
    }
    std::vector<std::string> notes;
    if (errors.empty())
        errors = NChartDrawing::WriteAll(argv[2], introductions, notes);
    for (const std::string& note : notes)
        std::cerr << "flowdraw: note: " << note << '\n';
    for (const std::string& message : errors)
        std::cerr << "flowdraw: " << argv[1] << ": " << message << '\n';
    return errors.empty() ? 0 : 1;
}
