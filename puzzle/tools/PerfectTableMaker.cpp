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
    // The table goes in a section of its own, which the linker puts after the
    // program's other constant data, from a block of 64 KiB of its own: the
    // system maps a program's file in such blocks around each page first
    // touched, so the start-up, which looks no value up, maps none of it.
    out << "// Made by PerfectTableMaker: best play's worst case for each shape of results.\n"
           "#include \"PerfectTable.h\"\n\n"
           "namespace {\n\n"
           "struct Table\n{\n"
           "    ResultsShape::Code codes["
        << shapes.size()
        << "];\n"
           "    unsigned char values["
        << shapes.size()
        << "];\n};\n\n"
           "alignas(65536) [[gnu::section(\"quillory_perfect_table\")]] const Table table "
           "= {{\n";
    for (std::size_t i = 0; i < shapes.size(); ++i)
        out << shapes[i].first << (i % 8 == 7 ? "u,\n" : "u, ");
    out << "}, {\n";
    for (std::size_t i = 0; i < shapes.size(); ++i)
        out << shapes[i].second << (i % 24 == 23 ? ",\n" : ", ");
    out << "}};\n\n} // namespace\n\n"
           "const int PerfectTable::Shapes = "
        << shapes.size()
        << ";\n"
           "const ResultsShape::Code *const PerfectTable::codes = table.codes;\n"
           "const unsigned char *const PerfectTable::values = table.values;\n";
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
