/*
 * Holds the command-line help as one fixed string, which main prints for --help and after the
 * message about a wrong command line.
 */
#include "UsageText.h"

namespace vesk {

QString helpUsageText() {
    // Ends with a newline because main adds none. The options and exit codes repeat those in
    // main.cpp, so both places must change together.
    return QStringLiteral(
        "Upotreba: vesk-help [opcije] datoteka\n"
        "Prikazuje datoteku pomoći (.chm): sadržaj, kazalo, pretraživanje i stranice.\n"
        "\n"
        "Opcije:\n"
        "  -h, --help      ispisuje ovu pomoć\n"
        "  -v, --version   ispisuje inačicu programa\n"
        "  --topic <broj>  otvara stranicu s tim brojem konteksta; kad ga datoteka\n"
        "                  nema, početnu stranicu (to piše u retku stanja)\n"
        "  --quiet         pogreške samo na standardni izlaz za pogreške, bez okvira\n"
        "  --near <x,y>    otvara prozor na zaslonu koji drži tu točku\n"
        "\n"
        "Argumenti:\n"
        "  datoteka        datoteka pomoći (.chm)\n"
        "\n"
        "Izlazni kôd: 0 prikazano, 2 pogrešna naredba, 3 datoteku nije moguće\n"
        "otvoriti, 4 datoteka je oštećena.\n");
}

} // namespace vesk
