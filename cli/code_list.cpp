#include "cli/code_list.h"

#include <algorithm>

#include "cli/conversion.h"

namespace tarvex::cli {

CodeList ParseCodeList(const std::string& text) {
    CodeList list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string code =
            text.substr(start, comma == std::string::npos ? comma : comma - start);
        const int row = RowOfCode(code);
        if (row < 0) {
            list.rows.clear();
            list.unknown = code;
            return list;
        }
        if (std::find(list.rows.begin(), list.rows.end(), row) != list.rows.end()) {
            list.rows.clear();
            list.repeated = code;
            return list;
        }
        list.rows.push_back(row);
        if (comma == std::string::npos) return list;
        start = comma + 1;
    }
}

}  // namespace tarvex::cli
