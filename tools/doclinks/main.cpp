// doclinks: do the links of the README and of docs/*.md lead somewhere?
//
//   doclinks <checkout>
//
// Prints each link that leads nowhere with its page and line, and how many
// links were checked. Exit code 0 when every link leads somewhere, 1 when
// one does not (or there was no link to check), 2 for a wrong command line.

#include "tools/doclinks/DocLinks.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: doclinks <checkout>\n";
        return 2;
    }
    const NDocLinks::TReport report = NDocLinks::mCheck(argv[1]);
    for (const std::string& fault : report.m_faults)
        std::cerr << fault << "\n";
    std::cout << report.m_linksChecked << " links checked, " << report.m_faults.size() << " lead nowhere\n";
    return report.m_faults.empty() ? 0 : 1;
}
