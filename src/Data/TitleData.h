/*
 * Defines the section bits and the table that pairs each of them with its name. The values are
 * distinct powers of two, so a set of sections is their sum: Regions with Shop is 4 + 512 = 516.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Platform/Engine/EnumNames.h"

// The save mask: one bit per saved player-data section. A cloud call carries exactly the sections whose
// bits it names.
enum class TitleData : std::int32_t {
    // The empty mask, with no section's bit set.
    None = 0,
    Regions = 4,
    StateFlags = 8,
    Characters = 16,
    PiggyBank = 64,
    Progress = 128,
    SeenFeatures = 256,
    Shop = 512,
    Vault = 1024,
    PersonalNotificationsBox = 2048,
    Collections = 4096,
    News = 8192,
    SoftCurrency = 16384,
    Events = 32768,
    Friends = 65536,
    Stats = 131072,
    // The highest bit in use, 1 << 18. A new section needs a bit of its own, and a row in the
    // table below to have a name.
    LetterPowers = 262144,
};

// The unnamed parameter only selects this overload by its enumeration type.
constexpr auto EnumTable(TitleData) {
    return std::to_array<engine::EnumEntry<TitleData>>({
        {TitleData::None, "None"},
        {TitleData::Regions, "Regions"},
        {TitleData::StateFlags, "StateFlags"},
        {TitleData::Characters, "Characters"},
        {TitleData::PiggyBank, "PiggyBank"},
        {TitleData::Progress, "Progress"},
        {TitleData::SeenFeatures, "SeenFeatures"},
        {TitleData::Shop, "Shop"},
        {TitleData::Vault, "Vault"},
        {TitleData::PersonalNotificationsBox, "PersonalNotificationsBox"},
        {TitleData::Collections, "Collections"},
        {TitleData::News, "News"},
        {TitleData::SoftCurrency, "SoftCurrency"},
        {TitleData::Events, "Events"},
        {TitleData::Friends, "Friends"},
        {TitleData::Stats, "Stats"},
        {TitleData::LetterPowers, "LetterPowers"},
    });
}
