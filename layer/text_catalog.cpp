#include "layer/text_catalog.h"

namespace tarvex {
namespace {

class SourceCatalog : public TextCatalog {
  public:
    std::string Text(const char*, const char* source, const char* one, int count) const override {
        std::string text = one != nullptr && count == 1 ? one : source;
        if (count == kNoCount) return text;
        const std::string number = std::to_string(count);
        for (std::size_t at = text.find("%n"); at != std::string::npos;
             at = text.find("%n", at + number.size())) {
            text.replace(at, 2, number);
        }
        return text;
    }
};

}  // namespace

const TextCatalog& SourceTexts() {
    static const SourceCatalog catalog;
    return catalog;
}

}  // namespace tarvex
