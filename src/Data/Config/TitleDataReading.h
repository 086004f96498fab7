/*
 * Both InitializeObject overloads look the text up through GetJson and hand ReadOr a parse step
 * and ReadAs as the convert step. ReadOr runs both steps inside one try block, so malformed text
 * and a value of the wrong shape end the same way. The overload with a member name reads just that
 * part of the document.
 */
#pragma once

// How the title data manager reads one key: a text that is missing keeps the fallback, one that cannot be
// read is reported and keeps it too. Included only by the manager's own sources.
#include <string>
#include <string_view>
#include <utility>

#include "Data/Config/TitleDataManager.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"

template <class T>
T TitleDataManager::InitializeObject(T fallback, std::string_view key, const TestKeyMap* testKeyMap,
                                     const TitleDataMap& titleData, const KeyMap* keyMap) {
    const auto text = GetJson(key, testKeyMap, titleData, keyMap);
    if (!text) {
        return fallback;
    }
    return ReadOr(std::move(fallback), key, [&] { return serial::ParseText(*text); }, ReadAs<T>);
}

template <class T>
T TitleDataManager::InitializeObject(T fallback, std::string_view key, std::string_view member,
                                     const TestKeyMap* testKeyMap, const TitleDataMap& titleData,
                                     const KeyMap* keyMap) {
    const auto text = GetJson(key, testKeyMap, titleData, keyMap);
    if (!text) {
        return fallback;
    }
    return ReadOr(std::move(fallback), key, [&] {
        // The lambda borrows text by reference, which holds because ReadOr calls it before
        // returning.
        serial::Doc whole = serial::ParseText(*text);
        if (!whole.is_object() || !whole.contains(member)) {
            // An absent member takes the null path in ReadOr: the fallback is returned and nothing
            // is reported.
            return serial::Doc();
        }
        return serial::Doc(std::move(whole[std::string(member)]));
    }, ReadAs<T>);
}

template <class T>
T TitleDataManager::ReadAs(serial::Doc document) {
    return serial::FromJson<T>(document);
}

template <class T, class ParseDocument, class Convert>
T TitleDataManager::ReadOr(T fallback, std::string_view key, ParseDocument parse, Convert convert) {
    try {
        serial::Doc document = parse();
        if (document.is_null()) {
            return fallback;
        }
        // Conversion must stay inside the try, since FromJson can fail on well-formed JSON.
        // Exceptions other than serial::Error pass through to the caller.
        return convert(std::move(document));
    } catch (const serial::Error& error) {
        ReportUnreadableKey(key, error.what());
        return fallback;
    }
}
