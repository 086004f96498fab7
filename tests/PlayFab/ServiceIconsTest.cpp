// The sprite provider knows the sign-in services by their numbers; these are the services' own.
#include <gtest/gtest.h>

#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Sprite.h"
#include "PlayFab/LoginManager.h"
#include "Utilities/SpriteProvider.h"

namespace {

TEST(ServiceIconsTest, OnlyThePlatformServicesHaveAnIcon) {
    engine::TestHost host;
    SpriteProvider& provider = *SpriteProvider::CreateInstance();
    // The provider is given raw pointers, so these locals keep the sprites alive for the lookups
    // below. Three separate sprites make a mix-up between services visible.
    auto facebook = ui::Sprite::Create("facebook", 4, 4);
    auto apple = ui::Sprite::Create("apple", 4, 4);
    auto google = ui::Sprite::Create("google", 4, 4);
    provider.facebook_icon = facebook.get();
    provider.apple_icon = apple.get();
    provider.google_icon = google.get();
    EXPECT_EQ(provider.GetServiceIcon(LoginService::Facebook), facebook.get());
    EXPECT_EQ(provider.GetServiceIcon(LoginService::Apple), apple.get());
    EXPECT_EQ(provider.GetServiceIcon(LoginService::Google), google.get());
    // Test and Guest get null even with the other icons set, so a caller has to be ready for a
    // service without an icon.
    EXPECT_EQ(provider.GetServiceIcon(LoginService::Test), nullptr);
    EXPECT_EQ(provider.GetServiceIcon(LoginService::Guest), nullptr);
}

}  // namespace
