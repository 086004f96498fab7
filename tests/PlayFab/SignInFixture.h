#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/PlayFabManager.h"

// The whole sign-in against the embedded backend with the game's content.
class SignInTest : public BackendTest {
protected:
    // Signs in and lets the road run until loading is done or stopped.
    void Login() {
        Manager().Login();
        for (int step = 0; step < 400 && !ServicesHandler::PlayFabIsDoneLoading() && Manager().SignIn().fatalErrorTitle.empty() &&
                           !Manager().SignIn().playerDataHasWrongVersion;
             ++step) {
            host_.Advance(0.1f);
        }
    }
    void LoginAndDrain() {
        Login();
        ASSERT_TRUE(ServicesHandler::PlayFabIsDoneLoading()) << Manager().SignIn().fatalErrorTitle;
        Drain();
    }
    // A run of the app ends: the next one finds only what the data folder and the backend kept.
    void Restart() {
        host_.Relaunch();
        PlayFabManager::CreateInstance();
    }
    // A device that never ran the game, with a backend that never saw it.
    void FreshDevice() {
        host_.Relaunch();
        for (const auto& entry : std::filesystem::directory_iterator(host_.DataPath())) {
            std::filesystem::remove_all(entry.path());
        }
        PlayFabManager::CreateInstance();
    }
    // The manager of the current run.
    static PlayFabManager& Manager() { return PlayFabManager::Instance(); }
    static std::vector<std::string> Crumbs() {
        std::vector<std::string> crumbs;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name == "breadcrumb") {
                crumbs.push_back(std::get<std::string>(event.parameters.at("breadcrumb_name")));
            }
        }
        return crumbs;
    }
    static std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const auto& sent : Sent()) {
            names.push_back(sent.FunctionName);
        }
        return names;
    }
    static const sdk::playfab::ExecuteFunctionRequest* LastSent(const std::string& name) {
        const auto& sent = Sent();
        const auto found = std::find_if(sent.rbegin(), sent.rend(), [&](const auto& r) { return r.FunctionName == name; });
        return found == sent.rend() ? nullptr : &*found;
    }
};

