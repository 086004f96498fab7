/*
 * Chooses the landmark that a treasure task writes when saved.
 */
#include "Data/TreasurePlayerTask.h"

std::string TreasurePlayerTask::SavedLandmark() const {
    if (Task == nullptr) {
        return landmark;
    }
    // A linked definition without landmarks gives the empty text, not the landmark read.
    return Task->landmarks.empty() ? std::string() : Task->landmarks.front();
}
