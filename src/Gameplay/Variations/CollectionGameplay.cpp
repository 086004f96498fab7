/*
 * Passes a level's hooks on to the mechanic registered under its collection's id. Registration has
 * to come before PreInit, which looks the mechanic up and creates it; the later hooks use that
 * object, and do nothing or give a neutral value when there is none.
 */
#include "Gameplay/Variations/CollectionGameplay.h"

#include <map>
#include <string>

#include "Meta/CollectionConfig.h"

namespace {

// Registered once at start-up; every test world keeps the mechanics.
std::map<std::string, CollectionGameplay::MakeDetails, std::less<>>& Mechanics() {
    // Built on the first call, so registration works even from another file's static initialisers,
    // whatever their order.
    static std::map<std::string, CollectionGameplay::MakeDetails, std::less<>> mechanics;
    return mechanics;
}

}  // namespace

void CollectionGameplay::RegisterDetails(std::string_view collectionId, MakeDetails make) {
    // Registering an id again replaces its earlier maker.
    Mechanics().insert_or_assign(std::string(collectionId), std::move(make));
}

void CollectionGameplay::PreInit(std::shared_ptr<CollectionConfig> collection, IngameCollectionCurrencyWidget* counter,
                                 MissionWidget* missionBox) {
    m_Collection = std::move(collection);
    counter_ = counter;
    missionBox_ = missionBox;
    // Dropped before the early return, so a level without a collection does not keep the previous
    // level's mechanic.
    implementation_.reset();
    if (m_Collection == nullptr) {
        return;
    }
    // An empty maker counts as no mechanic, since calling it would throw.
    if (const auto found = Mechanics().find(m_Collection->id); found != Mechanics().end() && found->second) {
        implementation_ = found->second();
    }
}

void CollectionGameplay::Init(const CollectionSetup& setup) {
    if (implementation_) {
        implementation_->Init(setup);
    }
}

void CollectionGameplay::PostInit() {
    if (implementation_) {
        implementation_->PostInit();
    }
}

void CollectionGameplay::ShowFeature() {
    if (implementation_) {
        implementation_->ShowFeature();
    }
}

void CollectionGameplay::UpdateLayout() {
    if (implementation_) {
        implementation_->UpdateLayout();
    }
}

float CollectionGameplay::EndFeature() { return implementation_ ? implementation_->EndFeature() : 0.0f; }

std::optional<engine::Vector2> CollectionGameplay::GetPositionForOrb(LetterOrb& orb, int idx, int count,
                                                                     bool upgrading) {
    return implementation_ ? implementation_->GetPositionForOrb(orb, idx, count, upgrading) : std::nullopt;
}
