#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/Record.h"

// One store product the shop sells for real money, with its price in US cents.
class NewShopIAPData {
public:
    std::string id;
    std::uint32_t usd_cent = 0;

    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &NewShopIAPData::id),
                               serial::Field("usd_cent", &NewShopIAPData::usd_cent));
    }
    SERIAL_RECORD(NewShopIAPData);
};

// The shop configuration (title-data key "shop"): its store products, and its widgets kept as raw JSON.
class NewShopData {
public:
    std::vector<std::shared_ptr<NewShopIAPData>> iap;
    std::vector<serial::Json> widgets;  // each widget as its raw JSON; its members are not read

    static auto SerialMembers() {
        return serial::Members(serial::Field("iap", &NewShopData::iap), serial::Field("widgets", &NewShopData::widgets));
    }
    SERIAL_RECORD(NewShopData);
};
