#include "core/numeric_conv.h"

namespace tarvex {

const NumericConv kDefaultNumericConv{".", ""};

char DecimalPointOf(const NumericConv& conv) {
    return (conv.decimal_point && conv.decimal_point[0]) ? conv.decimal_point[0] : '.';
}

char ThousandsSeparatorOf(const NumericConv& conv) {
    return conv.thousands_sep ? conv.thousands_sep[0] : '\0';
}

}  // namespace tarvex

const tarvex::NumericConv* g_numericConv = &tarvex::kDefaultNumericConv;
