#pragma once

#include "engine/Category.h"
#include "engine/Currency.h"
#include "engine/PriceVariant.h"

#include <QString>
#include <optional>
#include <vector>

// One calculation as the command line or a batch row asks for it, in the user's words:
// the texts go to the boxes and options of the window as they were given.
namespace vesk::cli {

enum class ServiceBy {
    None,
    Code,        // --service: the first design, study, plan or consulting entry of a code
    Entry,       // --entry: "Arhitekti/Projekti zgrada"
    Supervision, // --supervision: a kind of supervised works, or "NEinst"
};

struct PriceRequest {
    ServiceBy serviceBy = ServiceBy::None;
    QString service;
    std::optional<QString> value; // the digits typed into the input box
    std::optional<Category> category;
    int scale = 0; // 1000, 2000, 5000, 0 = none given

    std::optional<Currency> currency; // Euro or Kuna; the stored setting when absent
    std::optional<QString> rate;      // the answer to " Unos novog tečaja"
    std::optional<QString> deviation; // whole percent typed into the deviations dialog
    bool reduce = false;              // "Smanji"
    std::optional<QString> hourPrice; // the answer to the one-off price box
    PriceVariant variant = PriceVariant::None;
    std::vector<int> exclude;        // phase numbers from 1
    std::optional<QString> decrease; // the answer to the general decrease box
    std::optional<QString> increase;
    std::optional<double> vatRate;   // percent; the stored setting when absent
    std::optional<QString> name;     // what the name box holds
    std::optional<double> targetFee; // a fee to set against the price, entry currency

    bool json = false;
    std::optional<QString> reportPath;
    std::optional<QString> pdfPath;
    std::optional<QString> savePath; // the job file of the calculation
};

} // namespace vesk::cli
