#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

class Resource;

// The game's copy of the backend's virtual-currency balances: itself a map from code to balance. Not a
// saved section: the backend applies the same changes when it runs the cloud calls that carry them.
class CurrencyManager : public std::map<std::string, std::int32_t, std::less<>> {
public:
    static const std::set<std::string, std::less<>> g_KnowCurrencies;

    // Stores every given pair; codes the argument does not name keep their balances.
    void InitializeCurrencies(const std::map<std::string, std::int32_t>* currencies);
    std::int32_t GetAmount(std::string_view code) const;
    std::int32_t GetTotalCurrencyDirect(std::string_view code) const { return GetAmount(code); }
    bool GrantCurrency(const Resource& resource);
    bool PayCurrency(const Resource& resource);
    bool DoesCurrencyExist(std::string_view code) const { return find(code) != end(); }
};
