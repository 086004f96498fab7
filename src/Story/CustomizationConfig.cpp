#include "Story/CustomizationConfig.h"

CustomizationConfig::CustomizationConfig(const std::string& itemId) {
    id = itemId;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = itemId.find('_', start);
        Parts.push_back(itemId.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

std::optional<std::string> CustomizationConfig::Segment(std::size_t index) const {
    return index < Parts.size() ? std::optional<std::string>(Parts[index]) : std::nullopt;
}

std::string CustomizationConfig::GetCharacterUnit() const { return Unit().value_or("") + "_" + Character().value_or(""); }
