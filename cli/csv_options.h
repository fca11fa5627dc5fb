#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>

#include "cli/conversion.h"
#include "cli/csv_conversion.h"

// The command line of tarvex-convert --csv: its options, and the
// conversion's settings read from them with every usage error found before
// a byte is read.
//   --csv --column Preis --from BGN --to EUR,DEM prices.csv
//     -> amount column "Preis", from BGN, to EUR and DEM, path "prices.csv"

namespace tarvex::cli {

// The options of --csv, which mean nothing without it.
struct CsvOptionSet {
    QCommandLineOption csv{"csv", "csv"};
    QCommandLineOption column{"column", "column", "COL"};
    QCommandLineOption from{"from", "from", "CODE"};
    QCommandLineOption fromColumn{"from-column", "from-column", "COL"};
    QCommandLineOption delimiter{"delimiter", "delimiter", "C"};
    QCommandLineOption noHeader{"no-header", "no-header"};
    QCommandLineOption strict{"strict", "strict"};

    void AddTo(QCommandLineParser& parser) const;
    // The first of them given without --csv, as "--column"; --strict also
    // means something without it (a conversion refused, not a row).
    std::optional<std::string> SetWithoutCsv(const QCommandLineParser& parser) const;
};

struct CsvRequest {
    CsvConversionOptions options;
    std::string path;        // empty: standard input (no FILE, or "-")
    std::string usageError;  // UTF-8, control characters escaped; empty when none
};

// settings are those of every mode (places, switches, conventions, --to);
// positional the operands after the options.
CsvRequest ReadCsvRequest(const QCommandLineParser& parser, const CsvOptionSet& options,
                          const ConversionSettings& settings, const QStringList& positional);

}  // namespace tarvex::cli
