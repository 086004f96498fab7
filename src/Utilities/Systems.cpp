#include "Utilities/Systems.h"

#include "Utilities/Exceptions.h"

namespace {

void AppendDescription(std::string& text, const std::exception& exception) {
    text += "[" + Exceptions::ShortTypeName(exception) + "] " + exception.what();
    Exceptions::With(Exceptions::InnerException(exception),
                     [&](const std::exception& inner) { AppendDescription(text, inner); });
}

}  // namespace

std::string Systems::GetDescription(const std::exception& exception) {
    std::string text;
    AppendDescription(text, exception);
    return text;
}
