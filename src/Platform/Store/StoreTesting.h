#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Sdk/ScriptedOutcomes.h"
#include "Platform/Store/Store.h"

namespace sdk::store {

// How one purchase that the store accepted ends instead of being bought and reported.
struct PurchaseOutcome {
    enum class Kind {
        Failed,          // the store reports `reason` with `message`
        WithoutReceipt,  // reported bought, but with no receipt
        Interrupted,     // bought, but the game is killed before it hears of it
    };
    Kind kind = Kind::Failed;
    PurchaseFailure reason = PurchaseFailure::Unknown;
    std::string message;
};

// What tests set up of the store; it lasts until the static state is reset.
class StoreTesting {
public:
    static void SetInitialized(bool initialized);
    // Adds or replaces a product the store sells.
    static void AddProduct(Product product);
    // How the next purchases end; one with nothing scripted is bought and reported with its receipt.
    static ScriptedOutcomes<PurchaseOutcome>& Purchases();
    // The next starts fail with that message, while set.
    static void FailInitialization(std::optional<std::string> message);
    // The next restores fail, a frame later, with that message, while set.
    static void FailRestores(std::optional<std::string> message);
    // How many restores were asked.
    static int Restores();
    static void SetAppleStore(bool apple);
    // The game restarts: the store forgets its listener and must be started again, but keeps the purchases
    // that wait for confirmation and those the player owns.
    static void Restart();
    // The purchases that wait for the game's confirmation.
    static const std::vector<Product>& Unconfirmed();
};

}  // namespace sdk::store
