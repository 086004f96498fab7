#pragma once

#include <optional>
#include <string>

#include "Gameplay/Fwd.h"
#include "Gameplay/Variations/VariationSetup.h"
#include "Platform/Engine/Math.h"

// The mechanic of one collection's levels, run by the collection gameplay at the word-play hooks. Each hook
// does nothing unless the mechanic has something to do there; the gates answer as an ordinary level would.
class CollectionGameplayDetails {
public:
    virtual ~CollectionGameplayDetails() = default;

    virtual bool AllowAutoWordHints() const { return true; }
    virtual bool AllowCancelWord() const { return true; }
    virtual bool PreventHintsNeighborBump() const { return false; }

    virtual void Init(const CollectionSetup& /*setup*/) {}
    virtual void PostInit() {}
    virtual void ShowFeature() {}
    virtual void UpdateLayout() {}
    virtual void IntroduceFeatureVisually() {}
    // The time the mechanic's own end takes.
    virtual float EndFeature() { return 0.0f; }
    virtual void DestroyFeature() {}

    virtual void LetterAdded(LetterOrb& /*orb*/) {}
    virtual void LetterRemoved(LetterOrb& /*orb*/) {}
    virtual void LettersReset() {}
    virtual void HintUsed(GridTile& /*tile*/, const std::string& /*hintType*/) {}
    virtual void OnRewardedVideoHintAppeared(GridTile& /*tile*/) {}
    virtual void SetPinPointHintActive(bool /*active*/) {}
    // After a correct word (or a saved word replayed): the delay the word's result waits for.
    virtual float WordMade(LevelContext& /*context*/) { return 0.0f; }
    // Where the orb stands instead of its place on the ring; nothing keeps the ring's geometry.
    virtual std::optional<engine::Vector2> GetPositionForOrb(LetterOrb& /*orb*/, int /*idx*/, int /*count*/,
                                                              bool /*upgrading*/) {
        return std::nullopt;
    }
};
