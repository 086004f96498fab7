#pragma once

#include <array>
#include <cstdint>

#include "Platform/Engine/EnumNames.h"

// The kind of an economy value; the numbers are stored in saved data and configuration.
enum class ResType : std::int32_t {
    Currency = 1,
    CatalogItem = 2,
    Soft = 10,
    RealMoney = 11,
    Chest = 102,
    StickerAward = 103,
    Ad = 104,
    None = 1000,
};

constexpr auto EnumTable(ResType) {
    return std::to_array<engine::EnumEntry<ResType>>({
        {ResType::Currency, "Currency"},
        {ResType::CatalogItem, "CatalogItem"},
        {ResType::Soft, "Soft"},
        {ResType::RealMoney, "RealMoney"},
        {ResType::Chest, "Chest"},
        {ResType::StickerAward, "StickerAward"},
        {ResType::Ad, "Ad"},
        {ResType::None, "None"},
    });
}
