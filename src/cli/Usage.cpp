/*
 * Builds the Croatian help texts of the command line. Each command has a function that returns its
 * page; usageText joins the overview with most of the pages, and commandUsageText picks one page
 * by the command's name. Both end with the same exit status text. Codes, kinds of supervision and
 * batch columns are asked for when a page is built, while limits, status words and option lists
 * are fixed text that has to be kept in step by hand.
 */
#include "Usage.h"

#include "PriceOptions.h"
#include "ServiceNames.h"

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The descriptions line up because each command is padded with spaces to 24 characters; a longer
// command needs all lines moved. The single _s at the end applies to the whole run of joined
// literals.
const QString kOverview =
    u"Upotreba: vesk-calc naredba [opcije]\n"
    u"Cijene usluga arhitekata i inženjera po Pravilniku, bez prozora.\n"
    u"\n"
    u"Naredbe:\n"
    u"  services [--json]     popis usluga: stavka izbornika, šifra, naslov, raspon, stupnjevi\n"
    u"  price ...             izračun jedne usluge, njegov izvještaj, PDF i spremljeni izračun\n"
    u"  open DATOTEKA         ponavlja spremljeni izračun (.vesk ili PDF koji ga nosi)\n"
    u"  batch [DATOTEKA|-]    izračuni iz tablice CSV, jedan po retku\n"
    u"  curve ...             krivulje norma sati ili naknade: JSON, CSV ili SVG\n"
    u"  register ...          registar ponuda: popis, status stavke, izgradnja iz dokumenata\n"
    u"  help, -h, --help      ova pomoć; „vesk-calc NAREDBA --help” pomoć za naredbu\n"
    u"  -v, --version         inačica programa\n"_s;

// Appended once by usageText and once by commandUsageText, so the pages themselves must not
// include it.
const QString kExitStatus =
    u"Izlazni kôd: 0 izračunato; 1 pogrešna naredba ili ulaz koji se ne može pročitati;\n"
    u"2 izračun odbijen (u batch: neki redak odbijen ili neispravan); 3 standardni izlaz\n"
    u"nije moguće pisati; 4 (open) spremljeni iznosi razlikuju se od sada izračunatih,\n"
    u"navedeni na standardnom izlazu za pogreške.\n"_s;

// Shared by the price and curve pages. The lists come from the same functions that name the
// services elsewhere, so a code added there shows up here without an edit.
QString serviceValues() {
    return u"ŠIFRA:  "_s + serviceCodes().join(u", "_s) + u"\nVRSTA:  "_s +
           supervisionKinds().join(u", "_s) +
           u"\nSTAVKA: kako ih navodi „vesk-calc services”: \"Arhitekti/Projekti zgrada\"\n"_s;
}

// Lines break only where "\n" stands: a literal split in the source, as before "VRSTA)", prints as
// one line. The _s before serviceValues() ends the first run of literals, since a QString can't be
// joined to them by mere adjacency. Limits such as 0 to 100 for --vat are plain text, so a change
// to what the program accepts must be repeated here.
QString priceUsage() {
    return u"Upotreba:\n"
           u"  vesk-calc price (--service ŠIFRA | --entry \"IZBORNIK/STAVKA\" | --supervision "
           u"VRSTA)\n"
           u"                  [--value N] [--category I|II|III|IV|V|VI | --scale 1000|2000|5000]\n"
           u"                  [--currency EUR|kn] [--rate R] [--deviation R [--reduce]]\n"
           u"                  [--hour-price P]\n"
           u"                  [--variant lowest|middle|highest] [--exclude N]...\n"
           u"                  [--decrease P | --increase P] [--vat V] [--name TEKST]\n"
           u"                  [--target-fee X] [--json] [--report DATOTEKA|-] [--pdf DATOTEKA]\n"
           u"                  [--save DATOTEKA]\n"
           u"\n"_s +
           serviceValues() +
           u"N je cijeli broj. R, P, V i X primaju decimalnu točku ili zarez (7.5 ili 7,5); uz\n"
           u"zarez točke odvajaju tisuće (1.234,5). --vat je od 0 do 100.\n"
           u"--currency: EUR računa u eurima po stalnom tečaju 7,5345 kn (tečaj se ne upisuje),\n"
           u"kn u kunama; bez opcije vrijedi spremljena postavka. --hour-price je u toj valuti,\n"
           u"najviše 32.767.\n"
           u"--variant bira iznos izračuna (najniži, srednji ili najviši broj norma sati); bez "
           u"nje\n"
           u"ispisuju se najniži i najviši iznosi svake faze i ukupno.\n"
           u"--report - piše izvještaj na standardni izlaz umjesto izračuna.\n"
           u"--target-fee X uspoređuje ciljanu cijenu s izračunom: norma sati, položaj i naredba\n"
           u"koja je primjenjuje, s iznosom koji daje.\n"_s;
}

QString openUsage() {
    return u"Upotreba:\n"
           u"  vesk-calc open DATOTEKA [--json] [--report DATOTEKA|-]\n"
           u"\n"
           u"Ponavlja spremljeni izračun (.vesk) kao prozor i ispisuje ga kao price. --report\n"
           u"piše njegov izvještaj, kao price --report: izračun bez odabrane varijante nema\n"
           u"izvještaja.\n"_s;
}

// The column names come from batchColumns(), so this page follows the list when a column is added
// or renamed.
QString batchUsage() {
    return u"Upotreba:\n"
           u"  vesk-calc batch [DATOTEKA|-]\n"
           u"\n"
           u"Čita tablicu CSV (bez datoteke ili s - standardni ulaz): prvi redak imenuje stupce,\n"
           u"svaki sljedeći je jedan izračun s opcijama naredbe price. Stupci: "_s +
           batchColumns().join(u", "_s) + u".\n"_s;
}

// The options shared with price are only referred to, not listed again; a new price option needs
// no change here. The range of --points, 2 to 10 000, is fixed text.
QString curveUsage() {
    return u"Upotreba:\n"
           u"  vesk-calc curve (--service ŠIFRA | --entry \"IZBORNIK/STAVKA\" | --supervision "
           u"VRSTA)\n"
           u"                  [--category ... | --scale ...] [--points N] [--svg DATOTEKA | "
           u"--csv]\n"
           u"                  [i opcije naredbe price: --value N označava posao]\n"
           u"\n"_s +
           serviceValues() +
           u"Bez --csv i --svg ispisuje krivulje kao JSON; --csv jednu krivulju "
           u"(value,nsMin,nsMax\n"
           u"ili value,fee). --points je od 2 do 10 000.\n"_s;
}

// The five status words are written out rather than taken from statusName, so a new or renamed
// status must be entered here too.
QString registerUsage() {
    return u"Upotreba:\n"
           u"  vesk-calc register [--json] [--status S] [--from GGGG-MM-DD] [--to GGGG-MM-DD]\n"
           u"                     [--search TEKST]\n"
           u"  vesk-calc register --set-status N STATUS [--note TEKST]\n"
           u"  vesk-calc register --rebuild\n"
           u"\n"
           u"Ispisuje registar ponuda kao tablicu sa zbrojem po valutama, ili kao JSON; --status,\n"
           u"--from, --to i --search (bez obzira na velika slova i dijakritičke znakove) biraju\n"
           u"stavke. --set-status mijenja status stavke broj N (u izradi, poslana, prihvaćena,\n"
           u"odbijena, istekla) i, uz --note, njezinu napomenu. --rebuild upisuje spremljene\n"
           u"izračune i PDF dokumente koji ih nose iz mape programa; statusi i napomene ostaju.\n"_s;
}

QString servicesUsage() {
    return u"Upotreba:\n"
           u"  vesk-calc services [--json]\n"
           u"\n"
           u"Popis usluga: stavka izbornika, šifra, naslov, raspon proračunske vrijednosti i\n"
           u"stupnjevi složenosti; --json kao JSON.\n"_s;
}

} // namespace

// A blank line parts the pages, as each ends with its own newline and one more is added. The
// services page is not among them; its one option, --json, already stands in kOverview.
QString usageText() {
    return kOverview + u'\n' + priceUsage() + u'\n' + openUsage() + u'\n' + batchUsage() + u'\n' +
           curveUsage() + u'\n' + registerUsage() + u'\n' + kExitStatus;
}

// Names are compared exactly, case included: "price" gives its page, "Price" gives nothing. A new
// command needs a branch here, a line in kOverview and its page in usageText.
std::optional<QString> commandUsageText(const QString& command) {
    QString text;
    if (command == u"price") {
        text = priceUsage();
    } else if (command == u"open") {
        text = openUsage();
    } else if (command == u"batch") {
        text = batchUsage();
    } else if (command == u"curve") {
        text = curveUsage();
    } else if (command == u"register") {
        text = registerUsage();
    } else if (command == u"services") {
        text = servicesUsage();
    } else {
        // Leaves before the exit status is appended, so the caller can tell an unknown command
        // from a page of help.
        return std::nullopt;
    }
    return text + u'\n' + kExitStatus;
}

} // namespace vesk::cli
