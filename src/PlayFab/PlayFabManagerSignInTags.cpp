#include <algorithm>

#include "Data/Player/UserData.h"
#include "Platform/Json/Json.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Utilities/Strings.h"

namespace {

// A campaign name's parts ("network|app|type|..." or "network_app_type_...").
std::vector<std::string> CampaignParts(const std::string& campaign) {
    return Strings::Split(campaign, campaign.find('|') != std::string::npos ? '|' : '_');
}

std::string TagForm(std::string_view text) { return Strings::ToUppercase(Strings::RemoveSpecialCharacters(text)); }

bool IsCampaignType(const std::string& tag) {
    const auto& names = UserData::allowedCampaignTypeNames;
    return std::find(names.begin(), names.end(), tag) != names.end();
}

// The campaign's own type (its third part) first, then the other types it names while the player holds none
// yet. Only the listed campaign types are taken: a campaign's name is written by whoever ran it, and the
// backend builds segments from tags.
std::vector<std::string> CampaignTags(const std::vector<std::string>& parts, const std::vector<std::string>& held) {
    std::vector<std::string> tags;
    const auto add = [&tags](const std::string& tag) {
        if (IsCampaignType(tag) && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            tags.push_back(tag);
        }
    };
    add(TagForm(parts[2]));
    if (std::any_of(held.begin(), held.end(), IsCampaignType)) {
        return tags;
    }
    for (const std::string& part : parts) {
        add(TagForm(part));
    }
    return tags;
}

// The first allowed tag that a link names after "_" or "|", searching link by link.
std::optional<std::string> DeepLinkTag(const std::vector<std::string>& links) {
    for (const std::string& link : links) {
        for (const std::string_view tag : UserData::allowedUrlTags) {
            if (!link.empty() && (link.find("_" + std::string(tag)) != std::string::npos ||
                                  link.find("|" + std::string(tag)) != std::string::npos)) {
                return std::string(tag);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool PlayFabManager::AddPlayerTagsCall(const std::vector<std::string>& tags, std::function<void()> done) {
    std::vector<std::string> added;
    if (UserData* user = UserData::GetInstance()) {
        for (const std::string& tag : tags) {
            if (!TagForm(tag).empty()) {
                if (std::string fresh = user->AddPlayerTag(tag); !fresh.empty()) {
                    added.push_back(std::move(fresh));
                }
            }
        }
    }
    if (added.empty()) {
        if (done) {
            done();
        }
        return false;
    }
    // The backend's segments follow the tags, so they are asked again once the tags are in.
    ExeCloudScript({.function = "addPlayerTags",
                    .parameters = serial::Doc::object({{"tags", serial::Doc(added)}}),
                    .skipIfEmpty = false,
                    .onSuccess = [done = std::move(done)](const LVCallResult&) {
                        if (PlayFabManager* manager = GetInstance()) {
                            manager->Provider().UpdatePlayerSegments([done](const auto&) {
                                if (done) {
                                    done();
                                }
                            },
                                                                     nullptr, 1);
                        }
                    }});
    return true;
}

// Not fresh state: the services' wiring sets it once at start-up and every test world keeps it.
PlayFabManager::CampaignTagSources& PlayFabManager::HubTagSources() {
    static CampaignTagSources sources;
    return sources;
}

void PlayFabManager::TryCampaignTagCall() {
    UserData* user = UserData::GetInstance();
    if (!TagSources.campaign || !TagSources.deepLinks) {
        TagSources = HubTagSources();
        if (!TagSources.campaign || !TagSources.deepLinks) {
            return;
        }
    }
    if (!user || !user->IsInitialized) {
        return;
    }
    if (!campaignTagAdded_) {
        if (const std::optional<std::string> campaign = TagSources.campaign()) {
            if (const auto parts = CampaignParts(*campaign); parts.size() >= 5) {
                campaignTagAdded_ = AddPlayerTagsCall(CampaignTags(parts, user->Tags), nullptr);
                return;
            }
        }
    }
    if (!deepLinkTagAdded_) {
        if (const auto tag = DeepLinkTag(TagSources.deepLinks())) {
            deepLinkTagAdded_ = AddPlayerTagsCall({*tag}, nullptr);
        }
    }
}
