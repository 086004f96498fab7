/*
 * Starts the server record with the one function that must be known before any title data, and
 * answers lookups by name with a linear scan, on which the merging question also rests.
 */
#include "Data/Config/ServerTitleData.h"

#include "Platform/Json/RecordCodec.h"

ServerTitleData::ServerTitleData() {
    auto authenticate = std::make_shared<CloudFunctionInfo>();
    authenticate->id = "authenticate";
    authenticate->playstream = true;
    functions.push_back(std::move(authenticate));
}

const CloudFunctionInfo* ServerTitleData::FindFunction(std::string_view functionName) const {
    for (const auto& function : functions) {
        // An entry may be null and is passed over, not treated as the end.
        if (function && function->id == functionName) {
            return function.get();
        }
    }
    return nullptr;
}

bool ServerTitleData::IsCollapsableCall(std::string_view functionName) const {
    const CloudFunctionInfo* function = FindFunction(functionName);
    return function && function->generic;
}

SERIAL_DEFINE(LanguageInfo)
SERIAL_DEFINE(CloudFunctionInfo)
SERIAL_DEFINE(BIEventConfig)
SERIAL_DEFINE(ServerTitleData)
