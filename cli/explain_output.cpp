#include "cli/explain_output.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "cli/output.h"
#include "cli/text_escape.h"
#include "ui/working_text.h"

namespace tarvex::cli {
namespace {

constexpr const char* kIndent = "      ";

// The row whose line this is: it starts with the row's code and two spaces.
int RowOfReportLine(const std::string& line) {
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        const std::string code = g_aCurrency[row].code;
        if (line.rfind(code + "  ", 0) == 0) return row;
    }
    return kValueFieldRow - 1;
}

std::string JsonArray(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonString(lines[i]);
    }
    return out + "]";
}

}  // namespace

bool IsGermanLocaleName(const std::string& name) {
    return name.size() >= 2 && (name[0] == 'd' || name[0] == 'D') &&
           (name[1] == 'e' || name[1] == 'E') &&
           (name.size() == 2 || !std::isalpha(static_cast<unsigned char>(name[2])));
}

std::string PlainReportWithWorking(const ConversionResult& result, const RecalcRecord& record,
                                   bool german) {
    const RecalcWorking working(record, german);
    std::istringstream report(PlainReport(result));
    std::string out;
    std::string line;
    bool first = true;
    while (std::getline(report, line)) {
        out += line + '\n';
        // The first line is the value field's, the others the rows'.
        const int row = first ? kValueFieldRow : RowOfReportLine(line);
        first = false;
        if (row < kValueFieldRow) continue;
        // A step may quote what was typed (the ignored characters): its
        // control characters are escaped as in the report's own lines.
        for (const std::string& step : working.Lines(row)) {
            out += kIndent + EscapeControls(step) + '\n';
        }
    }
    return out;
}

std::string JsonObjectWithWorking(const ConversionResult& result, const RecalcRecord& record,
                                  bool german) {
    const RecalcWorking working(record, german);
    std::string object = JsonObject(result);
    std::string steps = ",\"working\":{\"value\":" + JsonArray(working.Lines(kValueFieldRow));
    for (const int row : ShownRows(result)) {
        steps += "," + JsonString(g_aCurrency[row].code) + ":" + JsonArray(working.Lines(row));
    }
    steps += "}";
    // The object ends with its closing brace; the working goes in before it.
    object.insert(object.size() - 1, steps);
    return object;
}

}  // namespace tarvex::cli
