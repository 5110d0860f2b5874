#include "Usage.h"

#include "PriceOptions.h"
#include "ServiceNames.h"

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

QString usageText() {
    return u"Usage:\n"
           u"  vesk-calc services [--json]\n"
           u"  vesk-calc price (--service CODE | --entry \"MENU/ENTRY\" | --supervision KIND)\n"
           u"                  [--value N] [--category I|II|III|IV|V|VI | --scale 1000|2000|5000]\n"
           u"                  [--currency EUR|kn] [--rate R] [--deviation R [--reduce]]\n"
           u"                  [--hour-price P]\n"
           u"                  [--variant lowest|middle|highest] [--exclude N]...\n"
           u"                  [--decrease P | --increase P] [--vat V] [--name TEXT]\n"
           u"                  [--target-fee X] [--json] [--report FILE|-] [--pdf FILE]\n"
           u"                  [--save FILE]\n"
           u"  vesk-calc open FILE [--json] [--report FILE|-]\n"
           u"  vesk-calc batch [FILE|-]\n"
           u"  vesk-calc register [--json] [--status S] [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
           u"                     [--search TEXT]\n"
           u"  vesk-calc register --set-status N STATUS [--note TEXT]\n"
           u"  vesk-calc register --rebuild\n"
           u"  vesk-calc curve (--service CODE | --entry \"MENU/ENTRY\" | --supervision KIND)\n"
           u"                  [--category ... | --scale ...] [--points N] [--svg FILE | --csv]\n"
           u"                  [and the options of price: --value N marks the job]\n"
           u"\n"
           u"CODE:  "_s +
           serviceCodes().join(u", "_s) +
           u"\n"
           u"KIND:  "_s +
           supervisionKinds().join(u", "_s) +
           u"\n"
           u"ENTRY: as \"vesk-calc services\" lists them: \"Arhitekti/Projekti zgrada\"\n"
           u"N is a whole number. R, P, V and X take a decimal point or comma (7.5 or 7,5); with\n"
           u"a comma, points group thousands (1.234,5). --vat is from 0 to 100.\n"
           u"--currency: EUR prices in euro at the fixed 7,5345 kn (the rate is not typed),\n"
           u"kn in kuna; the stored setting when absent. --hour-price is in that currency.\n"
           u"--report - writes the report to standard output instead of the calculation.\n"
           u"--target-fee X sets a fee against the price: norm hours, position, what applies it.\n"
           u"curve prints the curves as JSON; --csv one curve (value,nsMin,nsMax or value,fee).\n"
           u"Batch columns: "_s +
           batchColumns().join(u", "_s) +
           u"\n"
           u"Exit status: 0 priced; 1 usage error, or the input cannot be read; 2 refused (in a\n"
           u"batch: a row refused or bad); 3 standard output cannot be written; 4 (open) the\n"
           u"file's stored figures differ from the ones recomputed now, listed on standard error.\n"_s;
}

} // namespace vesk::cli
