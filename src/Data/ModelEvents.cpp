#include "Data/ModelEvents.h"

// None of these is fresh state: the subscriptions are made once at start-up and every test world keeps them.

engine::Event<const std::string&>& ModelEvents::TaskActivated() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<>& ModelEvents::TravelCancelled() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& ModelEvents::ActiveTaskChanged() {
    static engine::Event<> event;
    return event;
}

engine::Event<bool>& ModelEvents::ProgressChanged() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<const UserData&, ui::Sprite*>& ModelEvents::AvatarChanged() {
    static engine::Event<const UserData&, ui::Sprite*> event;
    return event;
}

engine::Event<const std::string&>& ModelEvents::StickerCompleted() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<bool, std::string_view>& ModelEvents::ServerSwitchFlipped() {
    static engine::Event<bool, std::string_view> event;
    return event;
}

engine::Event<const LevelUpInfo&, const std::vector<std::shared_ptr<Resource>>&, const std::string&>& ModelEvents::LevelUpReached() {
    static engine::Event<const LevelUpInfo&, const std::vector<std::shared_ptr<Resource>>&, const std::string&> event;
    return event;
}

engine::Event<PlayerTask&, AFData&>& ModelEvents::DescribeTask() {
    static engine::Event<PlayerTask&, AFData&> event;
    return event;
}

engine::Event<>& ModelEvents::VizurXPRewardRoadRequested() {
    static engine::Event<> event;
    return event;
}
