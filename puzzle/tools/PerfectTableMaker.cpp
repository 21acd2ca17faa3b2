// Writes the table of best play: every shape of results with its value, as a
// C++ source file. Run at build time; the program only looks values up.
#include "PerfectSearch.h"

#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output.cpp>\n";
        return 2;
    }
    PerfectSearch search;
    const auto shapes = search.everyShape();
    std::ofstream out(argv[1]);
    out << "// Made by PerfectTableMaker: best play's worst case for each shape of results.\n"
           "#include \"PerfectTable.h\"\n\n"
           "const int PerfectTable::Shapes = "
        << shapes.size()
        << ";\n\n"
           "const ResultsShape::Code PerfectTable::codes[] = {\n";
    for (std::size_t i = 0; i < shapes.size(); ++i)
        out << shapes[i].first << (i % 8 == 7 ? "u,\n" : "u, ");
    out << "};\n\nconst unsigned char PerfectTable::values[] = {\n";
    for (std::size_t i = 0; i < shapes.size(); ++i)
        out << shapes[i].second << (i % 24 == 23 ? ",\n" : ", ");
    out << "};\n";
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << shapes.size()
              << " shapes, best play from no result: " << search.worstCase(Results {})
              << " matches\n";
    return 0;
}
